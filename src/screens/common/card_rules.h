#pragma once

#include "core/game_state.h"

// What the player may do with the country whose card is loaded.
namespace taldris::CardRules {

bool isOtherPlayer(const GameState& game);
// Spies and attacks.
bool mayTarget(const GameState& game);
// Offers, shipments and United Nations requests.
bool mayDealWith(const GameState& game);
bool mayInvite(const GameState& game);
bool mayEmail(const GameState& game);
bool isInOtherAlliance(const GameState& game);
bool mayKick(const GameState& game);

}  // namespace taldris::CardRules
