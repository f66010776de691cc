#pragma once

#include "server/transaction.h"

namespace taldris::server {

// Every script that costs turns spends them here, once it has checked that there are enough. The factories produce as
// they do on the device. Taxes, trade profit and births are the world's to add: the device sees them at its next load.
void spendTurns(Transaction& world, int playerId, int turns);

}  // namespace taldris::server
