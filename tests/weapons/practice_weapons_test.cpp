/*
 * Posts orders and a sale to the server's scripts in a practice world and checks the reply codes
 * and the money.
 */
#include <gmock/gmock.h>

#include "support/practice_world.h"

namespace taldris::test {
namespace {

struct PracticeWeapons : testing::Test {
    // Declaration order matters: the world is built on the services, and joining needs the world.
    ScriptedServices services;
    PracticeWorld practice{services};
    const int player = practice.join();

    int order(const char* unit, const char* count) {
        return practice.codeOf("build_weapons_update_data", {{"weaponID", unit}, {"totalUnits", count}});
    }
};

TEST_F(PracticeWeapons, AnOrderIsHeldToTheClientsRules) {
    practice.world.transact([&](server::Transaction& world) {
        world.country(player).TurnsX = 5;
        world.country(player).TechMilitaryIndustryX = 1;
    });
    EXPECT_EQ(order("4", "1"), 5);
    // Refusals must cost no turns, or the order for 24 would fail too; once that is accepted, too
    // few remain, hence 6.
    EXPECT_EQ(order("7", "25"), 7);
    EXPECT_EQ(order("7", "-1"), 3);
    EXPECT_EQ(order("7", "24"), 1);
    EXPECT_EQ(order("7", "1"), 6);
}

TEST_F(PracticeWeapons, ASalePaysThePriceLessTheTax) {
    const double before = practice.country(player).MoneyX;
    const auto reply =
        practice.post("weapons_market_update_data", {{"actionType", "2"}, {"weaponID", "2"}, {"totalUnits", "100"}});
    // The reply holds the new balance, not the proceeds: 5.60 a unit after tax.
    EXPECT_EQ(reply["weaponData"], before + 560);
}

}  // namespace
}  // namespace taldris::test
