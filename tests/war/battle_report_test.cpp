/*
 * Sets by hand the figures that a battle leaves in the game state, then reads the texts that the
 * results screen makes of them. The fixture starts from armForWar, and report draws the screen for
 * one operation. The game lives as long as its test, so figures set before one report still count
 * in the next; several tests rely on this to show which of two figures prevails.
 */
#include <gmock/gmock.h>

#include "presentation/language.h"
#include "presentation/language_id.h"
#include "presentation/wording.h"
#include "support/language_texts.h"
#include "support/test_game.h"
#include "war/armed_country.h"

namespace taldris::test {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::Pair;

struct BattleResult : testing::Test, TestGame {
    BattleResult() { armForWar(game); }

    void report(int operation) {
        game.selectedMission = operation;
        show(ScreenId::showGameWarRoomResults);
    }

    // The attacker's cell comes first and the defender's second, the order that the Pair matchers
    // below follow.
    std::pair<std::string, std::string> losses(const std::string& row) const {
        return {read("losses/" + row + "/attacker"), read("losses/" + row + "/defender")};
    }
};

TEST_F(BattleResult, MissilesStoppedByLasersCountAsLaunchedAndCostNoInterceptor) {
    game.BallisticWarHead = 5;
    game.HowManyBallisticMissilesLaunched = 7;
    game.HowManyBallisticMissilesHit = 5;
    game.HowManyAntiBallisticMissilesUsed = 2;
    report(9);
    // With none stopped by lasers the line is left out, not shown as zero.
    EXPECT_THAT(read("txt_BallisticAttack"), Not(HasSubstr("lasers")));

    // The number launched is a sum: 7 plus the 3 stopped by lasers gives 10. The interceptors used
    // stay at 2, since a missile stopped by a laser needs none.
    game.InterceptedByLasers = 3;
    report(9);
    EXPECT_EQ(read("txt_BallisticAttack"),
              "Missiles launched: 10\r\nWarhead Nuclear\r\nMissiles that hit: 5\r\nStopped by lasers: 3\r\n"
              "Anti-Ballistic Missiles used: 2");
}

TEST_F(BattleResult, EachOperationShowsItsOwnRows) {
    // Pairs of an operation and its number of rows. A code without rows, such as 999, gives an
    // empty list and no error.
    for (const auto& [operation, rows] : {std::pair{71, 12U}, {72, 3U}, {10, 2U}, {103, 6U}, {121, 2U}, {999, 0U}}) {
        report(operation);
        EXPECT_EQ(widget<RowList>("losses").size(), rows) << operation;
    }
    // The attacker has no figure in this row, so its cell is empty and not 0.
    game.AntiBallisticMissilesLostY = 1200;
    report(121);
    EXPECT_THAT(losses("AntiBallisticMissiles"), Pair("", "1,200"));
    report(113);
    EXPECT_FALSE(isShown("warResultsShow") || isShown("txt_SuperPowers"));
}

TEST_F(BattleResult, LandAndPeopleThatChangeSidesAreSigned) {
    game.LandLostY = 7;
    report(72);
    EXPECT_THAT(losses("Land"), Pair("+7", "-7"));
    // Once both sides have lost land, 5 and 7, both cells show 0; the difference of 2 is not
    // worked out.
    game.LandLostX = 5;
    report(72);
    EXPECT_THAT(losses("Land"), Pair(" 0 ", " 0 "));

    game.RebelsJoin = 40;
    report(120);
    EXPECT_THAT(losses("Civilians"), Pair("-40", "+40"));
    EXPECT_EQ(read("losses/Civilians/subject"), "Rebels");
    // After a report on the rebels the defender's number is 1000, not the 7 of the country still
    // chosen as target.
    EXPECT_EQ(game.defenderID, 1000);
    game.RebelsLeaving = 30;
    report(120);
    EXPECT_THAT(losses("Civilians"), Pair("0", "0"));
}

TEST_F(BattleResult, TheReaderGetsSentencesAndTheRebelsAreNotNamedAfterTheLastTarget) {
    // With the reader on, a cell is heard without its row and column, so it carries the label, the
    // country and the figure itself.
    device.reader.on = true;
    game.TroopsLostX = 12;
    game.TroopsLostY = 34;
    report(72);
    EXPECT_THAT(losses("Troops"), Pair("Troops Losses Northland 12", "Troops Losses Southland 34"));
    report(120);
    EXPECT_EQ(losses("Troops").second, "Troops Losses Rebels 34");
}

// Land that changed no hands is spoken as a label and its figure, with the language's separator.
TEST_F(BattleResult, UnchangedLandIsSpokenWithTheLanguagesSeparator) {
    device.reader.on = true;
    std::tie(game.LandLostX, game.LandLostY) = std::tuple(5, 7);
    report(72);
    EXPECT_THAT(losses("Land"), Pair("Land: 0", "Land: 0"));
    // U+202F is the narrow no-break space that French typography sets before a colon. Only the
    // separator is replaced, so the label is looked up and not spelled out.
    giveText(device.assets, "fr", "label_separator", "\u202f: ");
    Language::Instance->SetLangugae(LanguageId::French);
    report(72);
    EXPECT_EQ(losses("Land").first, text(Key::rpland) + "\u202f: 0");
    Language::Instance->SetLangugae(LanguageId::English);
}

TEST_F(BattleResult, TheMoneyReportFollowsTheLoser) {
    // Lost industry alone does not bring up the text after operation 130.
    game.IndustryLostY = 4;
    report(130);
    EXPECT_FALSE(isShown("txt_IndustryAttack"));

    game.MoneyLostY = 300;
    game.DestroyedFactoriesY = 2;
    report(71);
    EXPECT_EQ(read("txt_IndustryAttack"), "Spoils go to the victor.\r\nSpoils $300 million");
    // The defender's loss is still 300, but a loss of the attacker takes its place: only the 20
    // million are reported.
    game.MoneyLostX = 20;
    report(71);
    EXPECT_EQ(read("txt_IndustryAttack"), "Spoils from the attacker go to the victor.\r\nSpoils $20 million");
}

TEST_F(BattleResult, TheSpoilsBeforeASumHaveAWordOfTheirOwn) {
    giveText(device.assets, "de", "spoils_label", "Beute:");
    Language::Instance->SetLangugae(LanguageId::German);
    game.MoneyLostY = 300;
    report(71);
    EXPECT_EQ(read("txt_IndustryAttack"),
              lines(words(Key::multiplayer396, Key::country_lost), "Beute: " + wholeMillions(300)));
    Language::Instance->SetLangugae(LanguageId::English);
}

TEST_F(BattleResult, CovertAttacksKeepTheirSecret) {
    // Each row holds an operation, the value of WarWin and whether the title keeps the secret.
    // Operations 111 and 121 keep it only when won, 113 even when WarWin is 0, and 122 not even
    // when won.
    for (const auto& [operation, won, isSecret] : {std::tuple{111, 1, true},
                                                   {111, 0, false},
                                                   {121, 1, true},
                                                   {121, 0, false},
                                                   {130, 1, true},
                                                   {113, 0, true},
                                                   {122, 1, false}}) {
        game.WarWin = won;
        report(operation);
        EXPECT_EQ(read("titleTextAttacker").ends_with("remains a secret."), isSecret) << operation;
    }
}

}  // namespace
}  // namespace taldris::test
