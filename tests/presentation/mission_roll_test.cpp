/*
 * Rolls missions against a scripted random source and compares the returned code, the reward and
 * the bounds asked for. The fixture's roll loads the draws, clears the recorded bounds and runs
 * the mission. The game state is kept between rolls, so successes pile up within a test.
 */
#include "presentation/news/mission_roll.h"

#include <gmock/gmock.h>

#include "core/game_state.h"
#include "support/scripted_services.h"

namespace taldris::News {
namespace {

using testing::ElementsAre;
using testing::Pair;

struct MissionRoll : testing::Test {
    MissionResult roll(int mission, std::deque<std::int64_t> draws) {
        game.missionSelected = mission;
        random.draws = std::move(draws);
        random.bounds.clear();
        return getMissionResults(game, random);
    }

    int missionsDone() const {
        return static_cast<int>(std::ranges::count_if(missionStatuses, [&](auto status) { return game.*status != 0; }));
    }

    GameState game;
    test::ScriptedRandom random;
};

TEST_F(MissionRoll, EachMissionDrawsUpToItsOwnBoundAndATieSucceeds) {
    const int bounds[]{750'000,   20'000'000, 100'000'000, 100'000'000, 100'000'000, 1'500'000,
                       1'000'000, 500'000,    100'000,     10'000'000,  50'000'000,  25'000'000};
    for (int mission = 1; mission <= 12; ++mission) {
        SCOPED_TRACE(mission);
        game.*missionSuccessRates[mission - 1] = 40 + mission;

        // Mission 3 has a rate of 43: a draw of 44 fails with code 100003, and a draw of 43
        // succeeds with 200003.
        EXPECT_EQ(roll(mission, {41 + mission}), MissionResult{NewsType{100000 + mission}});
        EXPECT_THAT(random.bounds, ElementsAre(Pair(1, bounds[mission - 1])));
        // Each earlier pass ended in a success, so a failure must leave the count at mission - 1.
        EXPECT_EQ(missionsDone(), mission - 1);

        EXPECT_EQ(roll(mission, {40 + mission}).code, NewsType{200000 + mission});
        EXPECT_EQ(game.*missionStatuses[mission - 1], 1);
    }
}

TEST_F(MissionRoll, OnlyTheOceanTreasuresDrawAReward) {
    game.missionSuccessRate8 = game.missionSuccessRate9 = 1;

    // The first draw, 1, meets the rate of 1; the second becomes the reward.
    EXPECT_EQ(roll(9, {1, 250'000}), (MissionResult{NewsType{200009}, 250'000}));
    EXPECT_THAT(random.bounds, ElementsAre(Pair(1, 100'000), Pair(1'000, 1'000'000)));

    EXPECT_EQ(roll(8, {1}), MissionResult{NewsType{200008}});
    EXPECT_EQ(random.bounds.size(), 1U);
}

TEST_F(MissionRoll, ANumberThatIsNoMissionFails) {
    // The numbers on either side of 1 to 12 get a failure code too, and mark no mission as done.
    EXPECT_EQ(roll(0, {}), MissionResult{NewsType{100000}});
    EXPECT_EQ(roll(13, {}), MissionResult{NewsType{100013}});
    EXPECT_EQ(missionsDone(), 0);
}

}  // namespace
}  // namespace taldris::News
