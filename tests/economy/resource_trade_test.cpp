/*
 * Buys and sells on the market screen and checks when a trade is applied, posted and settled. The
 * amount menu offers what money allows, a chosen amount changes money, goods and market stock at
 * once, and one post follows. An accepted reply then sets the money, while a refusal shows a
 * message and leaves the trade as applied.
 */
#include <gmock/gmock.h>

#include "presentation/language.h"
#include "presentation/language_id.h"
#include "screens/base/trade_rules.h"
#include "support/language_texts.h"
#include "support/test_game.h"

namespace taldris::test {
namespace {

using testing::ElementsAre;

constexpr const char* tradeScript = "resources_update_data";

// The market is opened in the constructor. Tests that afterwards change what its rows draw call
// show() again before they press or read.
struct Trading : testing::Test, TestGame {
    Trading() {
        game.MoneyX = 1000;
        game.pTitanium = 3;
        game.qTitanium = 500;
        game.TechUrbanizationX = 1;
        show(ScreenId::showGameResourcesBourseScreen);
    }
};

TEST(AffordableAmount, IsWhatTheMoneyCheckAccepts) {
    // 333 x 3 = 999 fits into 1000, and 334 would not.
    EXPECT_EQ(Trade::affordableAmount(1000, 3), 333);
    EXPECT_EQ(Trade::affordableAmount(2.5, 2.5), 1);
    EXPECT_EQ(Trade::affordableAmount(1.7, 0.1), 16);  // 17 x 0.1 comes out just above 1.7
    EXPECT_EQ(Trade::affordableAmount(2, 3), 0);
    // A price of 0 gives 0, not an endless amount, and a result beyond an int stops at INT_MAX.
    EXPECT_EQ(Trade::affordableAmount(2, 0), 0);
    EXPECT_EQ(Trade::affordableAmount(1e12, 1), INT_MAX);
}

TEST_F(Trading, APurchaseIsAppliedAtOncePostedOnceAndSettledByTheReply) {
    press("rows/Titanium/buy");
    // The market has 500, but the money reaches for 333 only, so this amount is not offered.
    EXPECT_FALSE(isShown("options/500/choose"));
    EXPECT_EQ(read("options/All/choose"), "Max 333 units - $999.00 million");

    press("options/250/choose");
    // The first purchase is still on its way. Were this one taken too, 15 more money would be gone
    // than the 750 checked next.
    press("options/5/choose");
    EXPECT_EQ(std::tuple(game.MoneyX, game.rTitaniumX, game.qTitanium), std::tuple(250, 250, 250));
    ASSERT_EQ(device.http.count(tradeScript), 1);
    const Post& post = device.http.last(tradeScript);
    EXPECT_THAT(post.fieldNames(),
                ElementsAre("deviceUniqueID", "cSecretKey", "worldID", "actionType", "resourcesID", "totalResources"));
    EXPECT_EQ(post.field("resourcesID"), "7");

    answer(tradeScript, 1, {{"resourcesData", 249.5}});
    EXPECT_TRUE(isOn(ScreenId::showGameResourcesBourseScreen));
    // The reply's 249.5 replaces the 250 worked out here.
    EXPECT_EQ(read("mMoney_txt"), "Money: $249.50 million");
}

TEST_F(Trading, TheMarketIsCheckedBeforeTheStorage) {
    // Storage is shared by all goods: 9'990 Wood leaves room for 10 more. With 24 on the market
    // both checks would fail for 25 units, and the market's message wins.
    game.rWoodX = 9'990;
    game.qTitanium = 24;
    press("rows/Titanium/buy");
    press("options/25/choose");
    EXPECT_EQ(message(), Message::MarketStockTooLow);

    game.qTitanium = 25;
    press("closeButton");
    press("options/25/choose");
    EXPECT_EQ(message(), Message::StorageFull);
    EXPECT_EQ(game.totalResourcesCanStoreNow, 10);

    press("closeButton");
    // Exactly the room that is left still passes.
    press("options/10/choose");
    EXPECT_EQ(game.rTitaniumX, 10);
}

TEST_F(Trading, ARefusedSaleReturnsToTheSellMenuAndIsNotUndone) {
    game.rTitaniumX = 7;
    show(ScreenId::showGameResourcesBourseScreen);
    press("rows/Titanium/sell");
    press("options/All/choose");
    answer(tradeScript, 7);
    EXPECT_EQ(message(), Message::NotEnoughToSell);
    EXPECT_EQ(returnTo(), ReturnTo::SellResources);
    // The refused sale stays applied: 1000 + 7 x 3 = 1021, and no Titanium is left.
    EXPECT_EQ(std::tuple(game.MoneyX, game.rTitaniumX), std::tuple(1021, 0));
}

// The heading takes its own word, as a lead before the goods' name, and the button keeps the verb.
TEST_F(Trading, TheSellMenusHeadingHasAWordOfItsOwn) {
    giveText(device.assets, "de", "sell_heading", "Verkauf:");
    Language::Instance->SetLangugae(LanguageId::German);
    game.rTitaniumX = 7;
    show(ScreenId::showGameResourcesBourseScreen);
    const std::string button = read("rows/Titanium/sell");
    press("rows/Titanium/sell");
    EXPECT_THAT(read("menuTitle"), testing::StartsWith("Verkauf: "));
    EXPECT_NE(button, "Verkauf:");
    Language::Instance->SetLangugae(LanguageId::English);
}

TEST_F(Trading, OnlyTheLoadedCooldownClosesTheMarket) {
    game.sTitanium = -0.25;
    // More than three hours ago, yet the market stays closed: the screen does not work out the end
    // itself but waits for a load that sets the field to 0.
    game.coolDownTimeLeft = device.clock.now - 20'000;
    show(ScreenId::showGameResourcesBourseScreen);
    EXPECT_FALSE(isEnabled("rows/Titanium/buy"));
    EXPECT_EQ(read("rows/Titanium/change"), "-$0.25");
    EXPECT_EQ(widget("rows/Titanium/change").color(), colors::red);
}

}  // namespace
}  // namespace taldris::test
