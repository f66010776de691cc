/*
 * Tells from a player's state whether an achievement can be claimed, has been claimed or is
 * locked. A constant table pairs each achievement with its flag in the state, its reward and its
 * condition. `stateOf` reads the flag through the table and asks `isEarned` only while the flag is
 * 0.
 */
#pragma once

#include <array>

#include "core/constants.h"
#include "core/game_state.h"

namespace taldris {

struct AchievementInfo {
    int number;
    Field<int> claimed;
    int reward;      // in tokens
    int landNeeded;  // 0 for the one that asks for a place in the Hall of Fame
};

// In order of number without gaps: number n is at index n - 1, and the achievements screen finds
// its rows that way.
inline constexpr std::array<AchievementInfo, 7> achievementInfos{{
    {1, &GameState::achievement1, Constants::AchievementReward1, Constants::AchievementLandNeed1},
    {2, &GameState::achievement2, Constants::AchievementReward2, Constants::AchievementLandNeed2},
    {3, &GameState::achievement3, Constants::AchievementReward3, Constants::AchievementLandNeed3},
    {4, &GameState::achievement4, Constants::AchievementReward4, Constants::AchievementLandNeed4},
    {5, &GameState::achievement5, Constants::AchievementReward5, Constants::AchievementLandNeed5},
    {6, &GameState::achievement6, Constants::AchievementReward6, Constants::AchievementLandNeed6},
    {7, &GameState::achievement7, Constants::AchievementReward7, 0},
}};

constexpr bool isEarned(const GameState& player, const AchievementInfo& achievement) {
    return achievement.landNeeded > 0 ? player.LandX >= achievement.landNeeded : player.enterToHallOfFame == 1;
}

// The achievements screen picks its looks by this order, so a change here needs the same change in
// `stateLooks`.
enum class AchievementState { Claimable, Claimed, Locked };

// The flag comes before the condition: with a flag of 1 the achievement stays `Claimed` even if
// the land has since fallen below the need.
constexpr AchievementState stateOf(const GameState& player, const AchievementInfo& achievement) {
    const int flag = player.*achievement.claimed;
    if (flag == 0 && isEarned(player, achievement)) return AchievementState::Claimable;
    return flag == 1 ? AchievementState::Claimed : AchievementState::Locked;
}

// Null when no achievement has that number.
constexpr const AchievementInfo* findAchievement(int number) {
    for (const AchievementInfo& achievement : achievementInfos) {
        if (achievement.number == number) return &achievement;
    }
    return nullptr;
}

}  // namespace taldris
