#pragma once

#include "combat/war_result.h"
#include "core/game_state.h"
#include "core/mcrypt.h"
#include "engine/services.h"

namespace taldris::War {

// The target may be bombed but not invaded, so jets have no base within reach of it.
inline bool needsCarriers(const GameState& game) {
    return game.allowToBombY == 1 && game.allowToWarY == 0;
}

// Fights the operation `selectedMission` (with `selectedQuantity` missiles) of the own country against the target, and
// checks nothing: the caller has admitted it. Changes both countries, keeps the result in the game's battle figures
// (`WarWin`, `BlockadeX` and `BlockadeY` among them) and seals it into `warDataFinal`.
WarResult WarOP(GameState& game, RandomSource& random, const MCrypt& cipher);

// The result that `WarOP` left in the game.
WarResult lastResult(const GameState& game);

}  // namespace taldris::War
