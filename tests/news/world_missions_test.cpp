/*
 * Checks the rules for starting a world mission, first on a bare game state and then through the
 * missions screen. On the screen a start charges the costs, raises the chance, draws and posts the
 * outcome, and the tests fix that order by choosing the draw, the stock and the clock beforehand.
 */
#include <gmock/gmock.h>

#include "news/world_mission_rules.h"
#include "support/test_game.h"

namespace taldris {
namespace {

using testing::IsSupersetOf;
using testing::Pair;

TEST(WorldMissions, TheChecksRunCooldownThenCostsThenAlreadyStarted) {
    const struct {
        int cooldown, money, troops, started;
        std::optional<Message> refusal;
    } cases[] = {{0, 50, 1000, 0, std::nullopt},
                 {1, 49, 1000, 0, Message::WorldMissionCooldown},
                 {0, 49, 1000, 3, Message::CannotAffordWorldMission},
                 {0, 50, 999, 0, Message::CannotAffordWorldMission},
                 {0, 50, 1000, 3, Message::WorldMissionCooldown}};
    // The cases sit on this mission's cost of 50 money and 1,000 troops or one below, so an amount
    // equal to the cost is enough. Where two reasons apply at once, the expected message shows
    // which check runs first.
    const WorldMissionInfo& moon = worldMissions[1];
    for (const auto& [cooldown, money, troops, started, refusal] : cases) {
        GameState game;
        game.coolDownType26 = cooldown;
        game.MoneyX = money;
        game.CiviliansX = 1000;
        game.TroopsX = troops;
        game.missionSelected = started;
        EXPECT_EQ(findMissionRefusal(game, moon), refusal);
    }
}

TEST(WorldMissions, AStartChargesAndRaisesThePointsBeforeTheDrawAndOnlyASuccessReloads) {
    // The chance starts at 0 and TechScienceX adds 7, so a draw of 7 succeeds only if the points
    // are raised before it; 8 fails.
    for (const auto& [draw, code, reloads] : {std::tuple{7, "200002", 1}, {8, "100002", 0}}) {
        test::TestGame play;
        play.game.MoneyX = 80;
        play.game.CiviliansX = play.game.TroopsX = 1500;
        play.game.TechScienceX = 7;
        play.show(ScreenId::showGameWorldMissions);
        play.device.random.draws = {draw};
        play.press("rows/2/missionStart");

        EXPECT_EQ(play.game.MoneyX, 30);
        // Both start at 1,500 and pay 1,000, which leaves 500 each.
        EXPECT_EQ(play.game.CiviliansX + play.game.TroopsX, 1000);
        EXPECT_EQ(play.read("rows/2/missionChanceTxt"), "7/20,000,000");
        EXPECT_FALSE(play.isEnabled("rows/1/missionStart"));
        EXPECT_THAT(play.device.http.last("leader_activate_cooldown").form,
                    IsSupersetOf({Pair("coolDownType", "26"), Pair("dataSent1", "2"), Pair("dataSent2", code)}));

        play.answer("leader_activate_cooldown", 1);
        EXPECT_TRUE(play.isOn(ScreenId::popMessageSent));
        EXPECT_EQ(std::ssize(play.device.http.posts), 1 + reloads);
    }
}

TEST(WorldMissions, ACostHasItsMoneyLineAndAFurtherLineForEachOtherCost) {
    test::TestGame play;
    play.show(ScreenId::showGameWorldMissions);
    EXPECT_EQ(play.read("rows/1/missionCostTxt"), " $50\r\n");
    EXPECT_EQ(play.read("rows/2/missionCostTxt"), " $50\r\n1,000 Civilians\r\n1,000 Troops");
    // The troops line ends without a break, so a mission that costs no troops ends with the break
    // after its civilians.
    EXPECT_EQ(play.read("rows/4/missionCostTxt"), " $25\r\n1,000 Civilians\r\n");
    EXPECT_EQ(play.read("rows/5/missionCostTxt"), " $25\r\n1,000 Troops");

    play.device.reader.on = true;
    play.show(ScreenId::showGameWorldMissions);
    EXPECT_EQ(play.read("rows/5/missionCostTxt"), "Cost  $25\r\n1,000 Troops");
}

TEST(WorldMissions, AStartIsDrawnOnTheNextFrameWithTheCooldownOfThatFrame) {
    test::TestGame play;
    play.game.MoneyX = 80;
    play.show(ScreenId::showGameWorldMissions);
    EXPECT_TRUE(play.widget<Button>("rows/1/missionStart").click());
    EXPECT_EQ(play.read("rows/1/missionStart"), "Select");
    // The clock moves 1 hour 15 minutes between the click and the frame. Of a cooldown of 12 hours
    // that leaves the 10 hours 45 minutes expected below.
    play.device.clock.now += 3600 + 15 * 60;
    play.runFrames(1);
    EXPECT_EQ(play.read("rows/1/missionStart"), "Active");
    EXPECT_THAT(play.read("subTitle"), testing::EndsWith("Time Left: Hours: 10 + Minutes: 45"));
}

}  // namespace
}  // namespace taldris
