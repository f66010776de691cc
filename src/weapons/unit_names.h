#pragma once

#include "core/units.h"
#include "presentation/text.h"

namespace taldris {

// What the rows of the production screen and of the market call a unit. Their menus use the names of `Map`.
inline std::string unitRowName(const UnitInfo& unit) {
    static constexpr std::array<Key, units.size()> keys{
        Key::GAMEDETX54, Key::apcs,        Key::GAMEDETX55, Key::GAMEDETX578, Key::GAMEDETX56,
        Key::GAMEDETX57, Key::GAMEDETX58,  Key::GAMEDETX59, Key::uavs,        Key::GAMEDETX60,
        Key::GAMEDETX61, Key::GAMEDETX582, Key::GAMEDETX62, Key::GAMEDETX63};
    return text(keys[unit.buildNumber() - 1]);
}

}  // namespace taldris
