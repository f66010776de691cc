/*
 * Copies a country's figures out of the game state into a Combatant and back again. Reading and
 * writing share one walk over the fields, which differs only in the direction of the copy, so a
 * figure added there is both loaded and stored. The side selects which of two parallel sets of
 * game fields is used. Between the two copies, battles change the Combatant alone, and the game
 * sees nothing until writeCountry runs.
 */
#include "combat/combatant.h"

#include <algorithm>

#include "core/numbers.h"
#include "core/units.h"

namespace taldris::combat {
namespace {

struct Weapon {
    UnitId unit;
    Force Combatant::*force;
};

// A weapon missing here would enter battles with a count of 0, and its losses would not reach the
// game.
constexpr auto fightingWeapons = std::to_array<Weapon>({
    {UnitId::APCs, &Combatant::apcs},
    {UnitId::Tanks, &Combatant::tanks},
    {UnitId::Robots, &Combatant::robots},
    {UnitId::AntiAir, &Combatant::antiAir},
    {UnitId::Artillery, &Combatant::artillery},
    {UnitId::Jets, &Combatant::jets},
    {UnitId::Helicopters, &Combatant::helicopters},
    {UnitId::Ships, &Combatant::ships},
    {UnitId::Submarines, &Combatant::submarines},
    {UnitId::AircraftCarriers, &Combatant::carriers},
    {UnitId::BallisticMissiles, &Combatant::ballisticMissiles},
    {UnitId::AntiBallisticMissiles, &Combatant::antiBallisticMissiles},
});

// Calls `copy(field of the game, figure of the country)` for everything that a battle sees.
void forEachFigure(auto& game, Side side, auto& country, auto copy) {
    const bool own = side == Side::Own;
    copy(own ? game.GeneralsX : game.GeneralsY, country.general);
    copy(own ? game.LandX : game.LandY, country.land);
    copy(own ? game.MoneyX : game.MoneyY, country.money);
    copy(own ? game.CiviliansX : game.CiviliansY, country.civilians.count);
    copy(own ? game.RebelsX : game.RebelsY, country.rebels.count);
    copy(own ? game.TroopsX : game.TroopsY, country.troops.count);
    copy(own ? game.ReservesX : game.ReservesY, country.reserves.count);
    copy(own ? game.totalFactoriesX : game.totalFactoriesY, country.totalFactories);
    for (const auto& [id, force] : fightingWeapons) {
        const UnitInfo& unit = unitInfo(id);
        copy(game.*(own ? unit.count : unit.targetCount), (country.*force).count);
    }
    for (const auto& technology : technologies) {
        // Codes start at 1 and elements at 0, so technology 1 is stored in element 0.
        copy(game.*(own ? technology.level : technology.targetLevel), country.levels[codeOf(technology.id) - 1]);
    }
    for (const auto& resource : resources) {
        copy(game.*(own ? resource.factories : resource.targetFactories), country.factories[resource.number() - 1]);
    }
}

}  // namespace

Count Force::destroy(Count wanted) {
    // The outer bound keeps a negative wish or count from adding units. With 30 left, a wish for
    // 50 destroys 30 and a wish for -5 destroys none.
    const Count destroyed = std::max<Count>(std::min(wanted, count), 0);
    count -= destroyed;
    addTo(lost, destroyed);
    return destroyed;
}

Combatant readCountry(const GameState& game, Side side) {
    Combatant country;
    // Only counts are filled in, so each force starts with lost at 0.
    forEachFigure(game, side, country, [](const auto& field, auto& figure) { figure = field; });
    return country;
}

// No battle raises a count that the game holds in 32 bits, so each one fits its field again.
void writeCountry(GameState& game, Side side, const Combatant& country) {
    // The cast goes to whatever type the game field has. The lost figures are not part of the walk
    // and stay behind in the Combatant.
    forEachFigure(game, side, country, []<typename T>(T& field, auto figure) { field = static_cast<T>(figure); });
}

}  // namespace taldris::combat
