/*
 * Drives the production and market screens through a test device: it sets the game's fields, shows
 * a screen, presses controls by path and reads back texts, messages and requests. Orders and
 * trades change the local game as soon as they are chosen; the server's reply is then played in by
 * hand with answer(). The tests therefore check the state both before and after a reply. Those
 * that switch the language must switch it back, since the Language instance is shared.
 */
#include <gmock/gmock.h>

#include "core/resources.h"
#include "presentation/language.h"
#include "presentation/language_id.h"
#include "presentation/text.h"
#include "support/language_texts.h"
#include "support/test_game.h"

namespace taldris::test {
namespace {

// A reply code has meaning only together with its script: 6 is too few turns for an order, but too
// little market stock for a trade.
constexpr const char* orderScript = "build_weapons_update_data";
constexpr const char* tradeScript = "weapons_market_update_data";

struct WeaponsScreens : testing::Test, TestGame {
    WeaponsScreens() {
        // An order for Troops takes 5 turns, so 10 are enough for two.
        game.TurnsX = 10;
        game.TechMilitaryIndustryX = game.GovernmentTypeX = 1;
        game.CiviliansX = 100'000;
        for (const ResourceInfo& resource : resources) {
            game.*resource.stock = 1000;
            game.*resource.price = 0.5;
        }
    }
};

TEST_F(WeaponsScreens, ProductionShowsRecipesAndOffersWhatCanBeBuilt) {
    show(ScreenId::showGameBuildWeaponsScreen);
    EXPECT_EQ(read("rows/Artillery/needs"), "Wood: 4, Coal: 2, Iron: 7\r\nCopper: 1, Gas: 2, Petroleum: 1");
    EXPECT_THAT(read("rows/Jets/needs"), testing::HasSubstr("Titanium: 4, Gold: 1"));
    // The recipe adds up to 17 units of resources, at 0.5 each.
    EXPECT_EQ(read("rows/Artillery/resourcesPrice"), "$8.50");
    // Iron is the tightest: 1000 / 7 gives 142. The figure in brackets is a separate ceiling.
    EXPECT_EQ(read("rows/Artillery/canProduce"), "142\r\n(300)");
    EXPECT_FALSE(isEnabled("rows/AircraftCarriers/build"));

    game.TechEnergyX = 1;
    show(ScreenId::showGameBuildWeaponsScreen);
    EXPECT_TRUE(isEnabled("rows/AircraftCarriers/build"));
    // One turn short of the 5 that an order for Troops needs.
    game.TurnsX = 4;
    show(ScreenId::showGameBuildWeaponsScreen);
    EXPECT_FALSE(isEnabled("rows/Troops/build"));
}

TEST_F(WeaponsScreens, TheReaderHearsEachFigureWithItsHeading) {
    device.reader.on = true;
    game.pArtillery = 12;
    show(ScreenId::showGameBuildWeaponsScreen);
    EXPECT_EQ(read("rows/Artillery/resourcesPrice"), "Resource Value\r\n$8.50");
    // The heading runs straight into the price, as the screen composes it.
    EXPECT_EQ(read("rows/Artillery/marketPrice"), "Market Price$12.00");
    EXPECT_EQ(read("rows/Troops/marketPrice"), "None");
}

TEST_F(WeaponsScreens, TheReaderHearsWhatIsMissingInTheLanguagesOrder) {
    // The numbered placeholders swap the arguments, so the word for "none" comes first and the
    // missing thing second. A screen that joined the two itself would fail here.
    giveText(device.assets, "de", "phrase_none_left", "%2$s|%1$s");
    giveText(device.assets, "de", "no_price", "Keiner");
    Language::Instance->SetLangugae(LanguageId::German);
    device.reader.on = true;
    game.TurnsX = 0;
    show(ScreenId::showGameBuildWeaponsScreen);
    EXPECT_EQ(read("rows/Troops/build"), text(Key::none) + "|" + text(Key::GAMEDETX24));
    EXPECT_EQ(read("rows/Artillery/build"), text(Key::none) + "|" + text(Key::multiplayer515));
    EXPECT_EQ(read("rows/Troops/marketPrice"), "Keiner");
    // The checks above are EXPECTs, which let the test run on to this line after a failure; an
    // ASSERT could leave German set for the next test.
    Language::Instance->SetLangugae(LanguageId::English);
}

// The Troops' button has a word of its own, which may be a short verb, and a recipe's labels take the language's
// separator.
TEST_F(WeaponsScreens, TheTroopsButtonAndTheRecipesTakeTheLanguagesWords) {
    giveText(device.assets, "de", "troop_training_button", "Ausbilden");
    giveText(device.assets, "de", "label_separator", " : ");
    Language::Instance->SetLangugae(LanguageId::German);
    show(ScreenId::showGameBuildWeaponsScreen);
    EXPECT_EQ(read("rows/Troops/build"), "Ausbilden");
    EXPECT_THAT(read("rows/Artillery/needs"), testing::StartsWith(text(Key::resource_type1) + " : 4, "));
    Language::Instance->SetLangugae(LanguageId::English);
}

TEST_F(WeaponsScreens, RobotsAreRefusedOnlyWhenOrdered) {
    // 24 is one level short. The build button still works and the options still open; the refusal
    // comes with the choice of an amount and takes no turns.
    game.TechRobotsX = 1;
    game.TechRoboticsX = 24;
    show(ScreenId::showGameBuildWeaponsScreen);
    press("rows/Robots/build");
    press("options/1/choose");
    EXPECT_EQ(std::tuple(message(), game.TurnsX), std::tuple(Message::RobotsLocked, 10));

    // The screen is not shown again, so the level must be read when the order is made.
    game.TechRoboticsX = 25;
    press("closeButton");
    press("rows/Robots/build");
    press("options/1/choose");
    EXPECT_EQ(device.audio.clip, "buysell");
    // The money in the reply replaces the local figure.
    answer(orderScript, 1, {{"user", 12.5}});
    EXPECT_EQ(read("rows/Robots/own"), "1");
    EXPECT_EQ(game.MoneyX, 12.5);
}

TEST_F(WeaponsScreens, AnOrderIsAppliedOnceAndNotUndone) {
    show(ScreenId::showGameBuildWeaponsScreen);
    press("rows/Troops/build");
    press("options/1000/choose");
    // The second press must do nothing: a repeated order would leave 2000 troops and no turns.
    press("options/1000/choose");
    EXPECT_EQ(device.http.last(orderScript).field("totalUnits"), "1000");
    answer(orderScript, 6);
    EXPECT_EQ(std::tuple(message(), game.turnsNeed), std::tuple(Message::NotEnoughTurns, 5));
    // The late refusal only brings up the message. The 1000 civilians stay troops and the 5 turns
    // stay spent.
    EXPECT_EQ(std::tuple(game.TroopsX, game.CiviliansX, game.TurnsX), std::tuple(1000, 99'000, 5));
}

TEST_F(WeaponsScreens, MoneyForExactlyOneUnitBuysIt) {
    // Money equal to the price is the boundary case: a strict comparison would refuse it.
    game.MoneyX = game.pTanks = 7;
    game.qTanks = 1;
    show(ScreenId::showGameWeaponsMarketScreen);
    press("rows/Tanks/buy");
    press("options/1/choose");
    // Checked before any reply, so the purchase is already booked locally.
    EXPECT_EQ(std::tuple(game.MoneyX, game.TanksX, game.qTanks), std::tuple(0, 1, 0));
    EXPECT_EQ(device.http.last(tradeScript).field("weaponID"), "2");

    answer(tradeScript, 9);
    EXPECT_TRUE(isOn(ScreenId::menuBuyWeapons));
    EXPECT_EQ(device.audio.clip, "");
}

TEST_F(WeaponsScreens, ARefusedSaleReturnsToTheSellMenu) {
    game.TanksX = 100;
    game.pTanks = 7;
    show(ScreenId::showGameWeaponsMarketScreen);
    press("rows/Tanks/sell");
    const std::pair<int, Message> refusals[] = {{5, Message::NotEnoughMoney},
                                                {6, Message::MarketStockTooLow},
                                                {7, Message::NotEnoughUnits},
                                                {8, Message::StorageFull}};
    for (const auto& [code, expected] : refusals) {
        press("options/5/choose");
        answer(tradeScript, code);
        EXPECT_EQ(message(), expected);
        press("closeButton");
        // An ASSERT, because the next round presses an option that needs this menu.
        ASSERT_TRUE(isOn(ScreenId::menuSellWeapons));
    }
    // Four sales of 5 tanks at 7 make 140: no refusal takes the money back, and no tax is deducted
    // here.
    EXPECT_EQ(game.MoneyX, 140);  // at the full price

    // Tanks are still left to sell, so the price of 0 alone causes this refusal, and it comes
    // without a reply from the server.
    game.pTanks = 0;
    press("options/5/choose");
    EXPECT_EQ(std::tuple(message(), returnTo()), std::tuple(Message::NotEnoughToSell, ReturnTo::SellWeapons));
}

}  // namespace
}  // namespace taldris::test
