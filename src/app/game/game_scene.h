#pragma once

#include "core/settings.h"
#include "engine/director.h"

// The whole game, put together without a window.
namespace taldris {

class Stage;

// The game state, the languages, the sound and every screen.
SceneRecipe gameScene(const Settings& settings);
// Opens the loader scene, which has the game scene built.
void startGame(Director& director, const Settings& settings);

Stage& stageOf(const Scene& gameScene);

}  // namespace taldris
