#pragma once

#include <optional>

#include "core/units.h"
#include "screens/base/message.h"

// Building units. The device and the practice world both decide by these.
namespace taldris::Factories {

struct OrderLimits {
    std::int64_t canBuild = 0;  // with the stocks or the people at hand, and never above the cap
    std::int64_t cap = 0;       // of one order, by the level of the military industry
};

OrderLimits canBuildUnits(const GameState& country, const UnitInfo& unit);
// Aircraft carriers need the Energy technology.
bool hasEnergyFor(const GameState& country, const UnitInfo& unit);
std::optional<Message> findOrderRefusal(const GameState& country, const UnitInfo& unit);
// Turns resources, or civilians, into units. The caller keeps the order within its limits.
void useResourcesToBuild(GameState& country, const UnitInfo& unit, int totalUnits);

}  // namespace taldris::Factories
