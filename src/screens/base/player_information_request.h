#pragma once

#include "core/request.h"

namespace taldris::requests {

// Loads another player into the fields that `typeLoad` (a PlayerLoad) chooses. The player is `selectedPlayerID`, or
// `selectedCountryName` when that is 0. Code 2: there is no such player. 3: the security code was refused. 4: the
// server does not know the player who asks.
extern const Request PlayerGetInformationData;

}  // namespace taldris::requests
