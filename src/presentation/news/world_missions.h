#pragma once

#include <string>
#include <vector>

#include "core/news_type.h"
#include "core/technologies.h"

// The twelve world missions in words and pictures. `mission` is always one of the twelve.
namespace taldris::News {

std::string missionTitle(WorldMission mission);
std::string missionImage(WorldMission mission);

// The technology levels that a success brings: "+1 Science, +7 Education". Empty when it brings none.
std::string missionGainsText(WorldMission mission);

// The fixed amount that a success brings: "300 Turns". Empty when it brings none.
std::string missionGrantText(WorldMission mission);

// The same two as figures, for whoever grants them.
struct LevelGain {
    int levels;
    TechnologyId technology;
};
std::vector<LevelGain> missionGains(WorldMission mission);
int missionGrant(WorldMission mission);

// What a success will bring, a line for each reward.
std::string missionPromiseText(WorldMission mission);

std::string missionFailureText(WorldMission mission);

// The story of a success with its rewards. Only the ocean treasures show `reward`, in millions.
std::string missionSuccessText(WorldMission mission, int reward);

}  // namespace taldris::News
