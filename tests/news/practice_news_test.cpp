/*
 * Posts the news and mission scripts to a practice world and compares its answers with its
 * database and the player's country. Each test gets a world of its own that one player has joined.
 * The clock belongs to the services under that world, so a test can move it past a cooldown.
 */
#include <gtest/gtest.h>

#include "combat/war_result.h"
#include "support/practice_world.h"

namespace taldris {
namespace {

using server::Json;

struct PracticeNews : testing::Test {
    // Number 0 with an empty name asks for the unfiltered list; setting either one narrows it.
    static Form search(int number, const std::string& name = "") {
        return {{"selectedPlayerID", std::to_string(number)}, {"selectedCountryName", name}, {"cPage", "1"}};
    }

    // Returns the code of the answer, which is 1 when the start is accepted. The code sent ends in
    // the mission's number: 200'002 reports a success of mission 2 and 100'002 a failure.
    int postMission(int mission, int code, int reward = 0) {
        return practice.codeOf("leader_activate_cooldown", {{"coolDownType", "26"},
                                                            {"dataSent1", std::to_string(mission)},
                                                            {"dataSent2", std::to_string(code)},
                                                            {"dataSent3", std::to_string(reward)}});
    }

    // The order of these members matters: practice is built on services, and player comes from
    // joining practice.
    test::ScriptedServices services;
    test::PracticeWorld practice{services};
    const int player = practice.join();
};

TEST_F(PracticeNews, ANewcomerFindsEveryListFilledAndReadingClearsTheCounts) {
    for (const char* script : {"news_get_general_data", "news_get_spy_data", "news_get_war_data"}) {
        EXPECT_EQ(practice.payloadOf(script, {{"cPage", "1"}})["totalData"], 3) << script;
    }
    practice.world.transact([&](server::Transaction& world) {
        const GameState country = world.described(player);
        EXPECT_EQ(country.GeneralNews + country.SpyNews + country.WarNews, 0);
        for (const auto& sealed : world.sql.column<std::string>("SELECT missionData FROM war_news")) {
            EXPECT_TRUE(openWarNewsData(sealed, world.cipher));
        }
    });

    const Json wars = practice.payloadOf("news_get_world_war_data", search(0));
    EXPECT_GT(wars["totalData"], 10);
    // Newest first; rows with the same time may stand in either order.
    EXPECT_TRUE(std::ranges::is_sorted(wars["PackageData"].get<std::vector<Json>>(), std::greater{},
                                       [](const Json& row) { return row["timeSent"].get<int>(); }));
}

TEST_F(PracticeNews, ASearchFindsACountrysWarsButNotItsSecretOnes) {
    practice.world.transact([&](server::Transaction& world) {
        // Operation 130 keeps its attacker secret, so the player's own search still counts 3 wars
        // without this one.
        world.sql.run("INSERT INTO war_news VALUES (NULL, ?, 2, 130, 1, '', 0, 1, 0)", player);
    });
    EXPECT_EQ(practice.payloadOf("news_get_world_war_data", search(0, "testerland"))["totalData"], 3);
    EXPECT_EQ(practice.payloadOf("news_get_world_war_data", search(2))["totalData"], 1);
    EXPECT_EQ(practice.codeOf("news_get_world_war_data", search(0, "Nowhere")), 4);
}

// Refused are a code of another mission, a reward of 5000, a start during the cooldown and a
// second success. The accepted failure and success each charge 1,000 troops and add TechScienceX
// to the success rate, but the land and urbanization come once.
TEST_F(PracticeNews, AMissionIsChargedAlwaysAndRewardedOnce) {
    const GameState before = practice.country(player);
    EXPECT_NE(postMission(2, 200'003), 1);
    EXPECT_NE(postMission(2, 200'002, 5000), 1);
    EXPECT_EQ(postMission(2, 100'002), 1);
    EXPECT_NE(postMission(2, 200'002), 1);
    // 43'200 seconds are 12 hours, after which the next start is accepted.
    services.clock.now += 43'200;
    EXPECT_EQ(postMission(2, 200'002), 1);
    services.clock.now += 43'200;
    EXPECT_NE(postMission(2, 200'002), 1);

    const GameState after = practice.country(player);
    EXPECT_EQ(after.TroopsX, before.TroopsX - 2000);
    EXPECT_EQ(after.LandX, before.LandX + 3000);
    EXPECT_EQ(after.TechUrbanizationX, before.TechUrbanizationX + 7);
    EXPECT_EQ(after.missionSuccessRate2, before.missionSuccessRate2 + 2 * before.TechScienceX);
}

}  // namespace
}  // namespace taldris
