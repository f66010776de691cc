#pragma once

#include "engine/scene_object.h"

namespace taldris {

class Language;
class Vek_Handler;

// Keeps every label of the scene in the font of the current script, and on the side where that script begins.
class TextLocalization : public SceneObject {
public:
    TextLocalization(Scene& scene, const Vek_Handler& game, Language& language);

private:
    void onCreate() override;
    void OnLanguageChanged(int languageId);

    const Vek_Handler& game_;
    Language& language_;
};

}  // namespace taldris
