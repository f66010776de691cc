/*
 * Resolves the battles fought on land: whole armies, border contingents, artillery duels and a
 * country's troops against its rebels. Each one computes both powers while the forces are still
 * intact, lets weigh pick a row from its own table, then draws the losses and finally rolls for
 * success. The losses therefore depend on the row and not on who wins. Forces are reduced directly
 * in the Combatants passed in, so a later battle on the same ones starts with the survivors. The
 * sequence of draws differs between battles and must be kept in each.
 */
#include "combat/land_battles.h"

#include <algorithm>

#include "core/numbers.h"

namespace taldris::combat::WarAttackByUnit {
namespace {

using namespace Constants;
using enum Balance;

// The two battles of armies differ only in what an overwhelming side can lose.
constexpr auto armyOdds(Limit overwhelming) {
    // The columns are balance, lowest quotient, chance, attacker's limit and defender's limit.
    // Powers of 900 and 300 give Stronger with quotient 3: a chance of 70 percent, with up to one
    // part in 35 of the attacker's units and up to half of the defender's at stake. Quotients 5 to
    // 10 share a row, and from 11 the greater side counts as overwhelming.
    return std::to_array<OddsRow>({
        {Unopposed, 0, 100, overwhelming, all},
        {Stronger, 1, 40, share(5), share(4)},
        {Stronger, 2, 60, share(12), share(3)},
        {Stronger, 3, 70, share(35), share(2)},
        {Stronger, 4, 80, share(75), all},
        {Stronger, 5, 100, share(125), all},
        {Stronger, 11, 100, overwhelming, all},
        {Weaker, 1, 35, share(4), share(5)},
        {Weaker, 2, 15, share(3), share(11)},
        {Weaker, 3, 0, share(2), share(35)},
        {Weaker, 4, 0, share(2), share(75)},
        {Weaker, 5, 0, all, share(125)},
        {Weaker, 11, 0, all, overwhelming},
        {Powerless, 0, 0, all, overwhelming},
        {Idle, 0, 0, all, all},
    });
}

constexpr auto landBattleOdds = armyOdds(none);
// Here even an overwhelming side can lose units. Of 2000 it risks 2, and from 1001 to 1999 the
// limit is 1, which costs nothing under the rule these battles use. A contingent of 1000 or fewer
// has its whole size as the limit.
constexpr auto skirmishOdds = armyOdds(share(1000));

// Between nearly equal batteries, the weaker attacker has the better chance.
constexpr OddsRow barrageOdds[] = {
    {Unopposed, 0, 100, none, none, share(1000)},
    {Stronger, 1, 40, share(5), share(5), share(8)},
    {Stronger, 2, 75, share(8), share(4), share(7)},
    {Stronger, 3, 100, shareOrNone(15), share(3), share(5)},
    {Weaker, 1, 55, share(5), share(7), share(10)},
    {Weaker, 2, 20, share(4), share(12), share(20)},
    {Weaker, 3, 0, share(3), shareOrNone(25), shareOrNone(250)},
};

constexpr OddsRow rebelsOdds[] = {
    {Unopposed, 0, 100},
    {Stronger, 1, 55, fixed(30), fixed(25)},
    {Stronger, 2, 85, fixed(20), fixed(40)},
    {Stronger, 3, 100, fixed(5), fixed(50)},
    {Stronger, 5, 100, fixed(2), fixed(50)},
    {Weaker, 1, 45, fixed(35), fixed(15)},
    {Weaker, 2, 15, fixed(45), fixed(7)},
    {Weaker, 3, 0, fixed(50), fixed(5)},
    {Weaker, 5, 0, fixed(50), fixed(2)},
};

// The number of APCs is a parameter because a skirmish counts only those at the border, while the
// land battle passes them all.
Count apcPower(const Combatant& side, Count apcs) {
    const int bonus = bonusOf(side.general, {{5, {10, 16, 19}}, {3, {5, 6}}});
    return saturatingMultiply(power(apcs, side.level(TechnologyId::APCs), bonus), APCsPowerWorthInBattle);
}

Count troopPower(const Combatant& side) {
    const int bonus = bonusOf(side.general, {{5, {4, 9, 11, 21, 24}}, {3, {7, 8, 18, 20}}});
    return power(side.troops.count, side.level(TechnologyId::Troops), bonus);
}

// Each kind gets its bonus before its worth is multiplied in. The bonus counts full hundreds of
// units times level, so 99 tanks at level 1 gain nothing, however much a tank is worth.
Count landPower(const Combatant& side) {
    const int tankBonus = bonusOf(side.general, {{5, {3, 6}}, {3, {2, 23}}});
    const int robotBonus = bonusOf(side.general, {{5, {17, 20, 24}}, {3, {9, 11, 19}}});
    const Count tanks = power(side.tanks.count, side.level(TechnologyId::Tanks), tankBonus);
    const Count robots = power(side.robots.count, side.level(TechnologyId::Robots), robotBonus);

    Count sum = saturatingAdd(troopPower(side), apcPower(side, side.apcs.count));
    addTo(sum, saturatingMultiply(tanks, TanksPowerWorthInBattle));
    addTo(sum, saturatingMultiply(robots, RobotsPowerWorthInBattle));
    return sum;
}

BorderForce borderForce(const Combatant& side) {
    constexpr Count mostOfEachKind = BorderSkirmishTroops;
    return {std::min(side.troops.count, mostOfEachKind), std::min(side.apcs.count, mostOfEachKind)};
}

Count borderTroopPower(const Combatant& side, Count troops) {
    // Generals 21 and 24 are worth more here than in a land battle: a troop power of 1000 becomes
    // 1100 instead of 1050.
    const int bonus = bonusOf(side.general, {{10, {21, 24}}, {5, {4, 9, 11}}, {3, {7, 8, 18, 20}}});
    return power(troops, side.level(TechnologyId::Troops), bonus);
}

Count artilleryPower(const Combatant& side) {
    const int bonus = bonusOf(side.general, {{10, {2, 8}}, {3, {4, 10, 16, 22}}});
    return roundedPower(side.artillery.count, side.level(TechnologyId::Artillery), bonus);
}

// The guns aim at the troops, unless the reserves are more than three times as many.
Force& shelledSoldiers(Combatant& defender) {
    const Count troops = defender.troops.count;
    // 100 troops draw the fire while there are up to 300 reserves; at 301 it moves to the
    // reserves. Without troops the reserves are the target, even if there are none.
    return troops >= 1 && saturatingMultiply(troops, 3) >= defender.reserves.count ? defender.troops
                                                                                   : defender.reserves;
}

void losePercent(Force& force, Count fighting, Limit percentLimit, RandomSource& random) {
    // The percentage applies to those who fight, not to the whole force. With 250 fighting and a
    // draw of 7, 250 * 7 / 100 gives 17 dead. A limit of 0 skips the draw.
    if (percentLimit.figure > 0) force.destroy(fighting * drawUpTo(random, percentLimit.figure) / 100);
}

// People who change sides are no losses. Returns how many they were.
Count defect(Force& from, Force& to, int most, RandomSource& random) {
    // The draw is made even when nobody is left to leave, so the random sequence does not depend
    // on the count. The bounds then keep the source from going below zero.
    const Count people = std::min<Count>(drawUpTo(random, most), std::max<Count>(from.count, 0));
    from.count -= people;
    addTo(to.count, people);
    return people;
}

}  // namespace

LandBattleResult LandPowerBattle(Combatant& attacker, Combatant& defender, RandomSource& random) {
    LandBattleResult battle;
    battle.attackerTroopPower = troopPower(attacker);
    battle.defenderTroopPower = troopPower(defender);
    // Weighed once, before anyone falls, so the four exchanges below share one row.
    battle.odds = weigh(landPower(attacker), landPower(defender), landBattleOdds);

    const auto fight = [&](Force Combatant::*force) {
        return exchange(attacker.*force, defender.*force, battle.odds.row, LimitOfOne::LosesNothing, random);
    };
    battle.troops = fight(&Combatant::troops);
    battle.apcs = fight(&Combatant::apcs);
    battle.tanks = fight(&Combatant::tanks);
    battle.robots = fight(&Combatant::robots);
    // The roll is the last draw, after those for the losses.
    battle.decide(random);
    return battle;
}

SkirmishResult BorderSkirmishBattle(Combatant& attacker, Combatant& defender, RandomSource& random) {
    SkirmishResult battle;
    battle.attackerForce = borderForce(attacker);
    battle.defenderForce = borderForce(defender);
    battle.attackerTroopPower = borderTroopPower(attacker, battle.attackerForce.troops);
    battle.defenderTroopPower = borderTroopPower(defender, battle.defenderForce.troops);
    battle.odds = weigh(battle.attackerTroopPower + apcPower(attacker, battle.attackerForce.apcs),
                        battle.defenderTroopPower + apcPower(defender, battle.defenderForce.apcs), skirmishOdds);

    const auto fight = [&](Force& force, Count atTheBorder, Limit limit) {
        // The limit comes from the contingent at the border, but the dead are taken from the
        // country's whole force. A share never exceeds the number it is taken from, so no more can
        // die than were sent.
        return lose(force, limit.of(atTheBorder), LimitOfOne::LosesNothing, random);
    };
    const OddsRow& row = battle.odds.row;
    battle.troops.attacker = fight(attacker.troops, battle.attackerForce.troops, row.attacker);
    battle.troops.defender = fight(defender.troops, battle.defenderForce.troops, row.defender);
    battle.apcs.attacker = fight(attacker.apcs, battle.attackerForce.apcs, row.attacker);
    battle.apcs.defender = fight(defender.apcs, battle.defenderForce.apcs, row.defender);
    battle.decide(random);
    return battle;
}

BarrageResult ArtilleryBarrage(Combatant& attacker, Combatant& defender, RandomSource& random) {
    BarrageResult strike;
    strike.odds = weigh(artilleryPower(attacker), artilleryPower(defender), barrageOdds);

    const auto duel = [&](Force& guns, Limit limit) {
        return lose(guns, limit.of(guns.count), LimitOfOne::LosesNothing, random);
    };
    // The soldiers are drawn for first, then the defender's guns and then the attacker's, the
    // reverse of the order in exchange.
    strike.casualties = shell(shelledSoldiers(defender), strike.odds, ArtilleryDamageTroops, random);
    strike.artillery.defender = duel(defender.artillery, strike.odds.row.defender);
    strike.artillery.attacker = duel(attacker.artillery, strike.odds.row.attacker);
    strike.decide(random);
    // A won roll is not enough if nobody fell. An unopposed attacker has a chance of 100, but
    // against 1500 troops the limit is 1500 / 1000 = 1, which costs nothing, so the barrage fails.
    strike.success = strike.success && strike.casualties.lost > 0;
    return strike;
}

RebelsResult RebelsAttack(Combatant& country, RandomSource& random) {
    const int level = country.level(TechnologyId::Troops);
    const int bonus = bonusOf(country.general, {{10, {4, 9}}, {5, {11, 21, 24}}, {3, {7, 8, 18, 20}}});

    RebelsResult fight;
    fight.fightingTroops = std::min<Count>(country.troops.count, RebelsAttackForce);
    fight.fightingRebels = std::min<Count>(country.rebels.count, RebelsAttackForce);
    // Drawn even if the army's level is too low for it to matter, which keeps the number of draws
    // the same.
    fight.levelDraw = drawUpTo(random, RebelsMaxTechnology);
    // The draw is at most RebelsMaxTechnology, so above that level the subtraction leaves the
    // rebels with at least 1.
    fight.rebelsLevel = level > RebelsMaxTechnology ? level - fight.levelDraw : 1;
    fight.odds =
        weigh(power(fight.fightingTroops, level, bonus), power(fight.fightingRebels, fight.rebelsLevel, 0), rebelsOdds);

    losePercent(country.troops, fight.fightingTroops, fight.odds.row.attacker, random);
    losePercent(country.rebels, fight.fightingRebels, fight.odds.row.defender, random);
    fight.decide(random);
    // This last draw must follow the roll, which settles who changes sides: rebels become
    // civilians after a victory, civilians become rebels after a defeat.
    if (fight.success) {
        fight.rebelsLeaving = defect(country.rebels, country.civilians, MaxRebelsLeaveCaseWin, random);
    } else {
        fight.civiliansJoining = defect(country.civilians, country.rebels, MaxRebelsJoinCaseLost, random);
    }
    return fight;
}

}  // namespace taldris::combat::WarAttackByUnit
