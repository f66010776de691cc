/*
 * Fights three kinds of air battle: bombing raids, helicopter strikes and jets against jets. Each
 * weighs two powers against a table of odds, draws for success and takes the losses straight out
 * of the two Combatants, so a later step works with the counts that an earlier one left. The draws
 * come from one RandomSource in a fixed order, and moving a step changes what the later ones draw.
 * In the end success means that something was destroyed, not just that the draw was won.
 */
#include "combat/air_battles.h"

#include <algorithm>
#include <cmath>

#include "combat/industries.h"
#include "core/numbers.h"

namespace taldris::combat::WarAttackByUnit {
namespace {

using namespace Constants;
using enum Balance;

// A row holds who is stronger and the step of the quotient, the chance, and then the attacker's
// and the defender's share. Stronger at 2, for example, has a chance of 75.
constexpr OddsRow bombingOdds[] = {
    {Unopposed, 0, 100, none, share(3)},     //
    {Stronger, 1, 50, share(5), share(7)},   //
    {Stronger, 2, 75, share(9), share(4)},   //
    {Stronger, 3, 90, share(12), share(3)},  //
    {Weaker, 1, 40, share(4), share(12)},    //
    {Weaker, 2, 30, share(3), share(16)},    //
    {Weaker, 3, 20, share(2), share(21)},
};

// The defender's share is left out because SeekAndDestroy never reads it. In the last row all
// helicopters are at stake, yet the number of batteries still caps the loss.
constexpr OddsRow seekAndDestroyOdds[] = {
    {Unopposed, 0, 100},           //
    {Stronger, 1, 50, share(4)},   //
    {Stronger, 2, 75, share(9)},   //
    {Stronger, 3, 90, share(12)},  //
    {Weaker, 1, 40, share(4)},     //
    {Weaker, 2, 20, share(3)},     //
    {Weaker, 3, 10, share(2)},     //
    {Weaker, 4, 0, all},
};

// The shares are for the jets of both sides. The missiles have their own rule in missilesFound.
constexpr OddsRow blackjackOdds[] = {
    {Unopposed, 0, 100},
    {Stronger, 1, 40, share(7), share(7)},
    {Stronger, 2, 75, share(12), share(5)},
    {Stronger, 3, 90, share(18), share(4)},
    {Stronger, 4, 100, share(30), share(3)},
    {Stronger, 5, 100, shareOrNone(50), share(2)},
    {Weaker, 1, 30, share(6), share(8)},
    {Weaker, 2, 15, share(5), share(15)},
    {Weaker, 3, 5, share(4), shareOrNone(25)},
    {Weaker, 4, 0, share(3), shareOrNone(35)},
    {Weaker, 5, 0, share(2), shareOrNone(50)},
};

// Aircraft never find the last unit of a kind.
constexpr Count smallestGroundTarget = 2;

// The batteries of a vast country are spread thin.
Count airDefensePower(const Combatant& defender, int general) {
    constexpr int thinFromLand = 10'001'000;
    // Each entry is a bonus and the generals who bring it: 7 or 13 brings 5, and 3 or 14 brings 3.
    const int bonus = bonusOf(general, {{5, {7, 13}}, {3, {3, 14}}});
    const Count full = power(defender.antiAir.count, defender.level(TechnologyId::AntiAir), bonus);
    if (defender.land < thinFromLand) return full;

    // Taken in double and then rounded, the root is the nearest float with every math library.
    const double sectors = defender.land / AirDefenseProtectionBattery;
    // The more sectors there are, the larger the divisor and the weaker the defense.
    const auto spread = static_cast<float>(std::pow(sectors, AirDefenseProtectionRadius));
    return saturate64(static_cast<double>(full) / spread);
}

// A specialist for the operation's target brings 10, and the general skill counts only without
// one, so the two never add up. General 14 brings 10 when the military is bombed and 5 in the
// other raids.
int bomberBonus(WarOperation operation, int general) {
    int specialist = 0;
    if (operation == WarOperation::BombMilitary) specialist = bonusOf(general, {{10, {3, 14, 22}}});
    if (operation == WarOperation::BombIndustry) specialist = bonusOf(general, {{10, {16}}});
    if (operation == WarOperation::BombWarheadPrograms) specialist = bonusOf(general, {{10, {19, 23}}});
    return specialist > 0 ? specialist : bonusOf(general, {{5, {14, 23}}, {3, {17}}});
}

// Each of these drops the bombs of a raid that got through, and tells whether they destroyed anything.

bool bombMilitary(BombingResult& raid, Count jets, Combatant& defender, RandomSource& random) {
    // Notes each limit as it is used, so the last force bombed, in the order troops, APCs, tanks,
    // leaves its own in lastDamageLimit. A force that is too small is skipped without a draw.
    const auto bomb = [&](Force& force, Count limit) {
        raid.lastDamageLimit = limit;
        return hit(force, limit, random);
    };
    if (defender.troops.count >= smallestGroundTarget) {
        const int damage = drawUpTo(random, JetDamageTroops);
        // The limit for troops rests on the power, which includes technology and general, and on a
        // draw; those for vehicles rest on the bare number of jets. The product saturates instead
        // of overflowing.
        raid.troops = bomb(defender.troops, saturatingMultiply(raid.odds.attackerPower, damage));
    }
    if (defender.apcs.count >= smallestGroundTarget) raid.apcs = bomb(defender.apcs, jets * JetDamageAPCs);
    if (defender.tanks.count >= smallestGroundTarget) raid.tanks = bomb(defender.tanks, jets * JetDamageTanks);
    return raid.troops.lost + raid.apcs.lost + raid.tanks.lost > 0;
}

bool bombIndustry(BombingResult& raid, Combatant& defender, RandomSource& random) {
    // selectIndustry lowers the technology level itself, so only its report is handled here.
    raid.industry = selectIndustry(defender, random);
    raid.lastDamageLimit = raid.industry.levelsLimit;
    return raid.industry.levels > 0;
}

bool bombCivilians(BombingResult& raid, Count jets, Combatant& defender, RandomSource& random) {
    raid.lastDamageLimit = jets * drawUpTo(random, JetDamageCivilians);
    return hit(defender.civilians, raid.lastDamageLimit, random).lost > 0;
}

bool bombWarheadProgram(BombingResult& raid, Combatant& defender) {
    const auto destroy = [&](TechnologyId program, bool& destroyed) {
        destroyed = defender.level(program) >= 1;
        if (destroyed) defender.level(program) = 0;
        return destroyed;
    };
    // The chain stops at the first program that exists, so one raid ends one at most. A defender
    // with nuclear and chemical programs loses the nuclear one.
    return destroy(TechnologyId::NuclearWarHead, raid.nuclearDestroyed) ||
           destroy(TechnologyId::BiologicalWarHead, raid.biologicalDestroyed) ||
           destroy(TechnologyId::ChemicalWarHead, raid.chemicalDestroyed);
}

// Whatever is not one of the three operations named here is taken for a raid on warhead programs,
// so a new kind of raid needs its own line.
bool dropBombs(WarOperation operation, BombingResult& raid, Count jets, Combatant& defender, RandomSource& random) {
    if (operation == WarOperation::BombMilitary) return bombMilitary(raid, jets, defender, random);
    if (operation == WarOperation::BombIndustry) return bombIndustry(raid, defender, random);
    if (operation == WarOperation::BombCivilians) return bombCivilians(raid, jets, defender, random);
    return bombWarheadProgram(raid, defender);
}

Count helicopterPower(const Combatant& side) {
    const int bonus = bonusOf(side.general, {{10, {1, 6, 20}}, {3, {13}}});
    return roundedPower(side.helicopters.count, side.level(TechnologyId::Helicopters), bonus);
}

// Serves both sides in Blackjack, each with its own general. Other generals count here than in
// bomberBonus.
Count fighterPower(const Combatant& side) {
    const int bonus = bonusOf(side.general, {{10, {7, 17}}, {5, {14, 23}}});
    return roundedPower(side.jets.count, side.level(TechnologyId::Jets), bonus);
}

// The division comes first and drops the remainder: 250 missiles give 2 times the constant, just
// as 200 do. Up to 100 the figure is a flat 10, even for a side that has fewer.
Count missilesFound(Count missiles) {
    constexpr Count inSmallArsenal = 10;
    return missiles > 100 ? missiles / 100 * BlackjackBallisticMaxPrecentLost : inSmallArsenal;
}

}  // namespace

// Lowers one technology of the defender and reports the draws. The first draw aims at the row
// whose range holds it. If that industry is below level 6, the first row in the table that is
// worth bombing takes its place.
IndustryDamage selectIndustry(Combatant& defender, RandomSource& random) {
    constexpr int lowestLevelWorthBombing = 6;
    const int draw = drawUpTo(random, 100);
    const auto worthBombing = [&](const Industry& industry) {
        return defender.level(industry.technology) >= lowestLevelWorthBombing;
    };
    const auto aimedAt = [&](const Industry& industry) {
        return draw >= industry.firstDraw && draw <= industry.lastDraw && worthBombing(industry);
    };

    auto found = std::ranges::find_if(industries, aimedAt);
    if (found == industries.end()) found = std::ranges::find_if(industries, worthBombing);
    // Only the draw is filled in. Levels stay at 0, which bombIndustry takes for a raid that hit
    // nothing.
    if (found == industries.end()) return {draw};

    const int levels = drawUpTo(random, JetDamageIndustirial);
    defender.level(found->technology) -= levels;
    return {draw, JetDamageIndustirial, levels, industryType(found->technology)};
}

// The steps must keep their order: the bombs fall with all the jets that were sent, then the jets
// take their losses, and only those left strike the batteries.
BombingResult BombingRaid(WarOperation operation, Combatant& attacker, Combatant& defender, RandomSource& random) {
    Force& jets = attacker.jets;
    const int bonus = bomberBonus(operation, attacker.general);

    // In a raid it is the attacker's general who counts for the anti-air too.
    BombingResult raid;
    raid.odds = weigh(roundedPower(jets.count, attacker.level(TechnologyId::Jets), bonus),
                      singlePrecision(airDefensePower(defender, attacker.general)), bombingOdds);
    raid.decide(random);
    // A raid that fails drops no bombs and makes none of their draws, but the losses below still
    // follow.
    const bool bombsHit = raid.success && dropBombs(operation, raid, jets.count, defender, random);

    raid.jets = lose(jets, raid.odds.row.attacker.of(jets.count), LimitOfOne::IsDrawn, random);
    // The defender's share only opens the way to the batteries; how many can be hit depends on the
    // jets left. Afterwards the share replaces that limit in the report, while lastDamageLimit
    // keeps the real one.
    const Count gate = raid.odds.row.defender.of(defender.antiAir.count);
    if (gate >= 1) {
        raid.lastDamageLimit = jets.count * JetDamageAntiAir;
        raid.antiAir = hit(defender.antiAir, raid.lastDamageLimit, random);
        raid.antiAir.limit = gate;
    }

    // Destroyed batteries can make up for bombs that hit nothing, but only in a raid on the
    // military whose draw was won.
    const bool antiAirCounts = operation == WarOperation::BombMilitary && raid.antiAir.lost > 0;
    raid.success = raid.success && (bombsHit || antiAirCounts);
    return raid;
}

SeekAndDestroyResult SeekAndDestroy(Combatant& attacker, Combatant& defender, RandomSource& random) {
    Force& helicopters = attacker.helicopters;

    SeekAndDestroyResult strike;
    strike.odds = weigh(helicopterPower(attacker), airDefensePower(defender, defender.general), seekAndDestroyOdds);
    strike.decide(random);

    // A battery downs one helicopter at most. A limit that is 1 only for that reason is still drawn.
    const Count limit = strike.odds.row.attacker.of(helicopters.count);
    // A share below 2 is noted and costs no helicopter. If the share is 6 and there is one
    // battery, the limit is 1 as well, but hit is called and draws.
    strike.helicopters = limit < 2 ? Loss{limit} : hit(helicopters, std::min(limit, defender.antiAir.count), random);
    // By now the helicopters have paid for the attempt, so a failed strike has its losses too.
    if (!strike.success) return strike;

    // The count is read after the losses, so only the helicopters left do damage, and with none
    // left no target is touched.
    const auto strafe = [&](Force& force, int damage) {
        const bool found = force.count >= smallestGroundTarget && helicopters.count >= 1;
        return found ? hit(force, helicopters.count * damage, random) : Loss{};
    };
    strike.apcs = strafe(defender.apcs, HelicopterDamageAPCs);
    strike.tanks = strafe(defender.tanks, HelicopterDamageTanks);
    strike.artillery = strafe(defender.artillery, HelicopterDamageArtillery);
    strike.robots = strafe(defender.robots, HelicopterDamageRobots);
    strike.success = strike.apcs.lost + strike.tanks.lost + strike.artillery.lost + strike.robots.lost > 0;
    return strike;
}

BlackjackResult Blackjack(Combatant& attacker, Combatant& defender, RandomSource& random) {
    Force& missiles = defender.ballisticMissiles;

    BlackjackResult strike;
    strike.odds = weigh(fighterPower(attacker), fighterPower(defender), blackjackOdds);
    // The jets fight before the success is drawn, so both sides bear their losses whatever comes
    // of it.
    strike.jets = exchange(attacker.jets, defender.jets, strike.odds.row, LimitOfOne::LosesNothing, random);
    strike.decide(random);
    // The missiles are touched only when the draw was won, and the strike counts as a success only
    // if some were destroyed.
    strike.success = strike.success && missiles.destroy(missilesFound(missiles.count)) > 0;
    return strike;
}

}  // namespace taldris::combat::WarAttackByUnit
