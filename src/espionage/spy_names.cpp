/*
 * Turns missions and results into the names, sprites and sentences that the player reads. Most
 * answers come from a row of spyMissions. Missions without a row are tested before the lookup, and
 * what is still not found gets a fallback: an empty name for a result, the no_mission text for a
 * mission, and generalSprite for a picture.
 */
#include "espionage/spy_names.h"

#include "espionage/spy_missions.h"
#include "presentation/wording.h"

namespace taldris::Spy {
namespace {

constexpr std::string_view generalSprite = "spyicon";

}  // namespace

std::string CheckSpyType(SpyResult result) {
    if (isCommandoResult(result)) return spyMissionType(SpyMission::CommandoAttack);
    const SpyMissionInfo* mission = findSpyMission(result);
    if (!mission) return {};
    // A satellite's result is worded with its own key, while spyMissionType and the mission menu
    // use the name in the row.
    return text(mission->id == SpyMission::Satellite ? Key::launch_satellite : mission->name);
}

std::string_view CheckSpyImage(SpyResult result) {
    if (isCommandoResult(result)) return "war_commando_attack";
    const SpyMissionInfo* mission = findSpyMission(result);
    return mission ? mission->sprite : generalSprite;
}

std::string spyMissionType(SpyMission selectedMission) {
    if (selectedMission == SpyMission::CommandoAttack) return text(Key::GAMEDETX519);
    const SpyMissionInfo* mission = findSpyMission(selectedMission);
    return text(mission ? mission->name : Key::no_mission);
}

std::string_view CheckSpyMissionImage(SpyMission selectedMission) {
    // This mission has no row in spyMissions, so without this line it would get generalSprite.
    if (selectedMission == SpyMission::EncourageRevolution) return "icon_encourage_revolution";
    const SpyMissionInfo* mission = findSpyMission(selectedMission);
    return mission ? mission->sprite : generalSprite;
}

std::string withProtection(std::string detail, const SpyReport& report) {
    struct Defense {
        SpyResult against;
        // Points to the report's field that holds 1 if the protection stood.
        int SpyReport::*wasActive;
        Key name;
    };
    constexpr Defense defenses[] = {
        {SpyResult::EconomyDamageFailed, &SpyReport::TargetSafeBank, Key::multiplayer78},
        {SpyResult::MoneyTheftFailed, &SpyReport::TargetSafeBank, Key::multiplayer78},
        {SpyResult::AssassinationFailed, &SpyReport::TargetUzbekGuards, Key::multiplayer76},
        {SpyResult::SatelliteFailed, &SpyReport::TargetBlackOut, Key::multiplayer68},
    };
    // Both the result and the field must match. A failed money theft with TargetSafeBank at 1 gets
    // the extra line; with 0 it was plain bad luck and the detail returns unchanged. No result
    // stands in two rows, so at most one line is added.
    for (const auto& [against, wasActive, name] : defenses) {
        if (report.result() == against && report.*wasActive == 1)
            return lines(detail, phrase(Key::phrase_protection_active, name, Key::protection_state_active));
    }
    return detail;
}

std::string sendCommandoText() {
    return phrase(Key::phrase_send_commando, Key::send, Key::GAMEDETX519);
}

std::string commandoHeadline(const GameState& game, SpyResult result) {
    // Any result other than CommandoSucceeded is worded as a shipment that got past.
    const bool seized = result == SpyResult::CommandoSucceeded;
    const std::string sender = withDashedNumber(Key::phrase_numbered_country, game.SenderCountryName, game.SenderID);
    const std::string receiver =
        withDashedNumber(Key::phrase_numbered_country, game.ReceiverCountryName, game.ReceiverID);
    return phrase(seized ? Key::phrase_commando_seized : Key::phrase_commando_passed, Key::multiplayer378, sender,
                  Key::multiplayer379, receiver, seized ? Key::multiplayer381 : Key::multiplayer380);
}

}  // namespace taldris::Spy
