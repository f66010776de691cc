#pragma once

#include "core/reply_keys.h"

// The keys of the replies that tell less of another player than the whole country (for that, see core/country_keys.h).
namespace taldris {

const ReplyKeys& playerCardKeys();
// The identity and ranks of the target of a United Nations request.
const ReplyKeys& targetIdentityKeys();
// The country that a spy mission puts the blame on.
const ReplyKeys& framedCountryKeys();

}  // namespace taldris
