#pragma once

#include "core/reply_keys.h"
#include "core/request.h"
#include "screens/base/reactions.h"

namespace taldris {

// The payload of `LeaderGetData`: the cooldown slots and the contact settings.
const ReplyKeys& leaderKeys();

// The requests of the own leader's profile. A change reads nothing of its reply: the caller applies it after code 1.
namespace requests {
extern const Request LeaderGetData;
extern const Request LeaderUpdateTitle;
extern const Request LeaderFlagUpdate;
// Always posts the address and the permission, whichever of them was changed.
extern const Request LeaderInformationUpdate;
extern const Request LeaderResetData;
}  // namespace requests

namespace refusals {
inline const Reactions ofProfileChange{{2, Message::CountryNotLoaded}, {3, Message::AccessDenied}};
}

}  // namespace taldris
