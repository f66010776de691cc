#pragma once

#include "server/call.h"

namespace taldris::server {

// Charges the world mission that comes with a cooldown's registration, and rewards it if the device drew a success.
void bookWorldMission(Call& call);

}  // namespace taldris::server
