/*
 * Decides who has won a war on land, grades the victory with a level, and takes from the loser
 * what that level is worth. The verdict reads the combatants as the battle left them, and it has
 * to come first, because both the reparations and the border shift work from its level. Total war
 * and skirmish share one grading routine and differ in their scales.
 */
#include "combat/spoils.h"

#include <algorithm>

#include "core/numbers.h"
#include "economy/land_rules.h"

namespace taldris::combat {
namespace {

using namespace Constants;

// How a kind of war grades a victory.
struct Scale {
    std::span<const int> margins;  // from level 1, each one that is exceeded adds a level
    int rout;                      // the loser has few troops left and few reserves
    int undecided;                 // it has few troops but many reserves, or the winner has no troops either
};

// The leading 0 means that a margin of just 1 soldier already reaches level 2. Eight steps allow
// level 9 at most, which leaves 10 to a rout.
constexpr std::array totalWarMargins{0,
                                     WinningTroopsLevel1,
                                     WinningTroopsLevel2,
                                     WinningTroopsLevel3,
                                     WinningTroopsLevel4,
                                     WinningTroopsLevel5,
                                     WinningTroopsLevel6,
                                     WinningTroopsLevel7};
constexpr std::array skirmishMargins{WinningTroopsLevel3, WinningTroopsLevel6};

Verdict judge(const Scale& scale, bool attackerPrevailed, const Combatant& attacker, const Combatant& defender) {
    const bool attackerWon = attackerPrevailed && attacker.troops.count >= 1 && defender.troops.count >= 0;
    const Combatant& winner = attackerWon ? attacker : defender;
    const Combatant& loser = attackerWon ? defender : attacker;

    // The defender wins whenever the attacker does not, even with no troops of its own, so the
    // winner can be without troops here.
    if (winner.troops.count < 1) return {attackerWon, scale.undecided};
    if (loser.troops.count <= MinimumTroopsLeftLost) {
        return {attackerWon, loser.reserves.count <= MinimumReservesLeftLost ? scale.rout : scale.undecided};
    }
    const Count margin = std::max<Count>(soldiersLost(loser) - soldiersLost(winner), 0);
    const auto exceeded = std::ranges::count_if(scale.margins, [&](int step) { return margin > step; });
    return {attackerWon, 1 + static_cast<int>(exceeded), margin};
}

// The draw aims at one kind of factory. When the loser has none of it, the first kind that it has is hit.
void destroyFactories(Reparations& paid, int level, Combatant& loser, RandomSource& random) {
    constexpr int drawsPerKind = 10;
    auto& factories = loser.factories;
    paid.factoryDraw = drawUpTo(random, std::ssize(factories) * drawsPerKind);

    // Ten draws go to each kind: 1 to 10 pick the first, and 27 gives 26 / 10 = 2, the third,
    // whose `factoryType` is 3.
    auto kind = factories.begin() + (paid.factoryDraw - 1) / drawsPerKind;
    if (*kind < 1) kind = std::ranges::find_if(factories, [](int count) { return count >= 1; });
    if (kind == factories.end()) return;

    paid.factoryType = static_cast<int>(kind - factories.begin()) + 1;
    paid.factoriesDestroyed = std::min(*kind, drawUpTo(random, level));
    *kind -= paid.factoriesDestroyed;
    loser.totalFactories = std::max(loser.totalFactories - paid.factoriesDestroyed, 0);
}

int landConquered(int level, int freeLand) {
    // At level 3, 250 free gives 3 * 2 = 6. Below 100 the level plays no part: 99 gives 25, 49
    // gives 10, and 7 gives 7.
    if (freeLand >= 100) return level * (freeLand / 100);
    return freeLand >= 50 ? 25 : std::min(freeLand, 10);
}

void cedeLand(int land, Combatant& winner, Combatant& loser) {
    loser.land -= land;
    addTo(winner.land, land);
}

}  // namespace

Count soldiersLost(const Combatant& side) {
    return saturatingAdd(side.troops.lost, side.reserves.lost);
}

Verdict judgeTotalWar(bool attackerPrevailed, const Combatant& attacker, const Combatant& defender) {
    return judge({.margins = totalWarMargins, .rout = 10, .undecided = 1}, attackerPrevailed, attacker, defender);
}

Verdict judgeSkirmish(bool attackerPrevailed, const Combatant& attacker, const Combatant& defender) {
    return judge({.margins = skirmishMargins, .rout = 3, .undecided = 0}, attackerPrevailed, attacker, defender);
}

Reparations calcLostForLoser(int level, Combatant& winner, Combatant& loser, RandomSource& random) {
    Reparations paid;
    // Factories go first, so the free land below is worked out with those that remain.
    if (loser.totalFactories >= 1) destroyFactories(paid, level, loser, random);

    // Unlike a skirmish, a total war also takes the land that civilians live on.
    paid.freeLand = Factories::landUse(loser.land, loser.factories, 0, 0).free;
    paid.land = landConquered(level, paid.freeLand);
    cedeLand(paid.land, winner, loser);

    // About one percent per level: 1,000 at level 3 costs 30. A loser with less than 100 pays
    // nothing.
    if (loser.money >= 100) paid.money = saturate(Count{level} * saturate(loser.money / 100));
    loser.money -= paid.money;
    winner.money += paid.money;
    return paid;
}

BorderShift shiftBorder(int level, Combatant& winner, Combatant& loser, RandomSource& random) {
    constexpr int lostWholeBelow = 10;
    const int urbanization = loser.level(TechnologyId::Urbanization);

    BorderShift shift;
    shift.freeLand = Factories::landUse(loser.land, loser.factories, loser.civilians.count, urbanization).free;
    // At level 2, 250 free gives a limit of 4, and the draw then decides how much of it moves.
    shift.limit = shift.freeLand < lostWholeBelow ? shift.freeLand : level * (shift.freeLand / 100);
    if (shift.limit >= 1) shift.land = drawUpTo(random, shift.limit);
    cedeLand(shift.land, winner, loser);
    return shift;
}

}  // namespace taldris::combat
