/*
 * Fights the operations at sea. Each one turns the counts, technology levels and generals of both
 * sides into two powers, weighs them against a table of odds, and applies the losses of the chosen
 * row before it rolls for success. The powers must be taken first, because the losses change the
 * counts they rest on. In all but the battle of whole fleets a won roll is not enough: the real
 * target, be it troops, ships or missiles, must also have lost something.
 */
#include "combat/sea_battles.h"

#include <algorithm>
#include <cmath>

#include "core/functions.h"
#include "core/numbers.h"

namespace taldris::combat::WarAttackByUnit {
namespace {

using namespace Constants;
using enum Balance;

// Between nearly equal fleets, the weaker attacker has the better chance.
constexpr OddsRow navalOdds[] = {
    {Unopposed, 0, 100, none, none, share(4)},
    {Stronger, 1, 40, share(4), share(4), share(6)},
    {Stronger, 2, 75, share(7), share(4), share(5)},
    {Stronger, 3, 100, shareOrNone(15), share(3), share(4)},
    {Weaker, 1, 55, share(3), share(5), share(9)},
    {Weaker, 2, 20, share(4), shareOrNone(10), share(15)},
    {Weaker, 3, 0, all, none, none},
};

// The losses are fixed numbers rather than shares, which fits a diving team that has the same size
// whatever the army behind it. A row gives the balance, its quotient, the chance, then the
// attacker's and the defender's losses.
constexpr OddsRow deepSeaOdds[] = {
    {Unopposed, 0, 100},
    {Stronger, 1, 40, fixed(30), fixed(25)},
    {Stronger, 2, 75, fixed(20), fixed(40)},
    {Stronger, 3, 100, fixed(5), fixed(50)},
    {Stronger, 5, 100, none, fixed(50)},
    {Weaker, 1, 30, fixed(35), fixed(15)},
    {Weaker, 2, 10, fixed(45), fixed(7)},
    {Weaker, 3, 0, fixed(50), fixed(3)},
    {Weaker, 5, 0, fixed(50), none},
};

// `SubmarinesAttack` and `StealthAttack` both fight by this table, so a change here shifts both.
constexpr OddsRow submarineOdds[] = {
    {Unopposed, 0, 100},
    {Stronger, 1, 40, share(6), share(6)},
    {Stronger, 2, 75, share(9), share(4)},
    {Stronger, 3, 100, shareOrNone(15), share(3)},
    {Stronger, 5, 100, none, share(2)},
    {Weaker, 1, 30, share(5), share(8)},
    {Weaker, 2, 10, share(4), shareOrNone(15)},
    {Weaker, 3, 0, share(3), shareOrNone(25)},
    {Weaker, 5, 0, share(2), none},
};

// The chance rises more slowly with the quotient than in the other tables: at 3 it is 70 here and
// 100 there.
constexpr OddsRow fleetOdds[] = {
    {Unopposed, 0, 100, none, all},
    {Stronger, 1, 40, quotient(5), quotient(4)},
    {Stronger, 2, 60, quotient(15), quotient(3)},
    {Stronger, 3, 70, quotient(50), quotient(2)},
    {Stronger, 4, 80, quotient(100), all},
    {Stronger, 5, 100, quotient(250), all},
    {Stronger, 11, 100, none, all},
    {Weaker, 1, 35, quotient(4), quotient(5)},
    {Weaker, 2, 15, quotient(3), quotient(25)},
    {Weaker, 3, 0, quotient(2), quotient(70)},
    {Weaker, 5, 0, all, quotient(250)},
    {Weaker, 11, 0, all, none},
    {Powerless, 0, 0, all, none},
};

Count navalPower(const Combatant& side) {
    constexpr int exactBonus = 5;  // the only one that does not pass through single precision
    const int bonus = bonusOf(side.general, {{10, {5, 15}}, {exactBonus, {1, 12}}});
    const Count exact = power(side.ships.count, side.level(TechnologyId::Ships), bonus);
    // A float holds every whole number exactly only up to 16,777,216, so with any other bonus a
    // greater power may be rounded: 16,777,217 becomes 16,777,216. That can matter where two
    // powers are close.
    return bonus == exactBonus ? exact : singlePrecision(exact);
}

// A team is always of the same size, as long as there are troops at all.
Count diverPower(const Combatant& side) {
    const int bonus = bonusOf(side.general, {{10, {11, 18}}, {5, {4, 9, 21, 24}}, {3, {7, 8, 20}}});
    return power(side.troops.count < 1 ? 0 : MinimumDeepSea, side.level(TechnologyId::Troops), bonus);
}

Count submarinePower(const Combatant& side) {
    const int bonus = bonusOf(side.general, {{5, {15, 18}}, {3, {12}}});
    return power(side.submarines.count, side.level(TechnologyId::Submarines), bonus);
}

// The stage that both submarine operations share. It leaves the surviving submarines in the
// combatants, and the callers count these for the second stage.
SubmarineResult submarineDuel(Combatant& attacker, Combatant& defender, RandomSource& random) {
    SubmarineResult duel;
    duel.odds = weigh(submarinePower(attacker), submarinePower(defender), submarineOdds);
    duel.submarines = exchange(attacker.submarines, defender.submarines, duel.odds.row, LimitOfOne::LosesOne, random);
    duel.decide(random);
    return duel;
}

FleetPower fleetPower(const Combatant& side) {
    const auto worth = [&](const Force& force, TechnologyId technology, int factor,
                           std::initializer_list<Bonus> bonuses) {
        return saturatingMultiply(power(force.count, side.level(technology), bonusOf(side.general, bonuses)), factor);
    };
    return {
        worth(side.ships, TechnologyId::Ships, ShipsPowerWorthInBattle, {{10, {12}}, {5, {1, 5}}, {3, {15}}}),
        worth(side.submarines, TechnologyId::Submarines, SubmarinesPowerWorthInBattle, {{10, {12}}, {5, {15, 18}}}),
        worth(side.carriers, TechnologyId::AircraftCarriers, AircraftCarriersPowerWorthInBattle, {{10, {12}}}),
    };
}

Count total(const FleetPower& fleet) {
    return saturatingAdd(saturatingAdd(fleet.ships, fleet.submarines), fleet.carriers);
}

// Far from its ports a fleet brings only a quarter of its power to bear. A half rounds to the even number.
Count awayFromHome(Count fullPower) {
    // A power of 8,000 counts as 2,000, and 10 counts as 2, because 2.5 lies halfway.
    return saturate64(std::nearbyint(static_cast<float>(fullPower) * static_cast<float>(StormAtSeaAttackerPlus)));
}

}  // namespace

NavalResult NavalAttack(Combatant& attacker, Combatant& defender, RandomSource& random) {
    NavalResult strike;
    strike.odds = weigh(navalPower(attacker), navalPower(defender), navalOdds);
    const OddsRow& row = strike.odds.row;

    strike.troops = shell(defender.troops, strike.odds, ShipDamageTroops, random);
    strike.ships.defender = lose(defender.ships, row.defender.of(defender.ships.count), LimitOfOne::LosesOne, random);
    strike.ships.attacker = lose(attacker.ships, row.attacker.of(attacker.ships.count), LimitOfOne::LosesOne, random);
    strike.decide(random);
    // A won roll with no soldier killed is reported as a failure.
    strike.success = strike.success && strike.troops.lost > 0;
    return strike;
}

DeepSeaResult DeepSea(Combatant& attacker, Combatant& defender, RandomSource& random) {
    DeepSeaResult strike;
    strike.odds = weigh(diverPower(attacker), diverPower(defender), deepSeaOdds);
    strike.troops = exchange(attacker.troops, defender.troops, strike.odds.row, LimitOfOne::LosesNothing, random);
    strike.decide(random);
    // The `&&` keeps `hit` from running after a lost roll, so the ships then stay untouched.
    strike.success = strike.success && hit(defender.ships, DeepSeaShipsMaxLost, random).lost > 0;
    return strike;
}

SubmarineResult SubmarinesAttack(Combatant& attacker, Combatant& defender, RandomSource& random) {
    SubmarineResult strike = submarineDuel(attacker, defender, random);
    if (!strike.success) return strike;

    // Counted after the duel, so submarines sunk in it fire nothing. The limit below does not
    // exceed the ships that are there: 30 torpedoes against 12 ships give 12.
    const Count torpedoes = attacker.submarines.count * SubmarinesSinkShips;
    strike.prey = lose(defender.ships, std::min(torpedoes, defender.ships.count), LimitOfOne::IsDrawn, random);
    if (defender.carriers.count >= 1) {
        // The draw may be 0, and the carriers have no part in `success`, which rests on the ships
        // alone.
        defender.carriers.destroy(Functions::generateNum(random, AircraftCarriersCanBeLost, 0));
    }
    strike.success = strike.prey.lost > 0;
    return strike;
}

SubmarineResult StealthAttack(Combatant& attacker, Combatant& defender, RandomSource& random) {
    SubmarineResult strike = submarineDuel(attacker, defender, random);
    if (!strike.success) return strike;

    // Only submarines that came through the duel count towards the limit.
    const Count limit = attacker.submarines.count * SubmarinesAttackPower;
    strike.prey = lose(defender.antiBallisticMissiles, limit, LimitOfOne::IsDrawn, random);
    strike.success = strike.prey.lost > 0;
    return strike;
}

SeaBattleResult SeaPowerBattle(Combatant& attacker, Combatant& defender, RandomSource& random) {
    SeaBattleResult battle;
    battle.attackerFleet = fleetPower(attacker);
    battle.defenderFleet = fleetPower(defender);
    // Only the attacker's total is scaled, so 4,000 against 1,000 is an even fight. The unscaled
    // powers stay in the result.
    battle.odds = weigh(awayFromHome(total(battle.attackerFleet)), total(battle.defenderFleet), fleetOdds);

    const OddsRow& row = battle.odds.row;
    battle.ships = exchange(attacker.ships, defender.ships, row, LimitOfOne::IsDrawn, random);
    battle.submarines = exchange(attacker.submarines, defender.submarines, row, LimitOfOne::IsDrawn, random);
    battle.carriers = exchange(attacker.carriers, defender.carriers, row, LimitOfOne::IsDrawn, random);
    battle.decide(random);
    // Read after the exchanges: the attacker needs some navy left and the defender must have none.
    // A defender who had no navy from the start meets the second condition too.
    battle.blockade = battle.success && attacker.hasNavy() && !defender.hasNavy();
    return battle;
}

}  // namespace taldris::combat::WarAttackByUnit
