#pragma once

#include "core/vek_handler.h"
#include "engine/scene.h"
#include "presentation/language.h"
#include "support/scripted_services.h"

namespace taldris::test {

// The least scene in which `text` works: the game state and the language component, with no screen.
struct LanguageScene {
    LanguageScene() { game.setActive(true); }

    ScriptedServices device;
    Scene scene{device.services()};
    Vek_Handler& game = scene.add<Vek_Handler>(Settings::load(device.assets));
    Language& language = addLanguage(scene, game);
};

}  // namespace taldris::test
