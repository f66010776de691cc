/*
 * Holds the table of spy missions, with their prices, odds, results, unlocking options, cooldowns
 * and turns, and the lookups that search it by mission or by result. The lookups return pointers
 * into the table itself, which stay valid for the whole run, or null. Commando attacks and
 * encouraged revolutions have no row, so callers handle those before they search. The result of a
 * failure is not stored but derived from the success code, which ties the table to the numbering
 * of SpyResult.
 */
#pragma once

#include <array>
#include <string_view>

#include "core/code_of.h"
#include "core/cooldowns.h"
#include "core/spy_codes.h"
#include "presentation/key.h"

namespace taldris {

// A mission that the spy center can send.
struct SpyMissionInfo {
    SpyMission id;
    Key name;
    std::string_view sprite;
    int price;                    // in millions
    int baseRate;                 // its chance in percent between equal technologies
    // With a baseRate of 50 and 4 per level, a lead of 3 levels gives 62 percent and a lag of 3
    // gives 38.
    int ratePerLevel;             // what each level of difference adds or takes
    SpyResult success;            // its failure is the next code
    Field<int> option = nullptr;  // the token option that unlocks it, if it needs one
    // Rows are filled by position, so a row that sets its own cooldown or turns must also write
    // out the option before them, as nullptr if it needs none.
    CooldownSlot cooldown = CooldownSlot::SpyMission;
    int turns = Constants::SpyMissionNeedTurns;

    // Relies on SpyResult numbering a failure directly after its success: a success coded 7 fails
    // as 8. A code inserted between the two would make a failed mission report something else.
    constexpr SpyResult failure() const { return SpyResult{codeOf(success) + 1}; }
};

// clang-format off
inline constexpr auto spyMissions = [] {
    using namespace Constants;
    using M = SpyMission;
    using R = SpyResult;
    // No luck is drawn for the satellite: resolveMission looks at the target's blackout alone, and
    // this rate plays no part there.
    constexpr int certain = 100;
    constexpr int uavRatePerLevel = 10;
    // The length follows from the rows, so a new mission needs no count changed. The order of the
    // rows is also the order of the options in the mission menu.
    return std::to_array<SpyMissionInfo>({
        {M::MilitaryIntelligence, Key::spy_mission1, "spy1", SpyCostMilitaryIntelligence,
         SpyPrecentMilitaryIntelligence, SpyCompareEspionage, R::MilitaryIntelligenceGathered},
        {M::EconomicIntelligence, Key::spy_mission2, "spy2", SpyCostEconomicIntelligence,
         SpyPrecentEconomicIntelligence, SpyCompareEspionage, R::EconomicIntelligenceGathered},
        {M::TechnologyIntelligence, Key::spy_mission3, "spy3", SpyCostTechIntelligence,
         SpyPrecentTechIntelligence, SpyCompareEspionage, R::TechnologyIntelligenceGathered},
        {M::BombAirbase, Key::spy_mission4, "spy4", SpyCostBombAirbase,
         SpyPrecentBombAirbase, SpyCompareMissions, R::AirbaseBombed, &GameState::spyOption1},
        {M::SabotageTechnology, Key::spy_mission5, "spy5", SpyCostSabotageTechnology,
         SpyPrecentSabotageTechnology, SpyCompareMissions, R::TechnologySabotaged, &GameState::spyOption2},
        {M::DamageEconomy, Key::spy_mission6, "spy6", SpyCostDamageEconomy,
         SpyPrecentDamageEconomy, SpyCompareMissions, R::EconomyDamaged, &GameState::spyOption3},
        {M::StealMoney, Key::spy_mission7, "spy_steal_money", SpyCostStealMoney,
         SpyPrecentStealMoney, SpyCompareMissions, R::MoneyStolen, &GameState::spyOption7},
        {M::CauseDissension, Key::spy_mission8, "spy_cause_dissension", SpyCostCauseDissension,
         SpyPrecentCauseDissension, SpyCompareMissions, R::DissensionCaused, &GameState::spyOption8},
        {M::FrameCountry, Key::GAMEDETX528, "spy_frame_other_country", SpyCostFrameOtherCountry,
         SpyPrecentFrameOtherCountry, SpyCompareAssasinate, R::CountryFramed, &GameState::spyOption9},
        {M::SabotageMissiles, Key::spy_mission10, "spy10", SpyCostSabotageMissiles,
         SpyPrecentSabotageMissiles, SpyCompareMissions, R::MissilesSabotaged, &GameState::spyOption4},
        {M::AssassinateLeader, Key::spy_mission11, "spy11", SpyCostAssassinateLeader,
         SpyPrecentAssassinateLeader, SpyCompareAssasinate, R::LeaderAssassinated, &GameState::spyOption6},
        {M::SupportRebels, Key::GAMEDETX194, "spy13", SpyCostSupportRebels,
         SpyPrecentSupportRebels, SpyCompareMissions, R::RebelsSupported, &GameState::spyOption5},
        {M::Satellite, Key::GAMEDETX673, "spy_satellite", SpyCostSatellite,
         certain, 0, R::SatelliteSucceeded, nullptr, CooldownSlot::Satellite, SatelliteNeedTurns},
        {M::Uav, Key::GAMEDETX674, "spy_uav", SpyCostUAV,
         SpyPrecentUAVIntelligence, uavRatePerLevel, R::UavSucceeded, nullptr, CooldownSlot::UAV, UAVNeedTurns},
        {M::RigElections, Key::GAMEDETX881, "spy_rig_elections", SpyCostRigElections,
         SpyPrecentRigElections, SpyCompareAssasinate, R::ElectionsRigged, &GameState::extraOption1},
        {M::InfiltrateRebels, Key::GAMEDETX889, "spy_infiltrate_rebels", SpyCostInfiltrateRebels,
         SpyPrecentInfiltrateRebels + SpyInfiltrateRebelsBonus, SpyCompareMissions, R::RebelsInfiltrated,
         &GameState::extraOption2},
        {M::CyberAttack, Key::new_update11, "spy_cyber_attack", SpyCostCyberAttackIndustrial,
         SpyPrecentCyberAttackIndustrial, SpyCompareMissions, R::IndustryHacked},
    });
}();
// clang-format on

// Null for a number that is no mission.
constexpr const SpyMissionInfo* findSpyMission(SpyMission id) {
    // The first match wins, so an id may stand in one row only.
    for (const SpyMissionInfo& mission : spyMissions) {
        if (mission.id == id) return &mission;
    }
    return nullptr;
}

// The mission that can end so; null for any other code.
constexpr const SpyMissionInfo* findSpyMission(SpyResult result) {
    for (const SpyMissionInfo& mission : spyMissions) {
        // Both endings lead back to the same row, so callers that need to know which one it was
        // must compare the code with success or failure() themselves.
        if (mission.success == result || mission.failure() == result) return &mission;
    }
    return nullptr;
}

// Whether the mission does its target harm, rather than gather intelligence on it or calm the own country's rebels:
// its order is then harmful, as an attack's is.
constexpr bool harmsTarget(SpyMission id) {
    using enum SpyMission;
    // Whatever is not listed counts as harmful, commando attacks and unknown numbers included. A
    // new mission that merely gathers intelligence must therefore be added here, while None is
    // listed so that having no mission selected does not count as harm.
    constexpr std::array harmless{None, MilitaryIntelligence, EconomicIntelligence, TechnologyIntelligence, Satellite,
                                  Uav,  InfiltrateRebels};
    for (const SpyMission mission : harmless) {
        if (mission == id) return false;
    }
    return true;
}

// No row of spyMissions names these two codes, so ask this before looking a result up in the
// table.
constexpr bool isCommandoResult(SpyResult result) {
    return result == SpyResult::CommandoFailed || result == SpyResult::CommandoSucceeded;
}

}  // namespace taldris
