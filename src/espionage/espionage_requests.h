#pragma once

#include "core/request.h"

namespace taldris {

// The refusals of `requests::SpyUpdateData`.
enum class SpyRefusal {
    CooldownActive = 2,  // brings the cooldown's start
    NoWorldData,
    UnknownPlayer,
    BadSecurityCode,
    CountryLost,
    NotEnoughMoney,
    NotEnoughTurns,
    ProtectionActive,
};

// The refusals of `requests::SpyCommandoAttack`.
enum class CommandoRefusal {
    CooldownActive = 2,
    NoShipment,
    UnknownPlayer,
    CountryLost,
    NotEnoughTurns,
    BadSecurityCode,
};

}  // namespace taldris

namespace taldris::requests {

// Seals and posts the mission that has just been resolved.
extern const Request SpyUpdateData;
// List the shipments and the last spy actions of `targetSelection`, all at once.
extern const Request SpyGetUAVResults;
extern const Request SpyGetLastActions;
// Attacks the shipment `commandoShipmentID`. The server decides the fight.
extern const Request SpyCommandoAttack;

}  // namespace taldris::requests
