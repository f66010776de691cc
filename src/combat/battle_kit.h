#pragma once

#include <array>
#include <initializer_list>
#include <span>

#include "combat/combatant.h"
#include "engine/services.h"

// The arithmetic that the battles share: each side has a power, the quotient of the two picks a row of the battle's
// table, and the row gives the chance of success and limits the losses. Other clients and the server read what comes
// out, so every truncation and the order of the draws are part of the rules.
namespace taldris::combat {

// A draw from 1 to `highest`, which counts as 32 bits at most. Below 1 it yields 1.
int drawUpTo(RandomSource& random, Count highest);

// ---- Power

// The generals who add a percentage to one kind of unit in one kind of battle.
struct Bonus {
    int percent;
    std::array<int, 5> generals;
};

// The percentage of the first bonus that names the general, or 0.
int bonusOf(int general, std::initializer_list<Bonus> bonuses);
// A bonus counts for each full hundred only.
Count withBonus(Count value, int percent);
// Units times level, with the bonus; 0 without units or without a level.
Count power(Count units, int level, int bonusPercent);
// Keeps the 24 leading bits, as a float does.
Count singlePrecision(Count value);
// As `power`, but a power without a bonus passes through single precision.
Count roundedPower(Count units, int level, int bonusPercent);

// ---- Loss limits

// The most that a side can lose of a force.
struct Limit {
    enum class Kind { Fixed, Share, ShareOrNone, Quotient };
    Kind kind = Kind::Fixed;
    int figure = 0;

    Count of(Count count) const;
};

constexpr Limit fixed(int units) {
    return {Limit::Kind::Fixed, units};
}

// One part in `divisor`; a force that is no larger than the divisor can be lost whole.
constexpr Limit share(int divisor) {
    return {Limit::Kind::Share, divisor};
}

// One part in `divisor`; a force that is no larger than the divisor is safe.
constexpr Limit shareOrNone(int divisor) {
    return {Limit::Kind::ShareOrNone, divisor};
}

// One part in `divisor`, rounded down.
constexpr Limit quotient(int divisor) {
    return {Limit::Kind::Quotient, divisor};
}

inline constexpr Limit none = fixed(0);
inline constexpr Limit all = share(1);

// ---- Rows

enum class Balance {
    Stronger,   // the attacker has the greater power
    Weaker,     // the defender's is at least equal
    Unopposed,  // only the attacker has any
    Powerless,  // only the defender has any
    Idle,       // neither has
};

struct OddsRow {
    Balance balance = Balance::Idle;
    int fromQuotient = 0;
    int chance = 0;  // in percent
    Limit attacker{}, defender{};
    Limit casualties{};  // of those under fire who take no part in the fight
};

struct Odds {
    Count attackerPower = 0;
    Count defenderPower = 0;
    Count quotient = 0;  // the greater power by the lesser; 0 unless both sides have any
    OddsRow row;
};

// Picks the last row of that balance whose quotient is reached. Without one there is no chance and no loss.
Odds weigh(Count attackerPower, Count defenderPower, std::span<const OddsRow> table);

// ---- Losses

// What a loss limit of exactly 1 does. Smaller limits cost nothing and larger ones are drawn.
enum class LimitOfOne { LosesOne, LosesNothing, IsDrawn };

struct Loss {
    Count limit = 0;
    Count draw = 0;
    Count lost = 0;
};

Loss lose(Force& force, Count limit, LimitOfOne rule, RandomSource& random);
// Draws from 1 to `highest`, whatever that is.
Loss hit(Force& force, Count highest, RandomSource& random);
// The casualties of the row, but no more than `damage` for each point of the attacker's power.
Loss shell(Force& force, const Odds& odds, int damage, RandomSource& random);

// The same kind of unit on both sides.
struct Losses {
    Loss attacker, defender;
};

// Each force loses up to its limit in the row, the attacker's first.
Losses exchange(Force& attacker, Force& defender, const OddsRow& row, LimitOfOne rule, RandomSource& random);

// ---- Outcome

// What every battle reports.
struct Outcome {
    Odds odds;
    int roll = 0;
    bool success = false;

    // Rolls 1 to 100 against the chance.
    void decide(RandomSource& random);
};

}  // namespace taldris::combat
