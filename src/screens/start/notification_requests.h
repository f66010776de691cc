#pragma once

#include "core/request.h"

namespace taldris::requests {

// Posts which kinds of events are to be mailed.
extern const Request NotificationsUpdate;
// Has a letter sent to `emailCheck`, by which the player confirms the address.
extern const Request NotificationsVerify;

}  // namespace taldris::requests
