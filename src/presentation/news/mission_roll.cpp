/*
 * Decides by a random draw whether the selected world mission succeeds, and records a success in
 * the game state. The mission's number, counted from 1, picks matching entries in the lists of
 * needed points, success points and statuses. The outcome goes back as a news code with a reward.
 */
#include "presentation/news/mission_roll.h"

#include <array>

#include "core/code_of.h"
#include "core/constants.h"
#include "core/functions.h"
#include "core/game_state.h"

namespace taldris::News {
namespace {

constexpr std::array<int, worldMissionCount> certainSuccess{
    Constants::missionSuccessRate1,  Constants::missionSuccessRate2,  Constants::missionSuccessRate3,
    Constants::missionSuccessRate4,  Constants::missionSuccessRate5,  Constants::missionSuccessRate6,
    Constants::missionSuccessRate7,  Constants::missionSuccessRate8,  Constants::missionSuccessRate9,
    Constants::missionSuccessRate10, Constants::missionSuccessRate11, Constants::missionSuccessRate12,
};

bool exists(WorldMission mission) {
    return codeOf(mission) >= 1 && codeOf(mission) <= worldMissionCount;
}

}  // namespace

int pointsForCertainSuccess(WorldMission mission) {
    return exists(mission) ? certainSuccess[codeOf(mission) - 1] : 0;
}

MissionResult getMissionResults(GameState& game, RandomSource& random) {
    const WorldMission mission{game.missionSelected};
    const MissionResult failure{missionResultCode(mission, false)};
    // Leaves before an index is formed, since mission 0 would read at -1. Nothing is drawn or
    // changed.
    if (!exists(mission)) return failure;

    const int index = game.missionSelected - 1;
    // The draw starts at 1, so 0 points cannot succeed. If 100 points made success certain, 40
    // would succeed on draws up to 40.
    if (game.*missionSuccessRates[index] < Functions::generateNum(random, certainSuccess[index], 1)) return failure;

    game.*missionStatuses[index] = 1;
    const bool treasure = mission == WorldMission::OceanTreasures;
    return {missionResultCode(mission, true),
            treasure ? Functions::generateNum(random, largestTreasure, smallestTreasure) : 0};
}

}  // namespace taldris::News
