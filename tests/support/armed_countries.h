#pragma once

#include "core/game_state.h"
#include "core/technologies.h"
#include "core/units.h"

namespace taldris::test {

// Two large, equal countries, so that every strike makes all its draws and the war's record is long.
inline void armBothSides(GameState& game) {
    game.TroopsX = game.TroopsY = 2'000'000;
    game.LandX = game.LandY = 20'000'000;
    game.MoneyX = game.MoneyY = 1e7;
    game.totalFactoriesX = game.totalFactoriesY = game.fWoodX = game.fWoodY = 100;
    for (const auto& weapon : weapons) game.*weapon.count = game.*weapon.targetCount = 50'000;
    for (const auto& technology : technologies) game.*technology.level = game.*technology.targetLevel = 200;
}

}  // namespace taldris::test
