/*
 * Checks the token options from their table up to the screen that sells them. The catalogue tests
 * ask the table and its rules about bare GameState records, without a screen. The TokenOptions
 * tests press buttons in a scripted game, where a post stays open until answer() gives its reply.
 * A purchase changes the figures at once and posts a sync, and a load waits until that sync is
 * answered, so the tests count the posts of each script and settle both before the next press.
 */
#include <gmock/gmock.h>

#include "core/token_record.h"
#include "presentation/language.h"
#include "presentation/language_id.h"
#include "support/language_texts.h"
#include "support/test_game.h"
#include "tokens/token_rules.h"

namespace taldris::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* syncScript = "tokens_update7";
constexpr const char* loadScript = "user_load_data";
constexpr int refusedCode = 3;

struct TokenOptions : testing::Test, TestGame {
    TokenOptions() {
        game.tokensNum = 1500;
        game.updateTokensInformation();
        // Opening the screen posts a load. The tests start with this one already counted, which is
        // why their counts of loads begin at 1.
        show(ScreenId::showGamePackages);
        answer(loadScript, refusedCode);
    }

    // Ends the sync and the load that follows it, and leaves the device's figures as they are.
    void settle() {
        // The sync must be answered first, because the load is not posted before that.
        answer(syncScript, 1);
        answer(loadScript, refusedCode);
    }

    std::vector<std::string> postedProof(const char* field) {
        return game.cipher.openProof(device.http.last(syncScript).field(field)).value();
    }
};

TEST(TokenCatalogue, EachOptionHasItsOwnFlagAndItsPrice) {
    const std::map<int, int> unusualPrices{{1, 1000},  {20, 1000}, {21, 1000}, {24, 1000}, {26, 1000}, {27, 3000},
                                           {61, 5000}, {62, 1000}, {63, 1000}, {64, 1000}, {71, 2000}};
    GameState account;
    // The range runs past both ends and across the gap from 28 to 50, so ids without an option are
    // checked as well.
    for (int id = -1; id <= 80; ++id) {
        const TokenOption* option = findTokenOption(id);
        ASSERT_EQ(option != nullptr, (id >= 1 && id <= 27) || (id >= 51 && id <= 77)) << id;
        if (!option) continue;
        const bool isFree = (id >= 65 && id <= 70) || id >= 74;
        EXPECT_EQ(option->price, unusualPrices.contains(id) ? unusualPrices.at(id) : isFree ? 0 : 500) << id;
        if (option->flag) {
            // Each flag takes its option's id and must have held 0 until then. If options 5 and 9
            // shared a flag, 9 would find the 5 there.
            EXPECT_EQ(std::exchange(account.*option->flag, id), 0) << id;
        }
    }
    // Distinct flags could still be swapped, so a few are tied to their ids by name. extraOption30
    // keeps its 0 because no option writes to it.
    EXPECT_THAT((std::array{account.spyOption4, account.spyOption9, account.warOption6, account.extraOption2,
                            account.extraOption13, account.extraOption14, account.extraOption30}),
                ElementsAre(5, 16, 13, 23, 60, 62, 0));
}

TEST(TokenCatalogue, WhatAPressMeans) {
    using enum Tokens::Press;
    // Option 2 is bought at 0, switched at any of the positive flags tried, and dead at -1.
    // Options 1 and 61 can be bought again while their flag is set, and 77 has nothing to switch
    // once bought.
    const std::tuple<int, int, Tokens::Press> cases[] = {{2, 0, Buy}, {2, 1, Switch}, {2, 7, Switch}, {2, -1, Nothing},
                                                         {1, 1, Buy}, {61, 2, Buy},   {77, 0, Buy},   {77, 1, Nothing}};
    for (const auto& [id, flag, meaning] : cases) {
        GameState account;
        account.*findTokenOption(id)->flag = flag;
        EXPECT_EQ(Tokens::meaningOfPress(account, *findTokenOption(id)), meaning) << id << " at " << flag;
    }
}

TEST(TokenCatalogue, RefusalsComeInOrder) {
    struct Case {
        int id, uID, status, tokens, reason;
        std::optional<int> message;
    };
    // Rows that break several rules show which one wins: no uID gives 70 before the status is
    // looked at, the status gives 230 before the tokens, and too few tokens give 71 before the
    // reason. Option 65 is free yet needs one token. Option 2 ignores a reason of 1, which refuses
    // the loan 25.
    const Case cases[] = {{2, 0, 1, 0, 0, 70},     {2, 9, 1, 0, 0, 230},    {2, 9, 0, 499, 0, 71},
                          {2, 9, 0, 500, 1, {}},   {65, 9, 0, 0, 0, 71},    {65, 9, 0, 1, 0, {}},
                          {25, 9, 0, 499, 1, 71},  {25, 9, 0, 500, 1, 231}, {25, 9, 0, 500, 3, 230},
                          {25, 9, 0, 500, 4, 233}, {25, 9, 0, 500, 7, 236}, {25, 9, 0, 500, 9, 0}};
    for (const Case& row : cases) {
        GameState account;
        std::tie(account.uID, account.PlayerStatusX, account.tokensNum, account.reasonCheck) =
            std::tuple(row.uID, row.status, row.tokens, row.reason);
        const auto refusal = Tokens::findPurchaseRefusal(account, *findTokenOption(row.id));
        EXPECT_EQ(refusal ? std::optional(codeOf(*refusal)) : std::nullopt, row.message) << &row - cases;
    }
}

// German labels both figures, "Ihre Token: 1,500 – ID: 1042", where English joins them as "Your Tokens 1,500 - ID:
// 1042".
TEST_F(TokenOptions, TheTokensAndThePlayersNumberFollowTheLanguagesPattern) {
    giveText(device.assets, "de", "player_id", "Nr.");
    // The fourth value carries label and number together, "Nr.: 1042", so the pattern can leave
    // out the third.
    giveText(device.assets, "de", "phrase_tokens_and_id", "%1$s: %2$s – %4$s");
    Language::Instance->SetLangugae(LanguageId::German);
    show(ScreenId::showGamePackages);
    EXPECT_THAT(read("tokenshave"), HasSubstr(": 1,500 – Nr.: 1042\r\n"));
}

TEST_F(TokenOptions, AnOptionIsChargedOnceAndTheLoadWaitsForItsSync) {
    // Buying is the row's main action; once bought, the caption is the option's state, which is plain.
    EXPECT_EQ(widget<Button>("rows/8/buy").tone(), Button::Tone::main);
    press("rows/8/buy");
    // This press comes while the sync is open, so it neither charges again nor switches the option
    // off.
    press("rows/8/buy");
    EXPECT_EQ(read("rows/8/buy"), "On");
    EXPECT_EQ(widget<Button>("rows/8/buy").tone(), Button::Tone::plain);
    EXPECT_THAT(read("tokenshave"), HasSubstr("1,000 - ID: 1042"));
    EXPECT_EQ(device.http.count(syncScript), 1);
    EXPECT_EQ(device.http.count(loadScript), 1);

    settle();
    EXPECT_EQ(device.http.count(loadScript), 2);
    press("rows/8/buy");
    EXPECT_EQ(read("rows/8/buy"), "Off");
    game.getTokensInformation();
    // Switching off stores 2 in the flag and costs nothing, so only the one price of 500 has left
    // the 1500.
    EXPECT_EQ(std::tuple(game.tokensNum, game.tokensUsed, game.warOption1), std::tuple(1000, 500, 2));
}

TEST_F(TokenOptions, BuyingPausingAndResumingOpenAndCloseTheMission) {
    game.MoneyX = 1000;
    // The first press buys, the second pauses and the third resumes. Each must be settled, since a
    // press during an open sync has no effect.
    for (const bool isOpen : {true, false, true}) {
        press("rows/2/buy");
        settle();
        show(ScreenId::menuSelectSpyMission);
        EXPECT_EQ(isShown("options/4/choose"), isOpen);
        show(ScreenId::showGamePackages);
        answer(loadScript, refusedCode);
    }
}

TEST_F(TokenOptions, TheStartScreensLoadWaitsForASyncToo) {
    game.playerSettings().login = 5;
    game.playerSettings().gameParametersAdded = tokenTableIsCurrent;
    press("rows/8/buy");
    pressKey();
    ASSERT_TRUE(isOn(ScreenId::showGameStartScreen));
    EXPECT_EQ(device.http.count(loadScript), 1);
    answer(syncScript, 1);
    EXPECT_EQ(device.http.count(loadScript), 2);
}

TEST_F(TokenOptions, ALoanPostsTheFiguresFromBeforeAndAfter) {
    // The sum 0.1 + 0.2 is not exactly 0.3 in a double, and the civilians do not fit in 32 bits.
    // The posted figures must show neither.
    std::tie(game.MoneyX, game.LandX, game.TurnsX, game.CiviliansX) = std::tuple(0.1 + 0.2, 10, 20, 5'000'000'000);
    game.reasonCheck = 2;
    press("rows/26/buy");
    EXPECT_EQ(std::pair(message(), returnTo()), std::pair(Message::LoanTooSoon, ReturnTo::Options));

    game.reasonCheck = 0;
    press("closeButton");
    answer(loadScript, refusedCode);
    press("rows/26/buy");
    EXPECT_THAT(postedProof("beforeData"), ElementsAre("0.3", "10", "20", "5000000000", "26"));
    // The first four figures are the new totals and the last four what the loan added, so 10 of
    // land and 115 more give 125.
    EXPECT_THAT(postedProof("afterData"),
                ElementsAre("2500.3", "125", "80", "5000003000", "2500", "115", "60", "3000"));
    EXPECT_EQ(game.tokensNum, 500);
}

TEST_F(TokenOptions, NoAdsCanBeBoughtAgainOnceItsFlagIsGone) {
    game.noAdsOption = 1;
    show(ScreenId::showGamePackages);
    EXPECT_FALSE(isEnabled("rows/61/buy"));
    game.noAdsOption = 0;
    show(ScreenId::showGamePackages);
    // The row costs 5000 and the fixture has 1500 tokens, so the button follows the flag and not
    // the balance.
    EXPECT_TRUE(isEnabled("rows/61/buy"));
}

TEST_F(TokenOptions, ADeviceWithoutAnAccountRegistersBeforeItLoads) {
    game.db.emptyTokensData();
    game.db.createEmptyTokensData();
    show(ScreenId::showGamePackages);
    EXPECT_EQ(device.http.count(loadScript), 1);
    answer("user_register", 1);
    EXPECT_EQ(device.http.count(loadScript), 2);
}

TEST_F(TokenOptions, ALoanRowStatesWhatItAdds) {
    EXPECT_EQ(read("rows/27/explain"),
              "Large Loan\r\nCivilians +10,000\r\nMoney +$8,000 million\r\nLand +400 / Turns +200");
}

TEST_F(TokenOptions, ThePopUpKeepsItsTextsForANumberThatIsNoOption) {
    press("rows/27/explain");
    EXPECT_THAT(read("popupText"),
                HasSubstr("Civilians +10,000\r\nMoney +8,000\r\nLand +400\r\nTurns +200\r\n\nTerms"));
    // Number 28 lies just past the first range of options, so the title of 27 stays.
    game.showPopupNum = 28;
    show(ScreenId::popPackageInformation);
    EXPECT_EQ(read("popTitle"), "Large Loan");

    for (const auto& [id, sprite] : {std::pair{13, "war106"}, {17, "war_stealth_attack"}, {18, "war_storm__at_sea"}}) {
        EXPECT_EQ(findTokenOption(id)->texts.sprite, sprite);
    }
}

}  // namespace
}  // namespace taldris::test
