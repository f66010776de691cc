/*
 * Plays the friends, gifts, achievements and ranking actions against an in-memory practice world
 * and checks the reply codes and rows. The fixture's members build on one another: the world takes
 * the services, and the player joins the world, so their order of declaration matters. Tests move
 * time by adding seconds to the services' clock.
 */
#include "support/practice_world.h"

namespace taldris::test {
namespace {

constexpr int day = 24 * 3600;

struct SocialWorld : testing::Test {
    ScriptedServices services;
    PracticeWorld practice{services};
    const int player = practice.join();

    server::Json rowsOf(std::string_view action, const Form& form = {}) {
        return practice.payloadOf(action, form)["PackageData"];
    }
    int invite(int other) { return practice.codeOf("friends_send_invite", {{"checkPlayerID", std::to_string(other)}}); }
    int claim(int number) {
        return practice.codeOf("achievements_update", {{"achievementID", std::to_string(number)}});
    }
    // Takes a cell written either as a JSON number or as a string of digits, so a test need not
    // know which form a row uses.
    static int numberOf(const server::Json& cell) {
        return cell.is_string() ? std::stoi(cell.get<std::string>()) : cell.get<int>();
    }
};

TEST_F(SocialWorld, KeepsAtMostSevenFriends) {
    for (int computer = 14; computer <= 20; ++computer) EXPECT_EQ(invite(computer), 1);
    EXPECT_EQ(invite(14), 2);
    EXPECT_EQ(invite(player), 2);
    EXPECT_EQ(invite(9999), 3);
    services.clock.now += 60;
    EXPECT_EQ(rowsOf("friends_approved_get").size(), 7U);

    // With seven friends, answer 1 is turned down with code 4 but leaves the request in place, so
    // answer 2 to the same id still succeeds.
    const std::string request = std::to_string(numberOf(rowsOf("friends_requests_get")[0]["idRequest"]));
    EXPECT_EQ(practice.codeOf("friends_send_request_respond", {{"idRequest", request}, {"requestAnswer", "1"}}), 4);
    EXPECT_EQ(practice.codeOf("friends_send_request_respond", {{"idRequest", request}, {"requestAnswer", "2"}}), 1);
}

TEST_F(SocialWorld, LetsNobodyElseAnswerARequestOrEndAFriendship) {
    // Both ids are read from the default device, before the stranger joins, so they belong to the
    // fixture's player.
    const std::string request = std::to_string(numberOf(rowsOf("friends_requests_get")[0]["idRequest"]));
    const std::string friendship = std::to_string(numberOf(rowsOf("friends_approved_get")[0]["idApproved"]));
    practice.join("Stranger", "other-device");
    EXPECT_EQ(practice.codeOf("friends_send_request_respond", {{"idRequest", request}, {"requestAnswer", "1"}},
                              "other-device"),
              2);
    EXPECT_EQ(practice.codeOf("friends_cancel", {{"idPartner", friendship}}, "other-device"), 2);
}

TEST_F(SocialWorld, GivesOneGiftADay) {
    // The sum rises whichever of the three a gift adds to.
    const auto wealth = [&] {
        const GameState country = practice.country(player);
        return country.TurnsX + country.LandX + country.CiviliansX;
    };
    const auto before = wealth();
    practice.post("friends_send_all_gifts");
    const auto after = wealth();
    EXPECT_GT(after, before);
    practice.post("friends_send_all_gifts");
    EXPECT_EQ(wealth(), after);

    // Of three posts only those on different days count, hence 2 below.
    services.clock.now += day;
    practice.post("friends_send_all_gifts");
    EXPECT_EQ(numberOf(rowsOf("friends_approved_get")[0]["receiverGift"]), 2);
}

TEST_F(SocialWorld, PaysAnEarnedAchievementOnce) {
    const int before = practice.account(player).tokensNum;
    EXPECT_EQ(claim(1), 1);
    EXPECT_NE(claim(1), 1);
    EXPECT_NE(claim(6), 1);
    EXPECT_NE(claim(8), 1);
    // A rise of exactly 500 shows that the repeated claim and the refused ones paid nothing.
    EXPECT_EQ(practice.account(player).tokensNum, before + 500);
}

TEST_F(SocialWorld, HonoursAWeekAtTheTop) {
    practice.world.transact([&](server::Transaction& world) {
        world.country(player).LandX = 50'000'000;
        world.country(player).MoneyX = 1e12;
    });
    ASSERT_EQ(numberOf(rowsOf("power_get_data", {{"powerSelection", "1"}, {"cPage", "1"}})[0]["uIDZ"]), player);
    // One second short of 604,800 the claim still fails; the next second completes the week.
    services.clock.now += 7 * day - 1;
    EXPECT_NE(claim(7), 1);
    services.clock.now += 1;
    EXPECT_EQ(claim(7), 1);
    EXPECT_EQ(numberOf(rowsOf("power_hall_of_fame_get_data", {{"cPage", "1"}})[0]["uIDZ"]), player);
}

}  // namespace
}  // namespace taldris::test
