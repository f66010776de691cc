#pragma once

#include "core/request.h"

namespace taldris {

// The codes with which the server turns a war operation down.
enum class WarRefusal {
    CooldownRunning = 2,
    NoWorldData,
    UnknownPlayer,
    BadClientKey,
    AttackerDefeated,
    TargetDefeated,
    NotEnoughTurns,
    SameAlliance,
    GasMasks,
    NuclearShelter,
    Blackout,
    NotEnoughMissiles,
    NoChemicalWarhead,
    NoBiologicalWarhead,
    NoNuclearWarhead,
    NoEnergyLevel,
    NotEnoughMoney,
};

inline constexpr int noRandomTargetCode = 4;

}  // namespace taldris

namespace taldris::requests {

// Posts the battle that the device has just fought.
extern const Request WarUpdateData;

// The target picker's two requests. A reply is dropped unless `isRandomTargetAwaited` still holds.
extern const Request WarGetRandomCountries;
// It brings the spy target or the country to frame, by `targetTypeSelection`.
extern const Request SpyGetRandomCountries;

}  // namespace taldris::requests
