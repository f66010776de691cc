#pragma once

#include "core/request.h"

namespace taldris {

// Whether a request is out that changes the balance on the server. A player load that overtook it would bring back old
// figures.
bool isServerBalanceChanging(const Vek_Handler& game);
// The same, or a player load is out. Until then a tokens sync could write old figures over the server's.
bool isBalanceUnsettled(const Vek_Handler& game);
// Launches the player load that the options screen has asked for, once the balance has settled.
void loadPlayerWhenSettled(Vek_Handler& game);

// Changes the stored balance, without telling the server.
void addToStoredBalance(Vek_Handler& game, int tokens);

}  // namespace taldris

namespace taldris::requests {

// Gives `selectedTokens` to `selectedPlayerID`. The new balance comes with the next player load.
extern const Request PostSendTokensToFriend;
// Reports a video reward that the device has paid, and takes it back if the server refuses it.
extern const Request PostGameRewardAds;

}  // namespace taldris::requests
