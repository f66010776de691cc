/*
 * Opens the option information popup for an entry of a catalogue and checks its text, its title
 * and what its buttons do. The catalogue and the entry travel through two fields of the game,
 * which the popup reads when it is shown, so both are set before that. Some expected figures are
 * taken from the tables of missions and operations, which ties the wording to the rules. The last
 * test follows the choice back into the game's selection fields.
 */
#include <gmock/gmock.h>

#include "espionage/spy_missions.h"
#include "screens/base/option_catalogue.h"
#include "screens/common/dialog_scene.h"
#include "war/operations.h"

namespace taldris {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

struct OptionInformationTest : test::DialogScene {
    // Sets both fields, shows the popup and returns its message. Later reads of "popTitle" or
    // "popMessage" in a test refer to the last entry explained.
    const std::string& explain(OptionCatalogue catalogue, int option = 0) {
        game.optionInformationScreen = codeOf(catalogue);
        game.optionInformationType = option;
        play.show(ScreenId::popOptionInformation);
        return play.read("popMessage");
    }
};

TEST_F(OptionInformationTest, ASpyMissionEndsWithItsCosts) {
    EXPECT_THAT(explain(OptionCatalogue::SpyMissions, 15),
                EndsWith("\r\n\r\nCost\r\nMoney: 1 million\r\nTurns: 5\r\nCooldown: 30 Minutes\r\n"));
    EXPECT_THAT(explain(OptionCatalogue::SpyMissions, 14), EndsWith("Cooldown: 60 Minutes\r\n"));
    // The popup still shows mission 14 here, so the title is that mission's. Mission 12 below has
    // no explanation and yields an empty text, not an error.
    EXPECT_EQ(play.read("popTitle"), text(Key::launch_satellite));
    EXPECT_EQ(explain(OptionCatalogue::SpyMissions, 12), "");
}

// These figures are part of the wording, so a change of balance must reach the texts too.
TEST_F(OptionInformationTest, TheWordingAgreesWithTheRules) {
    for (const SpyMissionInfo& mission : spyMissions) {
        // The satellite is the one mission left out of the comparison of success rates.
        if (mission.id == SpyMission::Satellite) continue;
        EXPECT_THAT(explain(OptionCatalogue::SpyMissions, codeOf(mission.id)),
                    HasSubstr(fmt::format("Chance: {}%, plus {} point", mission.baseRate, mission.ratePerLevel)));
    }
    for (const OperationInfo& operation : warOperations()) {
        // Operations that take no turns are skipped, as there is no figure to look for.
        if (operation.turns == 0) continue;
        // Below 60 minutes the text must give minutes, from there on whole hours: 1800 seconds are
        // looked for as " 30 minutes" and 7200 as " 2 hour", which also matches "2 hours".
        const int minutes = operation.cooldownSeconds() / 60;
        const std::string cooldown =
            minutes < 60 ? fmt::format(" {} minutes", minutes) : fmt::format(" {} hour", minutes / 60);
        EXPECT_THAT(explain(OptionCatalogue::WarOperations, operation.code()),
                    testing::AllOf(HasSubstr(fmt::format(" {} turns", operation.turns)), HasSubstr(cooldown)));
    }
}

TEST_F(OptionInformationTest, AGovernmentShowsItsFigures) {
    // Each row gives the number of line breaks in the message and the income as it is written. The
    // space after a figure keeps "$0.0001 " from matching "$0.00012 ".
    const struct {
        int type;
        int lineCount;
        const char* income;
    } cases[] = {
        {1, 6, "$0.00012 "}, {4, 8, "$0.0001 "}, {5, 8, "$0.000095 "}, {6, 9, "$0.000093 "}, {7, 8, "$0.00009 "}};
    for (const auto& [type, lineCount, income] : cases) {
        const std::string& message = explain(OptionCatalogue::GovernmentTypes, type);
        EXPECT_EQ(std::ranges::count(message, '\n'), lineCount);
        EXPECT_THAT(message, HasSubstr(income));
    }
    // The popup still shows the last row, type 7.
    EXPECT_THAT(play.read("popMessage"), HasSubstr(words("+2%", Key::multiplayer42)));
}

TEST_F(OptionInformationTest, TheRewardsFollowTheSeasonsKind) {
    // With 30 in worldRewardsNow the text shows -20 for kind 1, which is 50 less, and -2,970 for
    // kind 2, which is 3,000 less. A negative result is shown as it is, and kind 3 names no sum at
    // all.
    game.worldRewardsNow = 30;
    game.totalPlayers = 1200;
    game.registerActive = 1;
    EXPECT_THAT(explain(OptionCatalogue::RankingRewards), HasSubstr(": $-20 USD \r\n\r\n"));
    game.registerActive = 2;
    EXPECT_THAT(explain(OptionCatalogue::RankingRewards), HasSubstr(": $-2,970 Tokens\r\n\r\n"));
    game.registerActive = 3;
    EXPECT_THAT(explain(OptionCatalogue::RankingRewards), testing::Not(HasSubstr("$")));
    EXPECT_THAT(play.read("popMessage"), EndsWith("Taldris: 1,200"));

    // There is nothing to select on the rewards page; a key press leads to the ranks and asks them
    // to update.
    EXPECT_FALSE(play.isShown("selectButton"));
    play.pressKey();
    EXPECT_TRUE(play.isOn(ScreenId::showGameRanksAndPower));
    EXPECT_TRUE(game.signalsOf(ScreenId::showGameRanksAndPower).updateData);
}

TEST_F(OptionInformationTest, SelectChoosesWhateverTheBalanceAndCloseChoosesNothing) {
    game.MoneyX = 0;
    explain(OptionCatalogue::WorldMissions);
    explain(OptionCatalogue::UnitedNationsActions, 10);
    EXPECT_FALSE(play.isEnabled("selectButton")) << "the request type is still locked";
    // Unlocks the request type. The popup must be shown again for its button to be enabled.
    game.extraOption13 = 1;
    explain(OptionCatalogue::UnitedNationsActions, 10);
    play.press("selectButton");
    EXPECT_TRUE(play.isOn(ScreenId::showGameUnitedNations));
    EXPECT_EQ(game.selectedUNType, 10);
    // The price is stored although the player has no money: selecting does not test the balance.
    EXPECT_EQ(game.totalPrice, 100);

    explain(OptionCatalogue::WarOperations, 71);
    play.press("closeButton");
    EXPECT_TRUE(play.isOn(ScreenId::menuSelectWarAction));
    // Closing returns to the menu and leaves the selection at 0, though operation 71 had been
    // explained.
    EXPECT_EQ(game.selectedMission, 0);
}

}  // namespace
}  // namespace taldris
