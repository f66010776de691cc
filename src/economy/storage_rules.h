#pragma once

#include "core/game_state.h"

namespace taldris::Economy {

// The store for all resources together. It limits purchases only; factories may overfill it.
struct Storage {
    int held = 0;
    int capacity = 0;
    int room = 0;  // never negative
};

Storage storage(const GameState& country);

}  // namespace taldris::Economy
