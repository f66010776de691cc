#pragma once

#include "core/code_of.h"

namespace taldris {

// The values of typeLoad: what another player's country is loaded for, and so which fields receive it.
enum class PlayerLoad {
    MemberCard = 1,           // the card fields, for alliance members and friends
    SpyTarget = 2,            // the whole target country
    FramedCountry = 3,        // the country that a spy mission blames
    UnitedNationsTarget = 4,  // the target's identity and ranks only
    Card = 5,                 // the card fields, for everyone else
    WarTarget = 6,            // the whole target country
};

}  // namespace taldris
