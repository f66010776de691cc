#pragma once

#include "engine/services.h"

namespace taldris {

// What a player shares to invite friends: the invitation, in logical order, and the player's referral link.
SharedItems invitation();

}  // namespace taldris
