/*
 * Checks how a request to the United Nations is filed, from the choice of type and bribe to the
 * post and its reply. The Filing fixture sits exactly on the limits, so a test breaks one value
 * and expects the matching message. Refusals found on the device must not post anything, and an
 * accepted reply is what spends the turns and starts the cooldown. The pool rules are also tried
 * alone through poolFor().
 */
#include <gmock/gmock.h>

#include "support/test_game.h"
#include "united_nations/request_rules.h"

namespace taldris::test {
namespace {

using namespace UnitedNations;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* filingScript = "un_send_request";
constexpr const char* topUpScript = "un_update_bribe_pool";
constexpr int week = 604'800;

// A request that just passes every check.
struct Filing : testing::Test, TestGame {
    Filing() {
        // Exactly the pool of 500 and the 100 that filing costs.
        game.MoneyX = 600;
        game.TurnsX = 20;
        game.LandX = 1000;
        // Exactly a week of membership, so adding a single second to the join time makes the
        // country too new.
        game.JoinTimeX = static_cast<int>(device.clock.unixSeconds()) - week;
        game.serverTimeX = 777;
        // Both numbers must agree, or the target does not count as chosen.
        game.targetSelection = game.PlayerIDY = 7;
        game.CountryNameY = "Southland";
        game.selectedBribePool = 500;
        game.selectedBribePoolPerCiv = 12;
        chooseRequestType(game, 2);
        show(ScreenId::showGameUnitedNations);
    }
};

TEST(BribePool, NeedsTheValueOfItsRow) {
    // Filing keeps back 100 and a top-up does not, so a row of 1000 needs 1100 in one case and
    // 1000 in the other. The row for all money cuts off fractions: 5000.7 - 100 gives 4900. What
    // remains may be 0 or at least 23, so 122 fails with 22 left and 123 passes. Sums beyond an
    // int stop at INT_MAX.
    const struct {
        int row;
        double money;
        bool isTopUp;
        std::optional<int> pool;
    } cases[] = {
        {noPoolRow, -5, false, 0},      {1000, 1099.9, false, {}},          {1000, 1100, false, 1000},
        {1000, 999, true, {}},          {1000, 1000, true, 1000},           {allMoneyRow, 5000.7, false, 4900},
        {allMoneyRow, 122, false, {}},  {allMoneyRow, 123, false, 23},      {allMoneyRow, 22, true, {}},
        {allMoneyRow, 23.9, true, 23},  {allMoneyRow, 1e12, true, INT_MAX}, {allMoneyRow, 90, false, {}},
        {allMoneyRow, 100.5, false, 0},
    };
    for (const auto& row : cases)
        EXPECT_EQ(poolFor(row.row, row.money, row.isTopUp), row.pool) << row.row << " " << row.money;
}

TEST_F(Filing, EachCheckComesBeforeTheLaterOnes) {
    // From the last check to the first, and no fault is taken back.
    const std::pair<std::function<void()>, Message> faults[] = {
        {[&] { game.GovernmentTypeX = 6; }, Message::TargetIsFascist},
        {[&] { game.TurnsX = 19; }, Message::NotEnoughTurns},
        {[&] { game.connectedNotAllowUN = 1; }, Message::TargetIsConnected},
        {[&] { game.MoneyX = 599.9; }, Message::NotEnoughMoney},
        {[&] { game.coolDownType18 = 1; }, Message::CooldownRunning},
        {[&] { game.targetSelection = 0; }, Message::NoTargetChosen},
        {[&] { game.selectedUNType = 0; }, Message::NoRequestTypeChosen},
        {[&] { ++game.JoinTimeX; }, Message::TooNewToFile},
        {[&] { game.PlayerStatusX = 1; }, Message::CountryDefeated},
    };
    // The faults pile up, so each message has to win over all those before it. A new check belongs
    // in the list at the place it has in the rules.
    for (const auto& [commit, expected] : faults) {
        commit();
        show(ScreenId::showGameUnitedNations);
        press("sendButton");
        EXPECT_EQ(message(), expected);
        EXPECT_EQ(returnTo(), expected == Message::CountryDefeated ? ReturnTo::StartScreen : ReturnTo::UnitedNations);
    }
    EXPECT_EQ(device.http.count(filingScript), 0);
}

TEST_F(Filing, IsPostedOnceAndSpendsItsTurnsOnlyWhenAccepted) {
    press("sendButton");
    press("sendButton");
    ASSERT_EQ(device.http.count(filingScript), 1);
    EXPECT_THAT(device.http.last(filingScript).fieldNames(),
                ElementsAre("deviceUniqueID", "cSecretKey", "worldID", "targetCountry", "unType", "senderBribePool",
                            "senderBribeCiv"));
    // The post alone must not touch the turns, since it may still be refused.
    EXPECT_EQ(game.TurnsX, 20);

    // Money is taken over from the reply as 12.5, all 20 turns go, and the cooldown starts at the
    // fixture's server time of 777.
    answer(filingScript, 1, {{"unMData", 12.5}});
    EXPECT_EQ(std::tuple(game.MoneyX, game.TurnsX, game.coolDownType18, game.coolDownTime18),
              std::tuple(12.5, 0, 1, 777));
    EXPECT_EQ(device.http.last("un_get_data").field("unActionSelection"), "103");
    press("sendButton");  // which must not run into the cooldown that has just begun
    answer("un_get_data", 4);
    EXPECT_TRUE(isOn(ScreenId::showGameUnitedNationsList));
}

TEST_F(Filing, TheCooldownStartComesWithItsRefusalAlone) {
    // The rows share one game, so their order counts. Code 2 ignores the value, "soon" is not a
    // number and leaves 0, 66 is stored, and the null after it keeps that 66.
    const std::tuple<int, nlohmann::json, int> replies[] = {
        {2, "55", 0}, {5, "soon", 0}, {5, 66, 66}, {5, nullptr, 66}};
    for (const auto& [code, user, start] : replies) {
        show(ScreenId::showGameUnitedNations);
        press("sendButton");
        answer(filingScript, code, {{"user", user}});
        EXPECT_EQ(message(), code == 5 ? Message::CooldownRunning : Message::CannotTargetYourself);
        EXPECT_EQ(game.coolDownTime18, start);
    }
}

TEST_F(Filing, ASelectionThatIsNotTheLoadedCountryIsNoTarget) {
    EXPECT_THAT(read("summary"), HasSubstr("Southland - 7"));
    // The loaded country is still 7, so neither its name nor its number may stand for the chosen
    // 8.
    game.targetSelection = 8;
    show(ScreenId::showGameUnitedNations);
    EXPECT_EQ(read("summary"), "");
    EXPECT_EQ(read("choices/Target/choose"), "Choose a Target Country");
    press("sendButton");
    EXPECT_EQ(message(), Message::NoTargetChosen);
}

TEST_F(Filing, ATypeNeedsItsActiveOptionAndFreedomDropsTheBribe) {
    // A flag of 2 is an option that was bought and then paused, which is not enough for type 3.
    // Type 10 has its option on.
    game.extraOption6 = 2;
    game.extraOption13 = 1;
    game.updateTokensInformation();
    press("choices/Type/choose");
    EXPECT_FALSE(isEnabled("options/3/choose"));
    EXPECT_FALSE(chooseRequestType(game, 3));

    press("options/10/choose");
    EXPECT_FALSE(isShown("choices/Bribe/choose"));
    EXPECT_EQ(std::tuple(game.selectedUNType, game.selectedBribePool, game.selectedBribePoolPerCiv),
              std::tuple(10, 0, 0));
}

TEST_F(Filing, TheExplanationChoosesATypeUnderTheSameRules) {
    game.playerSettings().gameHelp = true;
    game.extraOption13 = 1;
    game.updateTokensInformation();
    press("choices/Type/choose");
    press("options/3/explain");
    EXPECT_FALSE(isEnabled("selectButton"));
    press("closeButton");

    // With the help on, choosing a type opens its explanation first, and selectButton makes the
    // choice.
    press("options/10/choose");
    press("selectButton");
    EXPECT_TRUE(isOn(ScreenId::showGameUnitedNations));
    EXPECT_EQ(std::tuple(game.selectedUNType, game.selectedBribePool, game.selectedBribePoolPerCiv),
              std::tuple(10, 0, 0));
}

TEST_F(Filing, ThePoolOfALaterTopUpIsNotSentWithFreedom) {
    // Sets the type directly instead of through chooseRequestType(), so the pool of 500 is still
    // there when the request is posted.
    game.selectedUNType = 10;
    press("sendButton");
    EXPECT_EQ(device.http.last(filingScript).field("senderBribePool"), "0");
}

TEST_F(Filing, APoolWithoutARateIsNotSent) {
    game.selectedBribePoolPerCiv = 0;
    // This covers only the cost of filing. The post goes out because a pool without a rate is not
    // counted in the price either.
    game.MoneyX = 100;
    press("sendButton");
    EXPECT_EQ(device.http.last(filingScript).field("senderBribePool"), "0");
}

TEST_F(Filing, ATopUpIsPaidOnce) {
    game.addBribe = 1;
    game.idUN = 31;
    game.RankEconomyX = game.RankTotalPowerX = 2000;
    show(ScreenId::menuUnitedNationsBribePool);
    press("options/500/choose");
    press("options/23/choose");
    press("options/85/choose");
    answer(topUpScript, 1);
    press("options/85/choose");
    ASSERT_EQ(device.http.count(topUpScript), 1);
    EXPECT_EQ(device.http.last(topUpScript).field("senderBribeCiv"), "23");
    // The 500 leaves the money and both ranks once, without the 100 that filing costs: 600 becomes
    // 100 and 2000 becomes 1500.
    EXPECT_EQ(std::tuple(game.MoneyX, game.RankEconomyX, game.RankTotalPowerX), std::tuple(100, 1500, 1500));
}

}  // namespace
}  // namespace taldris::test
