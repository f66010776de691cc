/*
 * Posts economy requests to a practice world and checks the codes they return and what they do to
 * the player's country. change() edits the country directly to set up a case, and the tests read
 * the result back through a fresh copy or another request. The clock is scripted, so the market's
 * closing time can be passed exactly.
 */
#include <gmock/gmock.h>

#include "core/resources.h"
#include "support/practice_world.h"

namespace taldris::test {
namespace {

struct PracticeEconomy : testing::Test {
    ScriptedServices services;
    PracticeWorld practice{services};
    const int player = practice.join();

    void change(const std::function<void(GameState&)>& edit) {
        practice.world.transact([&](server::Transaction& world) { edit(world.country(player)); });
    }
    int buildWood() {
        return practice.codeOf("factories_update_data",
                               {{"actionType", "1"}, {"factoryID", "1"}, {"destroyNumber", "0"}});
    }
    // Side "1" buys and "2" sells, as the refusals further down show.
    int tradeWood(const char* side, int quantity) {
        return practice.codeOf(
            "resources_update_data",
            {{"actionType", side}, {"resourcesID", "1"}, {"totalResources", std::to_string(quantity)}});
    }
};

TEST_F(PracticeEconomy, TurnsBringOutputTaxesAndBirths) {
    // Money and wood start at 0, so what is found afterwards is the gain of the ten turns alone.
    change([](GameState& country) {
        country.GovernmentTypeX = 4;
        country.TechEducationX = country.TechAgricultureX = 0;
        country.CiviliansX = 200'000;
        country.MoneyX = country.rWoodX = 0;
        country.TechFactoriesX = country.fWoodX = 1;
        country.TurnsX = 10;
    });
    // One turn too many is refused and spends nothing, or the next request could not use all 10.
    EXPECT_EQ(practice.codeOf("explore_active_turns", {{"turnsUsing", "11"}}), 5);
    // 200'000 civilians x 0.0001 x 10 turns = 200. The narrow tolerance shows that the 500 births
    // of these turns are not taxed yet.
    EXPECT_NEAR(practice.post("explore_active_turns", {{"turnsUsing", "10"}})["exploreData1"].get<double>(), 200, 1e-9);
    const GameState country = practice.country(player);
    EXPECT_EQ(std::tuple(country.TurnsX, country.rWoodX, country.CiviliansX), std::tuple(0, 80, 200'500));
}

TEST_F(PracticeEconomy, ABuildIsRefusedWithTheCodeOfItsFirstLack) {
    EXPECT_EQ(buildWood(), 1);
    // No lack is cured again: each change adds one that is checked earlier, so the code falls from
    // 9 to 4.
    change([](GameState& country) { country.eWoodX = country.fWoodX; });
    EXPECT_EQ(buildWood(), 9);
    change([](GameState& country) { country.TechUrbanizationX = 1; });
    EXPECT_EQ(buildWood(), 8);
    change([](GameState& country) { country.LandX = 1; });
    EXPECT_EQ(buildWood(), 7);
    // A build needs 3 turns, and 100 money below, so 2 and 99 are each just short.
    change([](GameState& country) { country.TurnsX = 2; });
    EXPECT_EQ(buildWood(), 6);
    change([](GameState& country) { country.MoneyX = 99; });
    EXPECT_EQ(buildWood(), 5);
    // Having no land at all is checked even before the money, which is still short.
    change([](GameState& country) { country.LandX = 0; });
    EXPECT_EQ(buildWood(), 4);
}

TEST_F(PracticeEconomy, ASearchThatIsSureToSucceedAddsTheDepositItNames) {
    change([](GameState& country) { country.TechSearchX = 90; });
    const GameState before = practice.country(player);
    // Which good turns up is left open. The reply names it, and the table entry leads to the
    // deposit field to compare.
    const ResourceInfo* found = findResource(practice.post("explore_land_commit")["exploreData2"]);
    ASSERT_TRUE(found);
    EXPECT_EQ(practice.country(player).*found->deposits, before.*found->deposits + 1);
}

TEST_F(PracticeEconomy, ARefusedTradeLeavesNoTrace) {
    const GameState before = practice.country(player);
    // INT_MAX is also above the 1'000'000 at which code 6 stops, so getting 5 shows which check
    // comes first.
    EXPECT_EQ(tradeWood("1", INT_MAX), 5);
    EXPECT_EQ(tradeWood("1", 1'000'001), 6);
    EXPECT_EQ(tradeWood("2", before.rWoodX + 1), 7);
    EXPECT_EQ(tradeWood("1", 1'000'000), 8);
    EXPECT_EQ(practice.country(player).MoneyX, before.MoneyX);
    // A refused trade must not start the cooldown either.
    EXPECT_EQ(practice.payloadOf("resources_get_data")["coolDownTime"], 0);
}

TEST_F(PracticeEconomy, ATradeClosesTheMarketForThreeHoursAndPricesMoveMeanwhile) {
    const auto tradeTime = services.clock.now;
    ASSERT_EQ(tradeWood("2", 1), 1);
    // One second short of three hours, which are 10'800 seconds.
    services.clock.now += 10'799;
    const auto market = practice.payloadOf("resources_get_data");
    // The field holds the time of the trade, not the time left, and turns to 0 once the market is
    // open.
    EXPECT_EQ(market["coolDownTime"], tradeTime);
    int moved = 0;
    for (const ResourceInfo& resource : resources) {
        // Field names are the letter p for the price or s for its change, followed by the
        // resource's stem.
        const double price = market["p" + std::string(resource.stem)];
        EXPECT_NEAR(market["s" + std::string(resource.stem)].get<double>(), price - resource.basePrice, 1e-9);
        moved += price != resource.basePrice;
    }
    // Not each price has to move, but at least one must, or the check above would hold for a
    // market standing still.
    EXPECT_GT(moved, 0);

    services.clock.now += 1;
    const auto later = practice.payloadOf("resources_get_data");
    EXPECT_EQ(later["coolDownTime"], 0);
    // Loading again a second later gives the same price, so a load does not draw a new one.
    EXPECT_EQ(later["pDiamonds"], market["pDiamonds"]);
}

}  // namespace
}  // namespace taldris::test
