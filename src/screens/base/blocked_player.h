#pragma once

#include "core/game_state.h"

namespace taldris {

// Whether the server has barred this account from the game.
inline bool isBlocked(const GameState& game) {
    constexpr int blockedStatus = 3;
    return game.playerStatus == blockedStatus;
}

}  // namespace taldris
