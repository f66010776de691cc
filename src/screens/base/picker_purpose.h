#pragma once

#include "core/code_of.h"

namespace taldris {

// The values of selectScreenForPlayerID: what the player number typed into popSelectPlayerNumber is for.
enum class PickerPurpose {
    None = 0,
    MessageReceiver = 1,
    MessageSubject = 2,  // the country that a message speaks of
    OfferReceiver = 3,
    ShipmentReceiver = 4,
    WithdrawalReceiver = 5,
    JointAttackTarget = 6,
    RedPhoneTarget = 7,
    LeadersMessageTarget = 8,
    SpyTarget = 9,
    FramedCountry = 10,
    WarTarget = 11,
    UnitedNationsTarget = 12,
    TokenReceiver = 13,
};

}  // namespace taldris
