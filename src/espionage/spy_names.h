#pragma once

#include <string>
#include <string_view>

#include "core/spy_codes.h"

// The names and pictures of spy missions and of their results.
namespace taldris::Spy {

// The name is empty for a code that no mission ends in.
std::string CheckSpyType(SpyResult result);
std::string_view CheckSpyImage(SpyResult result);

// For anything but a mission, the name asks the player to choose one.
std::string spyMissionType(SpyMission selectedMission);
std::string_view CheckSpyMissionImage(SpyMission selectedMission);

}  // namespace taldris::Spy
