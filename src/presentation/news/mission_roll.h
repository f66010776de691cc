#pragma once

#include "core/news_type.h"

namespace taldris {
class RandomSource;
struct GameState;
}  // namespace taldris

namespace taldris::News {

// What the ocean treasures can be worth, in millions.
inline constexpr int smallestTreasure = 1'000;
inline constexpr int largestTreasure = 1'000'000;

struct MissionResult {
    NewsType code;
    int reward = 0;  // millions; only the ocean treasures bring any

    bool operator==(const MissionResult&) const = default;
};

// The success points at which the mission cannot fail; 0 for a number that is no mission.
int pointsForCertainSuccess(WorldMission mission);

// Rolls `missionSelected` against its success points and marks it as done if it succeeds. It neither charges the costs
// nor grants the rewards.
MissionResult getMissionResults(GameState& game, RandomSource& random);

}  // namespace taldris::News
