#pragma once

#include "core/reply_keys.h"
#include "core/request.h"

namespace taldris {

// The keys of the market load.
ReplyKeys resourcesMarketKeys();

}  // namespace taldris

namespace taldris::requests {

extern const Request ResourcesGetData;
extern const Request ResourcesUpdateData;

}  // namespace taldris::requests
