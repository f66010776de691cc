/*
 * Plays the factory, land, market, turns and economy screens and checks their texts, the posted
 * fields, the messages and the shared game state. A test sets up game, opens a screen with show(),
 * presses widgets by path and then hands in the server's reply with answer(). Factory orders
 * change game before the reply and keep the change when refused, while a land search and turns
 * spent by hand take their money from the reply. One test puts a practice world behind the device
 * instead, which replies by itself.
 */
#include <gmock/gmock.h>

#include "economy/factory_rules.h"
#include "economy/land_rules.h"
#include "economy/partner_rules.h"
#include "presentation/language.h"
#include "presentation/language_id.h"
#include "presentation/wording.h"
#include "support/language_texts.h"
#include "support/practice_world.h"
#include "support/test_game.h"

namespace taldris::test {
namespace {

constexpr const char* factoryScript = "factories_update_data";
constexpr const char* searchScript = "explore_land_commit";
constexpr const char* turnsScript = "explore_active_turns";

// The expected numbers below rest on this start: 1000 money, 10 turns, 100 land, and Titanium as
// the one good given factories (3) and deposits (5).
struct EconomyScreens : testing::Test, TestGame {
    EconomyScreens() {
        game.MoneyX = 1000;
        game.TurnsX = 10;
        game.LandX = 100;
        game.TechUrbanizationX = game.TechFactoriesX = 1;
        game.fTitaniumX = 3;
        game.eTitaniumX = 5;
    }

    void enter(std::string_view number) {
        type("inputField", number);
        press("confirmButton");
    }
};

TEST(FactoryRules, ABuildIsCheckedInOrderAndPassesAtEachLimit) {
    GameState game;
    // The checks run in the order money, turns, free land, factory limit. Each step below cures
    // one lack with the smallest amount that passes, and the next lack shows.
    const auto refusal = [&] { return Factories::findBuildRefusal(game, resourceInfo(ResourceId::Wood)); };
    // Gas factories hold up a Wood build, so the limit counts other goods too. At urbanization 2,
    // 10 factories are too many to build another and 9 are not.
    game.fGasX = 10;
    game.TechUrbanizationX = 2;
    EXPECT_EQ(refusal(), Message::NotEnoughMoney);
    game.MoneyX = 100;
    EXPECT_EQ(refusal(), Message::NotEnoughTurns);
    game.TurnsX = 3;
    EXPECT_EQ(refusal(), Message::LimitReached);
    game.totalFreeLandCanUse = 5;
    EXPECT_EQ(refusal(), Message::FactoryLimitReached);
    game.fGasX = 9;
    EXPECT_EQ(refusal(), std::nullopt);
}

TEST_F(EconomyScreens, ABuildProducesAtOnceIsPostedOnceAndIsNotUndone) {
    // A number left over from an earlier destroy order. A build posts it unchanged, as the 9 in
    // "179" shows after action 1 and factory 7.
    game.destroyNumber = 9;
    show(ScreenId::showGameFactoriesScreen);
    EXPECT_FALSE(isEnabled("rows/Gold/build"));
    press("rows/Titanium/build");
    // The first build still awaits its reply, so this press neither posts nor charges again.
    press("rows/Titanium/build");
    ASSERT_EQ(device.http.count(factoryScript), 1);
    const Post& post = device.http.last(factoryScript);
    EXPECT_EQ(post.field("actionType") + post.field("factoryID") + post.field("destroyNumber"), "179");

    answer(factoryScript, 9);
    EXPECT_EQ(message(), Message::FactoryNeedsDeposit);
    // The refusal leaves the build in place: 1000 - 400 money and 10 - 3 turns. The new factory
    // already works in those turns, at 3 units a turn: 4 x 3 x 3 = 36.
    EXPECT_EQ(std::tuple(game.fTitaniumX, game.MoneyX, game.TurnsX, game.rTitaniumX), std::tuple(4, 600, 7, 36));
    press("closeButton");
    // Four factories at 5 land each leave 100 - 20 = 80.
    EXPECT_EQ(read("mLand_txt"), "Free Land: 80");
}

TEST_F(EconomyScreens, OnlyFactoriesThatStandAreDestroyedAndRefusalsAreReported) {
    show(ScreenId::showGameFactoriesScreen);
    press("rows/Titanium/manage");
    // Nothing typed, none, a negative number, and one more than the 3 that stand.
    for (const char* typed : {"", "0", "-3", "4"}) enter(typed);
    EXPECT_EQ(device.http.count(factoryScript), 0);

    enter("3");
    // All three may go at once, and they are gone before the reply comes.
    EXPECT_EQ(game.fTitaniumX, 0);
    EXPECT_EQ(device.http.last(factoryScript).field("actionType"), "2");
    answer(factoryScript, 3);
    EXPECT_EQ(std::tuple(message(), returnTo()), std::tuple(Message::RequestRejected, ReturnTo::StartScreen));
}

TEST_F(EconomyScreens, ARefusedLoadLeavesNoFactoriesButKeepsTheRest) {
    show(ScreenId::menuSelectMain);
    press("options/Factories/choose");
    answer("factories_get_data", 3);
    EXPECT_EQ(message(), Message::CountryUnavailable);
    // A refused load clears factories and deposits together, while the turns, which belong to the
    // country, stay at 10.
    EXPECT_EQ(std::tuple(game.fTitaniumX, game.eTitaniumX, game.TurnsX), std::tuple(0, 0, 10));
    EXPECT_THAT(device.log.lines, testing::Contains("FactoriesGetDataRequest - Case did not find the uID"));
}

TEST_F(EconomyScreens, TheReaderGetsSentences) {
    device.reader.on = true;
    show(ScreenId::showGameFactoriesScreen);
    EXPECT_EQ(read("rows/Titanium/own"), "Owned 3 Titanium Factories, Available (5)");
    EXPECT_EQ(read("rows/Gold/manage"), "Gold Factories None");
}

TEST_F(EconomyScreens, TheReadersSentencesTakeTheLanguagesOrder) {
    // The patterns turn the arguments round and part them with a bar, so a sentence glued together
    // in English order would fail. Pattern "%4$s|%3$s|%2$s" must give the goods' name first, then
    // the reason, then the word for none.
    giveText(device.assets, "de", "phrase_no_free_factories", "%4$s|%3$s|%2$s");
    giveText(device.assets, "de", "phrase_no_factories", "%3$s|%1$s");
    giveText(device.assets, "de", "phrase_price_unchanged", "%2$s|%4$s|%3$s");
    giveText(device.assets, "de", "phrase_price_change", "%4$s|%3$s");
    const std::pair<const char*, const char*> rows[] = {
        {"phrase_factories_owned", "%3$s|%2$s|%6$s"}, {"phrase_factory_output", "%3$s|%1$s"},
        {"phrase_resources_owned", "%4$s|%2$s"},      {"phrase_factory_price", "%4$s|%3$s"},
        {"phrase_factory_land", "%3$s|%2$s"},         {"phrase_owned_units", "%3$s|%2$s"},
        {"phrase_available_goods", "%3$s|%2$s"},      {"phrase_price_of_goods", "%3$s|%2$s"},
    };
    for (const auto& [key, pattern] : rows) giveText(device.assets, "de", key, pattern);
    Language::Instance->SetLangugae(LanguageId::German);
    device.reader.on = true;
    game.MoneyX = 0;
    show(ScreenId::showGameFactoriesScreen);
    const std::string gold = read("rows/Gold/type");
    EXPECT_EQ(read("rows/Gold/build"), gold + "|" + text(Key::resource5) + "|" + text(Key::none));
    EXPECT_EQ(read("rows/Gold/manage"), text(Key::none) + "|" + gold);
    const std::string titanium = read("rows/Titanium/type");
    EXPECT_EQ(read("rows/Titanium/own"), titanium + "|3|(5)");
    EXPECT_EQ(read("rows/Titanium/output"), titanium + "|" + text(Key::resource11));
    EXPECT_EQ(read("rows/Titanium/stock"), titanium + "|" + text(Key::resource1));
    EXPECT_EQ(read("rows/Titanium/price"), wholeMillions(Constants::factoryPriceTitanium) + "|" + titanium);
    // Three factories stand, so the land named is three times the need of one.
    EXPECT_EQ(read("rows/Titanium/land"), N0(3 * Constants::factoryResourcesLandNeed) + "|" + titanium);
    show(ScreenId::showGameResourcesBourseScreen);
    // Gold's price has not moved, which takes phrase_price_unchanged. Titanium's below has, and
    // takes phrase_price_change.
    EXPECT_EQ(read("rows/Gold/change"), gold + "|" + text(Key::resource12) + "|" + text(Key::none));
    // The market's rows say what is owned and made with the factory rows' patterns.
    EXPECT_THAT(read("rows/Titanium/own"), testing::StartsWith(titanium + "|"));
    EXPECT_EQ(read("rows/Titanium/output"), titanium + "|" + text(Key::resource11));
    EXPECT_THAT(read("rows/Titanium/available"), testing::StartsWith(titanium + "|"));
    EXPECT_THAT(read("rows/Titanium/price"), testing::EndsWith("|" + titanium));
    game.sTitanium = -1.5;
    show(ScreenId::showGameResourcesBourseScreen);
    // The shown amount keeps its minus sign, while counted() gets the plain size 1.5 beside it.
    EXPECT_EQ(read("rows/Titanium/change"), counted(Key::million, "-$1.5", 1.5, 1) + "|" + read("rows/Titanium/type"));
    // The language instance outlives the test, so without this later tests would read German where
    // they expect English.
    Language::Instance->SetLangugae(LanguageId::English);
}

TEST_F(EconomyScreens, ASearchChargesNothingUntilTheServerAgrees) {
    show(ScreenId::showGameLandExploreScreen);
    press("searchLand");
    press("searchLand");
    EXPECT_EQ(std::tuple(device.http.count(searchScript), game.MoneyX, game.TurnsX), std::tuple(1, 1000, 10));
    answer(searchScript, 1, {{"exploreData1", 750}, {"exploreData2", "7"}});
    // The money is the reply's 750. The three turns spent are worked out here: 3 factories x 3
    // units x 3 turns = 27. Deposit number 7 is Titanium, so 5 becomes 6. It comes as text here
    // and as a plain 0 below, and both are read.
    EXPECT_EQ(std::tuple(game.MoneyX, game.TurnsX, game.eTitaniumX, game.rTitaniumX), std::tuple(750, 7, 6, 27));
    EXPECT_THAT(widget<RawImage>("gifPlayer").texture(), testing::HasSubstr("resource_titanium"));

    // Fixes the random draw, so that the picture for an empty search is known.
    device.random.draws = {499};
    press("searchLand");
    answer(searchScript, 1, {{"exploreData1", 500}, {"exploreData2", 0}});
    // A search without a find still costs its three turns, 7 - 3 = 4.
    EXPECT_EQ(read("mTurns_txt"), "Turns: 4");
    EXPECT_THAT(widget<RawImage>("gifPlayer").texture(), testing::HasSubstr("resource_not_found1"));

    // The three factories alone need 15 land, so none of the 5 is free.
    game.LandX = 5;
    press("searchLand");
    EXPECT_EQ(std::tuple(message(), returnTo()), std::tuple(Message::NoLandToSearch, ReturnTo::SearchLand));
}

TEST_F(EconomyScreens, AnUnreadableSearchResultChangesNothing) {
    show(ScreenId::showGameLandExploreScreen);
    press("searchLand");
    answer(searchScript, 1, {{"exploreData1", 750}, {"exploreData2", "gold"}});
    // The 750 in the same reply could be read, yet it is not taken over: the result number has to
    // be valid before anything is applied.
    EXPECT_EQ(std::tuple(message(), game.MoneyX, game.TurnsX), std::tuple(Message::ConnectionFailed, 1000, 10));
}

TEST_F(EconomyScreens, TurnsAreSpentByHandUpToAllOfThem) {
    show(ScreenId::popActivateTurns);
    // One turn more than the 10 at hand, and none at all. Both get the same message and leave
    // turnsNeed at 10.
    for (const char* typed : {"11", "0"}) {
        enter(typed);
        EXPECT_EQ(std::tuple(message(), game.turnsNeed), std::tuple(Message::NotEnoughTurns, 10));
        press("closeButton");
    }
    enter("10");
    enter("1");  // while the first is on its way
    answer(turnsScript, 1, {{"exploreData1", 1900}});
    // The money comes from the reply, the goods from the 10 turns: 3 factories x 3 units x 10 =
    // 90.
    EXPECT_EQ(std::tuple(game.MoneyX, game.TurnsX, game.rTitaniumX), std::tuple(1900, 0, 90));
    // Spending turns is followed by a fresh load of the country.
    EXPECT_EQ(device.http.last("country_get_data").field("typeExtra"), "3");
}

// The world adds births for the spent turns, and the land screen must add them up as a fresh load does.
TEST_F(EconomyScreens, AfterTurnsByHandTheLandIsShownAsTheWorldHasIt) {
    // Answers the device's posts itself, so this test needs no answer().
    PracticeWorld practice(device);
    const int player = practice.join();
    practice.world.transact([player](server::Transaction& world) {
        GameState& country = world.country(player);
        country.CiviliansX = 400'000;
        country.TurnsX = 10;
    });
    show(ScreenId::menuSelectMain);
    press("options/SearchLand/choose");
    press("pastTurns");
    enter("10");

    const GameState country = practice.country(player);
    // The expected figures come from the world's own country after the turns, so births the screen
    // missed would show as a difference.
    const Factories::LandUse use = Factories::landUse(country);
    ASSERT_TRUE(isOn(ScreenId::showGameLandExploreScreen));
    EXPECT_EQ(read("usedLandCiviliansText"), "Used by Civilians: " + N0(use.civilians) + " km");
    EXPECT_EQ(read("freeLandText"), "Free Land: " + N0(use.free) + " km");
    // All ten turns are spent, which closes both buttons.
    EXPECT_FALSE(isEnabled("pastTurns"));
    EXPECT_FALSE(isEnabled("searchLand"));
}

TEST_F(EconomyScreens, TheSummaryAddsUpAllButResearchInItsOwnPrecision) {
    EXPECT_EQ(Economy::tradeProfit(20, 249'999), 0);
    // EXPECT_EQ compares doubles exactly, so the uneven digits are part of the rule. A change of
    // number type or of the order of operations would fail here.
    EXPECT_EQ(Economy::tradeProfit(7, 2'600'000), 6.9999998807907104);

    game.CiviliansX = 1'000'000;
    game.GovernmentTypeX = 4;
    game.tradePartnersX = game.researchPartnersX = 5;
    game.totalFactoriesValueX = 1200;
    game.totalResourcesValueX = 0.5;
    show(ScreenId::showGameEconomyScreen);
    EXPECT_EQ(game.totalResearchBonus, 1.5384615659713745);
    // The full value stays in game, and only the text is cut to three decimals.
    EXPECT_THAT(read("rows/Partners/figures"), testing::EndsWith(": 1.538"));
    // The .50 comes from totalResourcesValueX. A research bonus of 1.538 added in would show in
    // this sum.
    EXPECT_THAT(read("subTitle_txt"), testing::EndsWith("$2,302.50"));
}

}  // namespace
}  // namespace taldris::test
