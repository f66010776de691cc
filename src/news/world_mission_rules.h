#pragma once

#include <array>
#include <optional>

#include "core/code_of.h"
#include "core/constants.h"
#include "core/game_state.h"
#include "core/news_type.h"
#include "screens/base/message.h"

namespace taldris {

struct WorldMissionInfo {
    WorldMission id;
    int money;  // millions
    int civilians;
    int troops;

    constexpr Field<int> status() const { return missionStatuses[codeOf(id) - 1]; }  // 0 until it has succeeded
    constexpr Field<int> points() const { return missionSuccessRates[codeOf(id) - 1]; }
};

#define TALDRIS_MISSION(k)                                                                   \
    WorldMissionInfo {                                                                       \
        WorldMission{k}, Constants::missionCostMoney##k, Constants::missionCostCivilians##k, \
            Constants::missionCostTroops##k                                                  \
    }
inline constexpr std::array<WorldMissionInfo, worldMissionCount> worldMissions{
    TALDRIS_MISSION(1), TALDRIS_MISSION(2),  TALDRIS_MISSION(3),  TALDRIS_MISSION(4),
    TALDRIS_MISSION(5), TALDRIS_MISSION(6),  TALDRIS_MISSION(7),  TALDRIS_MISSION(8),
    TALDRIS_MISSION(9), TALDRIS_MISSION(10), TALDRIS_MISSION(11), TALDRIS_MISSION(12),
};
#undef TALDRIS_MISSION

bool canAffordMission(const GameState& country, const WorldMissionInfo& mission);

// Only one mission can be started in a run of the program, since nothing resets `missionSelected`.
std::optional<Message> findMissionRefusal(const GameState& game, const WorldMissionInfo& mission);

// Takes the costs, and adds the Science level to the mission's success points.
void chargeMission(GameState& country, const WorldMissionInfo& mission);

}  // namespace taldris
