/*
 * Holds the rules for building units: how many an order may have, what stands in its way and what
 * it costs. `canBuildUnits` takes the smaller of what the country can supply and what its industry
 * allows. `useResourcesToBuild` books the order without checking it, so limits and refusals have
 * to be settled before.
 */
#include "weapons/build_rules.h"

#include "presentation/map_leaders.h"
#include "screens/base/refusal.h"

namespace taldris::Factories {
namespace {

// Returning early without civilians also keeps the upper bound of the clamp from falling below 0.
// With an allowance of 500, 200 troops and 250 civilians, the room is 300 by upkeep but 250 in the
// end.
std::int64_t troopRoom(const GameState& country) {
    if (country.CiviliansX < 1) return 0;
    const std::int64_t allowance =
        Map::governmentTypeTroopsJoinArmy(country.GovernmentTypeX, country.CiviliansX, country.TechArmyUpkeepX);
    // The upkeep alone could allow more troops than there are people.
    return std::clamp<std::int64_t>(saturatingSubtract(allowance, country.TroopsX), 0, country.CiviliansX);
}

// The scarcest resource decides: stocks of 1000 and 90 with needs of 300 and 40 allow 3 and 2, so
// the limit is 2. A unit that needs nothing keeps the largest `int`, which leaves the decision to
// the cap. A negative stock gives 0.
std::int64_t resourceLimit(const GameState& country, const UnitInfo& weapon) {
    int limit = std::numeric_limits<int>::max();
    for (const ResourceInfo& resource : resources) {
        if (const int need = weapon.needs(resource.id)) limit = std::min(limit, country.*resource.stock / need);
    }
    return std::max(limit, 0);
}

}  // namespace

OrderLimits canBuildUnits(const GameState& country, const UnitInfo& unit) {
    // Widened before multiplying, so that the product cannot overflow an `int`. Level 5 with 20
    // units a level gives a cap of 100.
    const std::int64_t cap = std::int64_t{country.TechMilitaryIndustryX} * unit.canProduce;
    return {std::min(unit.id == UnitId::Troops ? troopRoom(country) : resourceLimit(country, unit), cap), cap};
}

bool hasEnergyFor(const GameState& country, const UnitInfo& unit) {
    return unit.id != UnitId::AircraftCarriers || country.TechEnergyX >= 1;
}

std::optional<Message> findOrderRefusal(const GameState& country, const UnitInfo& unit) {
    // Robots take both the robot technology and robotics at its highest level.
    const bool knowsRobots = country.TechRobotsX != 0 && country.TechRoboticsX >= Constants::MaxLevelsRobotics;
    return firstRefusal({{unit.id == UnitId::Robots && !knowsRobots, Message::RobotsLocked},
                         {country.TurnsX < Constants::factoryMilitaryIndustryNeedTurns, Message::NotEnoughTurns}});
}

void useResourcesToBuild(GameState& country, const UnitInfo& unit, int totalUnits) {
    // A negative count is charged as 0, and the 64-bit type keeps the products below from
    // overflowing.
    const std::int64_t made = std::max(totalUnits, 0);
    if (unit.id == UnitId::Troops) subtractFrom(country.CiviliansX, made * Constants::factoryNeedTroopsCivilians);
    for (const ResourceInfo& resource : resources)
        subtractFrom(country.*resource.stock, made * unit.needs(resource.id));
    unit.setOwned(country, saturatingAdd(unit.owned(country), totalUnits));
}

}  // namespace taldris::Factories
