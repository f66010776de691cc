#pragma once

#include <cstdint>

#include "combat/war_result.h"
#include "core/game_state.h"
#include "core/war_operation.h"

namespace taldris::server {

std::int64_t missilesFired(const WarResult& result);

// Does to both countries what a battle's result reports, though none loses more than it has.
// In a fight against rebels the two are the same country.
void applyLosses(WarOperation operation, const WarResult& result, GameState& attacker, GameState& defender);

}  // namespace taldris::server
