/*
 * Decides how a spy mission ends and applies the result to both countries. resolveMission settles
 * a satellite by the target's blackout, a UAV by its odds against anti-air, and other missions
 * through SpyOP, which draws for luck first and for the size of the effect second. The outcome is
 * written into the game state, a report is taken from that state, and harmTarget and
 * settleWithSender work from the report. SpyOP itself changes nothing in the state. In the state,
 * names ending in X belong to the own country and those ending in Y to the target.
 */
#include "espionage/spy_outcome.h"

#include <algorithm>
#include <span>

#include "core/functions.h"
#include "core/numbers.h"
#include "core/technologies.h"
#include "war/target_rules.h"

namespace taldris::Spy {
namespace {

using Functions::generateNum;
using News::SpyEffect;
// What a mission achieves after a lucky draw; nothing when there was nothing to achieve, and it fails after all.
using Achieved = std::optional<SpyEffect>;

constexpr int percent = 100;
// Fewer troops do not desert, and fewer rebels all go home.
constexpr int smallestCrowd = 1001;

// What a mission can take levels from. The hit type is the position here, counted from 1.
constexpr std::array warheads{TechnologyId::NuclearWarHead, TechnologyId::BiologicalWarHead,
                              TechnologyId::ChemicalWarHead};
constexpr std::array industries{TechnologyId::Education,       TechnologyId::Agriculture, TechnologyId::Robotics,
                                TechnologyId::Space,           TechnologyId::Science,     TechnologyId::Urbanization,
                                TechnologyId::Factories,       TechnologyId::Search,      TechnologyId::Espionage,
                                TechnologyId::CounterEspionage};

// Requires a hitType from 1 to the size of the family, and a family whose ids findTechnology
// knows.
int targetLevel(const GameState& game, std::span<const TechnologyId> family, int hitType) {
    return game.*findTechnology(family[hitType - 1])->targetLevel;
}

Achieved sabotageWarhead(const GameState& game, RandomSource& random) {
    // Ten equally likely draws give nuclear 4 chances, biological 3 and chemical 3. A draw of 6
    // reads position 5 and so hits type 2.
    constexpr std::array hitTypeByDraw{1, 1, 1, 1, 2, 2, 2, 3, 3, 3};
    if (game.TechNuclearWarHeadY < 1 && game.TechBiologicalWarHeadY < 1 && game.TechChemicalWarHeadY < 1) return {};

    const int drawn = hitTypeByDraw[generateNum(random, hitTypeByDraw.size(), 1) - 1];
    const int levels = generateNum(random, Constants::MaxSpyTechHit, 1);
    // The drawn type is tried first, then the others in order, so a lucky draw is not wasted on a
    // warhead the target lacks. If type 3 is drawn and the target has only biological level 2,
    // types 3 and 1 are passed over and type 2 is hit; 3 drawn levels are then cut to 2.
    for (const int hitType : {drawn, 1, 2, 3}) {
        const int level = targetLevel(game, warheads, hitType);
        if (level >= 1) return SpyEffect{std::min(level, levels), hitType};
    }
    return {};
}

Achieved hackIndustry(const GameState& game, RandomSource& random) {
    const int hitType = generateNum(random, industries.size(), 1);
    const int levels = generateNum(random, Constants::MaxSpyTechHit, 1);
    const int level = targetLevel(game, industries, hitType);
    // harmTarget leaves an industry its last level, so at level 1 there is nothing to take and the
    // mission fails. At level 3 with 3 levels drawn, the effect says 3 while harmTarget takes 2.
    if (level < 2) return {};
    // The last level is reported with the others, although it stays.
    return SpyEffect{std::min(level, levels), hitType};
}

Achieved ifAny(std::int64_t amount) {
    // Turns a lucky draw into a failure when nothing could be taken.
    if (amount < 1) return {};
    return SpyEffect{saturate(amount)};
}

Achieved stealMoney(const GameState& game, RandomSource& random) {
    constexpr int pettyCash = 10;  // is taken whole
    if (game.TargetSafeBank != 0) return {};
    if (game.MoneyY <= pettyCash) return ifAny(saturate(game.MoneyY));
    // The most that can be stolen is MaxSpyStealMoney percent of the money: with 2000 there, 20
    // times that constant.
    return ifAny(generateNum(random, saturate(game.MoneyY / percent * Constants::MaxSpyStealMoney), 1));
}

Achieved causeDissension(const GameState& game, RandomSource& random) {
    const int share = generateNum(random, Constants::MaxSpyCauseDissension, 1);
    if (game.TroopsY < smallestCrowd) return {};
    // With 20000 troops and a share of 3 percent, 600 desert.
    return ifAny(game.TroopsY / percent * share);
}

Achieved supportRebels(const GameState& game, RandomSource& random) {
    constexpr int smallLand = 550;
    constexpr int fewest = 1000;
    constexpr int mostInASmallCountry = 2500;
    constexpr int most = 5000;
    // Land of 0 does not make a country small; then the number of civilians alone decides.
    const bool isSmall = (game.LandY >= 1 && game.LandY <= smallLand) || game.CiviliansY <= Constants::MaxSpyRebelsJoin;
    const int rebels = generateNum(random, isSmall ? mostInASmallCountry : most, fewest);
    // The new rebels come out of the civilians, so 1200 drawn against 800 civilians give 800.
    return SpyEffect{saturate(std::min<std::int64_t>(rebels, game.CiviliansY))};
}

Achieved infiltrateRebels(const GameState& game, RandomSource& random) {
    constexpr int leastShare = 5;
    const int share = generateNum(random, Constants::MaxSpyInfiltrateRebelsLeft, leastShare);
    // This mission works on the own country's rebels, hence RebelsX. Of 5000 rebels a share of 7
    // percent is 350, while 1000 or fewer are taken whole.
    return ifAny(game.RebelsX < smallestCrowd ? game.RebelsX : game.RebelsX / percent * share);
}

Achieved achieve(const GameState& game, SpyMission mission, RandomSource& random) {
    switch (mission) {
        case SpyMission::BombAirbase:
            if (game.JetsY < 1) return {};
            return SpyEffect{std::min(game.JetsY, generateNum(random, Constants::MaxSpyJetsHit, 1))};
        case SpyMission::SabotageTechnology:
            return sabotageWarhead(game, random);
        case SpyMission::DamageEconomy:
            if (game.TargetSafeBank != 0) return {};
            // The amount tells how much was lost; harmTarget empties the treasury without reading
            // it.
            return SpyEffect{saturate(game.MoneyY)};
        case SpyMission::StealMoney:
            return stealMoney(game, random);
        case SpyMission::CauseDissension:
            return causeDissension(game, random);
        case SpyMission::SabotageMissiles:
            if (game.BallisticMissilesY < 1) return {};
            return SpyEffect{generateNum(random, game.BallisticMissilesY, 1)};
        case SpyMission::AssassinateLeader:
            if (game.TargetUzbekGuards != 0) return {};
            return SpyEffect{game.TurnsY};
        case SpyMission::SupportRebels:
            return supportRebels(game, random);
        case SpyMission::InfiltrateRebels:
            return infiltrateRebels(game, random);
        case SpyMission::CyberAttack:
            return hackIndustry(game, random);
        default:
            // Missions without a case, such as gathering intelligence, framing a country or
            // rigging elections, need luck alone and succeed with an empty effect.
            return SpyEffect{};
    }
}

Outcome odds(const SpyMissionInfo& mission, int ownLevel, int opposingLevel) {
    // Widened before subtracting so that extreme levels cannot overflow.
    const std::int64_t lead = std::int64_t{ownLevel} - opposingLevel;
    const std::int64_t shift = std::abs(lead) * mission.ratePerLevel;
    // Equal levels are reported as a difference of 1, although the shift is then 0. The rate is
    // not limited to 0 to 100 here.
    return {.difference = lead == 0 ? 1 : saturate(std::abs(lead)),
            .shift = saturate(shift),
            .rate = saturate(mission.baseRate + (lead < 0 ? -shift : shift))};
}

bool isLucky(int rate, RandomSource& random) {
    // The draw runs from 1 to 100, so a rate of 30 wins 30 times in 100, one of 0 or less never
    // wins and one of 100 or more always does.
    return generateNum(random, percent, 1) <= rate;
}

int uavBonusOfGeneral(int general) {
    constexpr std::pair<int, int> bonuses[] = {{21, 3}, {22, 5}};
    for (const auto& [number, bonus] : bonuses) {
        if (number == general) return bonus;
    }
    return 0;
}

void flyUav(GameState& game, const SpyMissionInfo& mission, RandomSource& random) {
    const Outcome chance = odds(mission, game.TechUAVsX, game.TechAntiAirY);
    // A target without anti-air gives 100 whatever the technologies. The general's bonus is added
    // after the clamp, so it still helps when the odds have sunk to 0, and the stored rate can
    // reach 105.
    const int rate =
        (game.AntiAirY == 0 ? percent : std::clamp(chance.rate, 0, percent)) + uavBonusOfGeneral(game.GeneralsX);
    // The levels at the time of flight are kept for the report; settleWithSender reads the
    // anti-air one to decide whether the UAV is lost.
    game.TechUAVsXCheck = game.TechUAVsX;
    game.TechAntiAirYCheck = game.TechAntiAirY;
    game.CompareSpyTech = chance.difference;
    game.TechEspionageXSuccessRate = rate;
    // Under a blackout the mission fails without drawing a random number.
    game.SpyIndex = codeOf(game.TargetBlackOut != 1 && isLucky(rate, random) ? mission.success : mission.failure());
}

// The one mission at home takes the own country for its target.
void copyOwnCountryToTarget(GameState& game) {
    aimAtOwnCountry(game);
    game.targetCountryFrame = 0;
    game.LeaderNameF = game.CountryNameF = "x";
    game.LeaderTitleF = 1;

// Pastes the two suffixes onto a name: COPY(Troops) becomes game.TroopsY = game.TroopsX. A listed
// field must therefore exist under both.
#define COPY(name) game.name##Y = game.name##X
    COPY(LeaderName), COPY(LeaderTitle), COPY(CountryName);
    COPY(Turns), COPY(Land), COPY(Money), COPY(Civilians), COPY(Rebels), COPY(Reserves), COPY(Troops);
    COPY(Tanks), COPY(AntiAir), COPY(Artillery), COPY(Jets), COPY(Helicopters), COPY(Ships), COPY(Submarines);
    COPY(BallisticMissiles), COPY(AntiBallisticMissiles);
    COPY(TechEducation), COPY(TechScience), COPY(TechArmyUpkeep), COPY(TechWelfare), COPY(TechMilitaryIndustry);
    COPY(TechNuclearWarHead), COPY(TechBiologicalWarHead), COPY(TechChemicalWarHead);
    COPY(TechTroops), COPY(TechTanks), COPY(TechAntiAir), COPY(TechArtillery), COPY(TechJets), COPY(TechHelicopters);
    COPY(TechShips), COPY(TechSubmarines), COPY(TechEspionage), COPY(TechCounterEspionage);
#undef COPY
}

void sendAgents(GameState& game, const SpyMissionInfo& mission, RandomSource& random) {
    // Must come before SpyOP, which reads the target's counter-espionage for the odds.
    if (mission.id == SpyMission::InfiltrateRebels) copyOwnCountryToTarget(game);
    const Outcome outcome = SpyOP(game, mission, random);
    game.attackerID = game.PlayerIDX;
    game.defenderID = game.targetSelection;
    // For agents this field holds only the shift caused by the technologies, and the full rate
    // goes to DataHolder1. flyUav stores the full rate here instead.
    game.TechEspionageXSuccessRate = outcome.shift;
    game.CompareSpyTech = outcome.difference;
    game.DataHolder1 = outcome.rate;
    game.DataHolder2 = outcome.effect.amount;
    game.SpyIndex = codeOf(outcome.result);
    game.spyHitTechType = outcome.effect.hitType;
}

// Gives how much was there to take.
template <typename Count>
Count take(Count& count, int amount, int mustStay = 0) {
    // Never takes more than stands above mustStay: a count of 3 with an amount of 5 and 1 to stay
    // loses 2. At or below mustStay it takes nothing and returns 0.
    const auto taken = saturate<Count>(std::min<std::int64_t>(amount, saturatingSubtract(count, mustStay)));
    if (taken < 1) return 0;
    count -= taken;
    return taken;
}

}  // namespace

Outcome SpyOP(const GameState& game, const SpyMissionInfo& mission, RandomSource& random) {
    Outcome outcome = odds(mission, game.TechEspionageX, game.TechCounterEspionageY);
    // A country's counter-espionage does not hinder its own agents.
    if (mission.id == SpyMission::InfiltrateRebels) outcome.rate = std::max(outcome.rate, mission.baseRate);

    // The effect is drawn only after luck has held. An unlucky draw and a lucky one with nothing
    // to achieve both end as the same failure with an empty effect.
    const Achieved achieved = isLucky(outcome.rate, random) ? achieve(game, mission.id, random) : std::nullopt;
    outcome.result = achieved ? mission.success : mission.failure();
    outcome.effect = achieved.value_or(SpyEffect{});
    return outcome;
}

void harmTarget(GameState& state, CountrySide side, const SpyReport& report) {
    // Lets one report be applied to a state in which the harmed country is the own one or the
    // target. Both fields of a pair must have the same type.
    const auto ofTarget = [side]<typename T>(T& own, T& target) -> T& {
        return side == CountrySide::Own ? own : target;
    };
    const int amount = report.effect().amount;
    const auto takeLevels = [&](std::span<const TechnologyId> family, int mustStay) {
        const int hitType = report.effect().hitType;
        // A report without a valid position changes nothing; the check also keeps the index below
        // inside the family.
        if (hitType < 1 || hitType > std::ssize(family)) return;
        const TechnologyInfo& technology = *findTechnology(family[hitType - 1]);
        take(ofTarget(state.*technology.level, state.*technology.targetLevel), amount, mustStay);
    };
    double& money = ofTarget(state.MoneyX, state.MoneyY);

    switch (report.result()) {
        case SpyResult::AirbaseBombed:
            take(ofTarget(state.JetsX, state.JetsY), amount);
            break;
        case SpyResult::TechnologySabotaged:
            takeLevels(warheads, 0);
            break;
        case SpyResult::EconomyDamaged:
            money = 0;
            break;
        case SpyResult::MoneyStolen:
            // The treasury may hold less than the reported amount, so it stops at 0.
            money = std::max(0.0, money - amount);
            break;
        case SpyResult::DissensionCaused:
            take(ofTarget(state.TroopsX, state.TroopsY), amount);
            break;
        case SpyResult::MissilesSabotaged:
            take(ofTarget(state.BallisticMissilesX, state.BallisticMissilesY), amount);
            break;
        case SpyResult::RebelsSupported:
            // take returns what really left the civilians, so just as many join the rebels: an
            // amount of 500 with 300 civilians moves 300.
            addTo(ofTarget(state.RebelsX, state.RebelsY), take(ofTarget(state.CiviliansX, state.CiviliansY), amount));
            break;
        case SpyResult::IndustryHacked:
            takeLevels(industries, 1);
            break;
        default:
            // Failures have no case and do no harm. Infiltrated rebels are handled in
            // settleWithSender, since they belong to the sender.
            break;
    }
}

void settleWithSender(GameState& sender, const SpyMissionInfo& mission, const SpyReport& report) {
    const int amount = report.effect().amount;
    if (report.result() == SpyResult::MoneyStolen) sender.MoneyX += amount;
    // Rebels who leave become civilians again, in the number that take really removed.
    if (report.result() == SpyResult::RebelsInfiltrated) addTo(sender.CiviliansX, take(sender.RebelsX, amount));
    // Outside a blackout only anti-air makes a UAV fail, and with any technology it shoots the UAV down.
    if (report.result() == SpyResult::UavFailed && report.TargetBlackOut != 1 && report.TechAntiAirYCheck > 0) {
        take(sender.UAVsX, 1);
    }
    // The price is due whether the mission succeeded or failed, and comes off after any stolen
    // money has been added.
    sender.MoneyX -= mission.price;
}

void resolveMission(GameState& game, const SpyMissionInfo& mission, RandomSource& random) {
    if (mission.id == SpyMission::Satellite) {
        game.SpyIndex = codeOf(game.TargetBlackOut == 1 ? mission.failure() : mission.success);
    } else if (mission.id == SpyMission::Uav) {
        flyUav(game, mission, random);
    } else {
        sendAgents(game, mission, random);
    }
    // Has to follow the branches above, since they write the SpyIndex and the effect that the
    // report is built from.
    const SpyReport report = latestSpyReport(game);
    harmTarget(game, CountrySide::Target, report);
    settleWithSender(game, mission, report);
}

}  // namespace taldris::Spy
