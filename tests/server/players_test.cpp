/*
 * Checks how a player's card is looked up and what it reveals, by sending requests straight to a
 * practice world with two joined players.
 */
#include <gtest/gtest.h>

#include "support/practice_world.h"

namespace taldris {
namespace {

struct PlayerLookUpTest : testing::Test {
    // Sends the number and the name together, as the rule between them is under test; number 0
    // leaves the choice to the name.
    static Form cardOf(int number, const std::string& name = "") {
        return {{"selectedPlayerID", std::to_string(number)}, {"selectedCountryName", name}, {"typeLoad", "5"}};
    }

    // Must stay above practice, which is built on it; the two players are then joined in turn.
    test::ScriptedServices services;
    test::PracticeWorld practice{services};
    const int asker = practice.join();
    const int other = practice.join("Other", "another device");
};

TEST_F(PlayerLookUpTest, ANumberWinsOverAName) {
    EXPECT_EQ(practice.payloadOf("player_get_information", cardOf(0, "otherland"))["uIDZ"], other);
    EXPECT_EQ(practice.payloadOf("player_get_information", cardOf(5, "Otherland"))["uIDZ"], 5);
    // An unknown number is refused and does not fall back on the name, which would have matched.
    EXPECT_EQ(practice.codeOf("player_get_information", cardOf(999, "Otherland")), 2);
    EXPECT_EQ(practice.codeOf("player_get_information", cardOf(0, "Nowhere")), 2);
    EXPECT_EQ(practice.codeOf("player_get_information", cardOf(5), "unknown device"), 4);
}

TEST_F(PlayerLookUpTest, AnAddressIsSentOnlyToThoseWhoMaySeeIt) {
    // The same address is stored both times, so only the permission decides: with 1 the asker
    // receives it, with 3 an empty text.
    for (const auto& [permission, address] : {std::pair{1, "ada@example.org"}, {3, ""}}) {
        practice.world.transact([&, allowed = permission](server::Transaction& world) {
            world.country(other).contactAllow = allowed;
            world.country(other).contactOption = "ada@example.org";
        });
        EXPECT_EQ(practice.payloadOf("player_get_information", cardOf(other))["contactOptionZ"], address);
    }
}

}  // namespace
}  // namespace taldris
