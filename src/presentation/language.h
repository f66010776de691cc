#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene_object.h"
#include "presentation/language_change.h"
#include "presentation/language_data.h"

namespace taldris {

class Vek_Handler;

// Keeps the current language and relabels the screens. When it starts, it applies the saved language and opens the
// start screen.
class Language : public SceneObject {
public:
    // The first one to be activated, for as long as it lives.
    static inline Language* Instance = nullptr;
    // The current language's id; 0, which reads as English, until the component starts.
    static inline int GlobalLanguageVariable = 0;

    Language(Scene& scene, Vek_Handler& game);
    ~Language() override;

    // Whom a relabel reaches, in the order of their creation.
    std::vector<ILanguageChangeBase*> languageChangeBases;
    // Called with the language's id at the start and after each choice, once the font is chosen.
    std::vector<std::function<void(int)>> onLanguageChanged;

    // The relabel broadcast.
    void updateScreenLanguage();
    // Applies the player's choice. It relabels before it saves, so a screen that redraws meanwhile restores the old id
    // until the next redraw.
    void SetLangugae(int value);

    // The current language's table.
    const LanguageData& getLanguageText() { return language_[GlobalLanguageVariable]; }
    // A language's name in the current language.
    static std::string getLanguageText(int langID);

private:
    void onCreate() override;
    void onStart() override;

    void FinalSettings(int languageCode);
    void UpdateUI();
    void LoadFonts();
    void announceSavedLanguage();

    Vek_Handler& game_;
    LanguageTables language_;
};

// The face that a language's script is drawn in; empty for the built-in one.
std::string_view fontOf(int languageId);

// Adds the language component and the fixed labels' subscriber to a scene, both active.
Language& addLanguage(Scene& scene, Vek_Handler& game);

}  // namespace taldris
