#pragma once

#include "core/request.h"

namespace taldris {

// Whether a request is out that moves the balance, on the server or on the device. Until it ends, a player load could
// bring back old figures, and a tokens sync could write old figures over the server's.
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
