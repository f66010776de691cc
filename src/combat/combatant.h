#pragma once

#include <array>
#include <cstdint>

#include "core/code_of.h"
#include "core/game_state.h"
#include "core/resources.h"
#include "core/technologies.h"

namespace taldris::combat {

// A battle counts in 64 bits. A figure is narrowed only where it is stored.
using Count = std::int64_t;

// The units or people of one kind.
struct Force {
    Count count = 0;
    Count lost = 0;  // since the operation began

    // Destroys that many, or all when there are no more, and returns how many it was.
    Count destroy(Count wanted);
};

// What a battle sees of a country, be it the own or the target. The calculators work on these copies, so the same code
// serves whichever side strikes.
struct Combatant {
    int general = 0;
    int land = 0;
    double money = 0;
    Force civilians, rebels, troops, reserves;
    Force apcs, tanks, robots, antiAir, artillery, jets, helicopters, ships, submarines, carriers;
    Force ballisticMissiles, antiBallisticMissiles;
    std::array<int, technologies.size()> levels{};  // technology n is element n - 1
    std::array<int, resources.size()> factories{};  // those of resource n are element n - 1
    int totalFactories = 0;

    int& level(TechnologyId technology) { return levels[codeOf(technology) - 1]; }
    int level(TechnologyId technology) const { return levels[codeOf(technology) - 1]; }
    // Carriers alone neither impose a blockade nor break one.
    bool hasNavy() const { return ships.count > 0 || submarines.count > 0; }
};

enum class Side { Own, Target };

Combatant readCountry(const GameState& game, Side side);
void writeCountry(GameState& game, Side side, const Combatant& country);

}  // namespace taldris::combat
