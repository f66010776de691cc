#pragma once

#include <string>

#include "core/units.h"
#include "presentation/map_goods.h"

namespace taldris {

// The unit alone, as the market shows a weapon.
inline std::string unitSprite(UnitId unit) {
    return unit == UnitId::Troops ? "u_troops" : Map::weaponImage(unitInfo(unit).marketNumber());
}

}  // namespace taldris
