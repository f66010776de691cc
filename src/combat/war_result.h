#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/mcrypt.h"
#include "core/state/conflict.h"

namespace taldris {

// The report of one war operation, just fought or read back from the news. X attacked and Y defended. A figure that
// the operation has no use for is 0, and a few figures are not quite what their names say:
//  - `TroopsLostX` and `TroopsLostY` include shelled reserves, and `TroopsLostY` holds the dead of the rebels;
//  - `HowManyBallisticMissilesLaunched` leaves out those that were `InterceptedByLasers`;
//  - `AntiBallisticMissilesLostY` leaves out `HowManyAntiBallisticMissilesUsed`;
//  - `MoneyLostX` leaves out the price of the weather weapon, and what that weapon destroys goes to nobody.
// Otherwise the land and the money that one side lost went to the other.
struct WarResult : BattleState {
    int DataHolder1 = 0;             // the quotient of the two powers, or the chance of a cyber attack
    int RandomIndustrialTarget = 0;  // the draw that chose the technology; `TypeIndustryLostY` is one of `industries`
    std::string CapitalNameY;
};

// Opens the `warDataFinal` of a battle, which a news row carries as `missionData`. Nothing when it is no such record.
std::optional<WarResult> openWarNewsData(std::string_view dataGet, const MCrypt& cipher);

}  // namespace taldris
