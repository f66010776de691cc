#pragma once

#include <string>
#include <string_view>

#include "espionage/spy_report.h"

// The names and pictures of spy missions and of their results.
namespace taldris::Spy {

// The name is empty for a code that no mission ends in.
std::string CheckSpyType(SpyResult result);
std::string_view CheckSpyImage(SpyResult result);

// For anything but a mission, the name asks the player to choose one.
std::string spyMissionType(SpyMission selectedMission);
std::string_view CheckSpyMissionImage(SpyMission selectedMission);

// A detail line, and below it the target's protection if one stood against the mission that failed.
std::string withProtection(std::string detail, const SpyReport& report);

// The button that sends commandos after a shipment that a UAV has seen: "Send Commando Attack".
std::string sendCommandoText();

// The headline of a commando attack's report, seized or got past: "The shipment from Calavria - 16 to Mbelani - 17 was
// seized by your commandos."
std::string commandoHeadline(const GameState& game, SpyResult result);

}  // namespace taldris::Spy
