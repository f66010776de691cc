#pragma once

#include "server/call.h"

namespace taldris::server {

// A country's names and power, under the keys that cards and the Hall of Fame share.
Json rankedValues(const GameState& country);
// A player's card as the caller may see it. It serves as a row of a ranking or a member list too.
Json cardPayload(Call& call, int playerId);

}  // namespace taldris::server
