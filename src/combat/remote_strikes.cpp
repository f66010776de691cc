/*
 * Resolves missile launches, cyber attacks and storms, which reach the defender without a clash of
 * units. Each function draws its outcome from the given random source, changes the combatants in
 * place and returns the figures for the report. Missiles have to pass lasers, then interceptors,
 * and only the rest do harm; a cyber attack must first win a roll and then find a technology that
 * can still fall. The storm has no such test.
 */
#include "combat/remote_strikes.h"

#include <algorithm>

#include "combat/industries.h"
#include "core/functions.h"
#include "core/numbers.h"

namespace taldris::combat::WarAttackByUnit {
namespace {

using namespace Constants;

struct Payload {
    Warhead warhead;
    int casualtyLimit;
};

Payload payloadOf(WarOperation operation) {
    switch (operation) {
        case WarOperation::ChemicalMissiles:
            return {Warhead::Chemical, ChemicalWarHeadHitCivilians};
        case WarOperation::BiologicalMissiles:
            return {Warhead::Biological, BiologicalWarHeadHitCivilians};
        case WarOperation::NuclearMissiles:
            return {Warhead::Nuclear, NuclearWarHeadHitCivilians};
        case WarOperation::MissilesOnTroops:
            return {Warhead::Conventional, ExplosiveWarHeadHitTroops};
        // Conventional missiles come here, as does every operation without a case.
        default:
            return {Warhead::Conventional, ExplosiveWarHeadHitCivilians};
    }
}

Count stoppedByLasers(Count missiles, const Combatant& defender, RandomSource& random) {
    constexpr int energyForLasers = 2;
    if (defender.level(TechnologyId::Energy) < energyForLasers) return 0;
    // Integer division rounds down: 7 missiles at 30 percent give 210 / 100, so 2 are stopped.
    return missiles * Functions::generateNum(random, ChanceToLasersToInterceptMax, ChanceToLasersToInterceptMin) / 100;
}

// In the order of the draw that picks one.
constexpr std::array hackableTechnologies{
    TechnologyId::Troops,
    TechnologyId::APCs,
    TechnologyId::Tanks,
    TechnologyId::Robots,
    TechnologyId::AntiAir,
    TechnologyId::Artillery,
    TechnologyId::Jets,
    TechnologyId::Helicopters,
    TechnologyId::Ships,
    TechnologyId::Submarines,
    TechnologyId::AircraftCarriers,
    TechnologyId::ArmyUpkeep,
    TechnologyId::MilitaryIndustry,
};

Count hackingSkill(const Combatant& side) {
    return withBonus(side.level(TechnologyId::Education), bonusOf(side.general, {{10, {10, 13}}}));
}

// The larger the country, the more people a storm can reach.
int stormCasualtyLimit(int land) {
    struct Size {
        int upToLand;
        int casualties;
    };
    constexpr Size sizes[] = {{1000, 10'000},  {2000, 25'000},  {3000, 50'000},
                              {5000, 100'000}, {7500, 150'000}, {10'000, 200'000}};
    // The first row that is large enough wins, so the rows must ascend: a land of 2,500 passes
    // 1,000 and 2,000 and gets 50,000.
    for (const auto& [upToLand, casualties] : sizes) {
        if (land >= 1 && land <= upToLand) return casualties;
    }
    return MaxCiviliansLostWeatherControl;
}

}  // namespace

MissileResult BallisticMissilesLaunch(WarOperation operation, Count missiles, Combatant& defender,
                                      RandomSource& random) {
    constexpr Count mostCiviliansKilled = 2'000'000'000;
    const auto [warhead, casualtyLimit] = payloadOf(operation);

    MissileResult strike{warhead};
    strike.stoppedByLasers = stoppedByLasers(missiles, defender, random);
    strike.pastLasers = missiles - strike.stoppedByLasers;

    // The interceptors are spent, which is not the same as lost.
    Count& interceptors = defender.antiBallisticMissiles.count;
    // With 80 missiles past the lasers and 30 interceptors, 30 are used and 50 missiles hit. With
    // 100 interceptors, 80 are used, nothing hits, and the strike ends without a casualty draw.
    strike.interceptorsUsed = std::clamp<Count>(interceptors, 0, strike.pastLasers);
    interceptors -= strike.interceptorsUsed;
    strike.hits = strike.pastLasers - strike.interceptorsUsed;
    if (strike.hits == 0) return strike;

    strike.casualtyLimit = casualtyLimit;
    // One draw serves the whole strike: 50 hits at 200 each make 10,000, not 50 separate draws.
    const int perHit = drawUpTo(random, casualtyLimit);
    if (operation == WarOperation::MissilesOnTroops) {
        strike.success = defender.troops.destroy(strike.hits * perHit) > 0;
    } else {
        strike.civiliansPerHit = perHit;
        strike.success = defender.civilians.destroy(std::min(strike.hits * perHit, mostCiviliansKilled)) > 0;
    }
    return strike;
}

CyberResult CyberAttackTechnologies(const Combatant& attacker, Combatant& defender, RandomSource& random) {
    CyberResult attack;
    // Equal skills leave just the starting chance. As the draw runs from 1 to 100, a chance of 0
    // or less fails every time and one of 100 or more succeeds every time.
    attack.chance =
        (hackingSkill(attacker) - hackingSkill(defender)) * CyberAttacksCompare + CyberAttacksChancePrecentStart;
    if (drawUpTo(random, 100) > attack.chance) return attack;

    attack.technologyDraw = drawUpTo(random, std::ssize(hackableTechnologies));
    // The draw counts from 1, the array from 0.
    const TechnologyId technology = hackableTechnologies[attack.technologyDraw - 1];
    int& level = defender.level(technology);
    if (level < 2) return attack;  // the first level always stays

    // At level 4 the draw goes to 3 at most, which leaves level 1; `CyberAttacksMaxDamege` can
    // lower that limit further.
    attack.levels = drawUpTo(random, std::min(level - 1, CyberAttacksMaxDamege));
    level -= attack.levels;
    attack.type = industryType(technology);
    attack.success = true;
    return attack;
}

WeatherResult WeatherControlWeapon(Combatant& attacker, Combatant& defender, RandomSource& random) {
    constexpr Count mostPercentOfMoney = 5;

    WeatherResult storm;
    storm.civiliansDraw =
        Functions::generateNum(random, stormCasualtyLimit(defender.land), MinimumCiviliansLostWeatherControl);
    defender.civilians.destroy(storm.civiliansDraw);

    // Five times a hundredth of the money caps the damage at 5 percent: of 10,000, at most 500.
    const int damage = drawUpTo(random, mostPercentOfMoney * saturate(defender.money / 100));
    const double destroyed = std::min<double>(damage, defender.money);
    storm.moneyDestroyed = saturate(destroyed);
    defender.money -= destroyed;
    attacker.money -= WeatherControlCost;
    return storm;
}

}  // namespace taldris::combat::WarAttackByUnit
