/*
 * Takes a battle from two powers to its result: the powers give a balance and a quotient, these
 * pick a row, and the row limits the losses and sets the chance. Callers run weigh first, since
 * the loss functions and decide work from the row it leaves in the odds. Forces shrink in place,
 * and the random source is shared, so one draw more or less shifts those that follow.
 */
#include "combat/battle_kit.h"

#include <algorithm>

#include "core/functions.h"
#include "core/numbers.h"

namespace taldris::combat {
namespace {

Balance balanceOf(Count attackerPower, Count defenderPower) {
    if (attackerPower < 1) return defenderPower < 1 ? Balance::Idle : Balance::Powerless;
    if (defenderPower < 1) return Balance::Unopposed;
    return attackerPower > defenderPower ? Balance::Stronger : Balance::Weaker;
}

}  // namespace

int drawUpTo(RandomSource& random, Count highest) {
    return Functions::generateNum(random, saturate(highest), 1);
}

int bonusOf(int general, std::initializer_list<Bonus> bonuses) {
    if (general < 1) return 0;  // no general, as in the unused places of a list
    for (const auto& [percent, generals] : bonuses) {
        if (std::ranges::find(generals, general) != generals.end()) return percent;
    }
    return 0;
}

Count withBonus(Count value, int percent) {
    // Dividing first drops what is below a full hundred: 1250 at 5 percent gains 12 * 5 = 60, not
    // 62.
    return saturatingAdd(value, value / 100 * percent);
}

Count power(Count units, int level, int bonusPercent) {
    return units < 1 || level < 1 ? 0 : withBonus(saturatingMultiply(units, level), bonusPercent);
}

Count singlePrecision(Count value) {
    return saturate64(static_cast<float>(value));
}

Count roundedPower(Count units, int level, int bonusPercent) {
    const Count exact = power(units, level, bonusPercent);
    return bonusPercent > 0 ? exact : singlePrecision(exact);
}

Count Limit::of(Count count) const {
    // A fixed limit holds even for an empty force. With a divisor of 5, 12 units give 2, but 5
    // units give 5 as a Share, 0 as a ShareOrNone and 1 as a Quotient.
    if (kind == Kind::Fixed) return figure;
    if (count < 1) return 0;
    if (count > figure || kind == Kind::Quotient) return count / figure;
    return kind == Kind::Share ? count : 0;
}

Odds weigh(Count attackerPower, Count defenderPower, std::span<const OddsRow> table) {
    Odds odds{attackerPower, defenderPower};
    const auto [lesser, greater] = std::minmax(attackerPower, defenderPower);
    if (lesser >= 1) odds.quotient = greater / lesser;

    const Balance balance = balanceOf(attackerPower, defenderPower);
    for (const OddsRow& row : table) {
        // Later matches overwrite earlier ones, so the rows of one balance must stand in rising
        // order of quotient. Powers of 900 and 200 give 4, which takes a row from 3 and not one
        // from 5.
        if (row.balance == balance && row.fromQuotient <= odds.quotient) odds.row = row;
    }
    return odds;
}

Loss lose(Force& force, Count limit, LimitOfOne rule, RandomSource& random) {
    // Neither this case nor the next uses up a draw.
    if (limit < 1 || (limit == 1 && rule == LimitOfOne::LosesNothing)) return {limit};
    if (limit == 1 && rule == LimitOfOne::LosesOne) return {limit, 1, force.destroy(1)};
    return hit(force, limit, random);
}

Loss hit(Force& force, Count highest, RandomSource& random) {
    const int draw = drawUpTo(random, highest);
    return {saturate(highest), draw, force.destroy(draw)};
}

Loss shell(Force& force, const Odds& odds, int damage, RandomSource& random) {
    const Count limit = std::min(odds.row.casualties.of(force.count), saturatingMultiply(odds.attackerPower, damage));
    return lose(force, limit, LimitOfOne::LosesNothing, random);
}

Losses exchange(Force& attacker, Force& defender, const OddsRow& row, LimitOfOne rule, RandomSource& random) {
    Losses losses;
    losses.attacker = lose(attacker, row.attacker.of(attacker.count), rule, random);
    losses.defender = lose(defender, row.defender.of(defender.count), rule, random);
    return losses;
}

void Outcome::decide(RandomSource& random) {
    roll = drawUpTo(random, 100);
    // The roll is at least 1 and at most 100, so a chance of 0 never succeeds and one of 100
    // always does.
    success = roll <= odds.row.chance;
}

}  // namespace taldris::combat
