/*
 * Plays the technology screen through its widgets, from a click on a row to the post, the reply
 * and the redrawn labels. A purchase changes the game state before the server has answered, so the
 * tests look at the labels both before and after answer(). Countdowns are set relative to
 * game.serverTimeX, and the labels are read with the screen reader on and off, since the two
 * differ in wording and in whether time runs.
 */
#include <gmock/gmock.h>

#include "presentation/language.h"
#include "presentation/language_id.h"
#include "support/language_texts.h"
#include "support/test_game.h"

namespace taldris::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

constexpr const char* script = "technology_update_data";
constexpr ScreenId technology = ScreenId::showGameTechnologyScreen;

// The TestGame base has already signed in when this body runs, so the values set here replace
// those of the sign-in. Tests add their own fields and then call show(), which loads the screen
// from them.
struct Researching : testing::Test, TestGame {
    Researching() {
        game.MoneyX = 100'000;
        game.CiviliansX = 2'000'000;
        game.serverTimeX = 1'000'000;
    }
};

TEST_F(Researching, APurchaseIsAppliedAtOncePostedOnceAndLeavesTheListWhereItIs) {
    game.TechTanksX = 3;
    show(technology);
    // Kept to be compared after the reply: a list that was scrolled again by the redraw would
    // report another jump.
    const auto scrolled = widget<ScrollView>("scrollViewCheck").lastJump();
    press("rows/Tanks/buy");
    // The button still takes this click, as press() would fail the test otherwise. The purchase
    // behind it is dropped because the first is unanswered, which the level of 4 and the single
    // post show.
    press("rows/Tanks/buy");
    EXPECT_EQ(read("rows/Tanks/level"), "4/(999)");
    EXPECT_EQ(read("rows/Tanks/price"), "$28,800");
    ASSERT_EQ(device.http.count(script), 1);
    EXPECT_THAT(device.http.last(script).fieldNames(),
                ElementsAre("deviceUniqueID", "cSecretKey", "worldID", "actionID"));
    EXPECT_EQ(device.http.last(script).field("actionID"), "15");

    answer(script, 1);
    // The charge was for level 3, so 100,000 - 3 * 7200 = 78,400 is left, while the price above is
    // already the one for level 4, 4 * 7200 = 28,800.
    EXPECT_EQ(read("mMoney_txt"), "Money: $78,400.00 million");
    EXPECT_EQ(widget<ScrollView>("scrollViewCheck").lastJump(), scrolled);
}

TEST_F(Researching, APurchaseIsDrawnOnTheNextFrame) {
    game.TechTanksX = 3;
    show(technology);
    // Clicked directly because press() would run frames and hide the moment at which the label is
    // still the old one.
    EXPECT_TRUE(widget<Button>("rows/Tanks/buy").click());
    EXPECT_EQ(read("rows/Tanks/level"), "3/(999)");
    runFrames(1);
    EXPECT_EQ(read("rows/Tanks/level"), "4/(999)");
}

TEST_F(Researching, ARefusalIsExplainedAndUndoesNothing) {
    // Each row holds the reply code, the code of the message shown and the code of the screen it
    // leads to.
    const std::tuple<int, int, int> cases[] = {{2, 122, 10}, {3, 99, 10}, {4, 123, 10}, {5, 1, 18}, {6, 125, 18}};
    for (const auto& [code, shown, then] : cases) {
        show(technology);
        press("rows/Space/buy");
        answer(script, code);
        EXPECT_EQ(std::tuple(codeOf(message()), codeOf(returnTo())), std::tuple(shown, then));
    }
    show(technology);
    press("rows/Space/buy");
    // A code outside the table opens no message. The level of 6 counts the five refused purchases
    // above and this one, so none was taken back.
    answer(script, 7);
    EXPECT_TRUE(isOn(technology));
    EXPECT_EQ(game.TechSpaceX, 6);
}

TEST_F(Researching, AProtectionNotRunningShowsTheLanguagesEndedCountdown) {
    giveText(device.assets, "ru", "countdown_zero", "00 ч 00 мин 00 с");
    Language::Instance->SetLangugae(LanguageId::Russian);
    game.TechGasMasksX = game.serverTimeX - 1000;
    show(technology);
    EXPECT_THAT(read("rows/GasMasks/info"), EndsWith(" 00 ч 00 мин 00 с"));
}

TEST_F(Researching, AProtectionRunsFromItsPurchaseAndASecondOneExtendsIt) {
    game.TechGasMasksX = game.serverTimeX - 1000;
    show(technology);
    EXPECT_THAT(read("rows/GasMasks/info"), EndsWith("72 hours.\r\nTime Left: 00h:00m:00s"));
    // The first purchase counts from the server time and not from the end that lies 1000 seconds
    // back, or it would show less than 72 hours. The second adds its 72 hours to the running end.
    for (const char* timeLeft : {" 72:00:00", " 144:00:00"}) {
        press("rows/GasMasks/buy");
        EXPECT_THAT(read("rows/GasMasks/info"), EndsWith(timeLeft));
        // The reply frees the screen for the next purchase, which would be dropped while this one
        // was pending.
        answer(script, 1);
    }
    EXPECT_EQ(game.TechGasMasksX, game.serverTimeX + 2 * 259'200);
    EXPECT_THAT(read("rows/GasMasks/info"), Not(HasSubstr("72 hours")));
    EXPECT_NE(widget("rows/GasMasks/info").color(), colors::black);
}

TEST_F(Researching, ACountdownIsShownAtOnceAndRunsOnlyWithoutTheReader) {
    // 93,784 seconds are 26 hours (93,600), 3 minutes (180) and 4 seconds.
    game.TechSafeBankX = game.serverTimeX + 93'784;
    for (const bool isReaderOn : {true, false}) {
        device.reader.on = isReaderOn;
        show(technology);
        runFrames(1, 10);
        EXPECT_THAT(read("rows/SafeBank/info"), EndsWith(" 26:03:04"));
        // With the reader on, the ten-second frame leaves the time as it was. With it off, 93,773
        // seconds are left, though the label still reads the starting time.
        EXPECT_FLOAT_EQ(game.TechSafeBankTimeLeftX, isReaderOn ? 93'784 : 93'773);
    }
}

TEST_F(Researching, ACountdownIsWrittenInTheRegionsDigits) {
    device.locale.arabicIndicDigits = true;
    device.reader.on = true;
    game.TechSafeBankX = game.serverTimeX + 93'784;
    show(technology);
    EXPECT_THAT(read("rows/SafeBank/info"), EndsWith(" ٢٦:٠٣:٠٤"));
}

TEST_F(Researching, RowsShowTheirLevelAndPriceToTheEyeAndToTheReader) {
    game.TechEducationX = 999;
    game.TechEnergyX = 5;
    game.TechRoboticsX = 25;
    game.TechNuclearWarHeadX = 50;
    game.TechAgricultureX = 5;
    const struct {
        // The same label carries either text: seen with the reader off, heard with it on. An empty
        // heard text means the label is blank for the reader.
        const char *path, *seen, *heard;
    } cases[] = {
        {"rows/Education/level", "999/(999)", "Level 999/(999)"},
        {"rows/Education/price", "---", "Maximum"},
        {"rows/Education/buy", "---", ""},
        {"rows/Agriculture/level", "Birth Rate\r\n3.5%", "Birth Rate\r\n3.5%"},
        {"rows/Energy/level", "L0", "Level L0 "},
        {"rows/Energy/price", "---", ""},
        {"rows/Robotics/level", "---", "Maximum"},
        {"rows/Robotics/price", "---", ""},
        {"rows/NuclearWarHead/level", "Completed", "Completed"},
        {"rows/ChemicalWarHead/level", "0/(25)", "0/(25)"},
        {"rows/SafeBank/level", "---", ""},
        {"rows/SafeBank/price", "$1,500", "Cost $1,500 million - Money: $100,000.00 million"},
    };
    for (const bool isReaderOn : {false, true}) {
        device.reader.on = isReaderOn;
        // Shown again after the switch, so that the rows are written for the mode just set.
        show(technology);
        for (const auto& [path, seen, heard] : cases) EXPECT_EQ(read(path), isReaderOn ? heard : seen) << path;
    }
}

TEST_F(Researching, InformationTextsGiveTheCountrysFigures) {
    game.TechAgricultureX = 5;
    game.TechUrbanizationX = 999;
    game.totalFreeLandX = 100'000;
    game.TechSearchX = 20;
    game.TechChemicalWarHeadX = 25;
    show(technology);
    EXPECT_THAT(read("rows/Agriculture/info"), EndsWith(": 583"));
    // The figures fit level 999: 999 * 10,000,000 plus the 100,000 of free land, then 999 * 10,000
    // and 999 * 5.
    EXPECT_THAT(read("rows/Urbanization/info"),
                EndsWith(": 9,990,100,000\r\nMaximum Resources: 9,990,000\r\nMaximum Factories: 4,995"));
    EXPECT_THAT(read("rows/Search/info"), EndsWith(" 30%"));
    EXPECT_THAT(read("rows/Robots/info"), HasSubstr("Robotics at level 25"));
    EXPECT_THAT(read("rows/ChemicalWarHead/info"), EndsWith(" (Completed)"));
}

}  // namespace
}  // namespace taldris::test
