/*
 * Shows a player's card in many states and checks which actions it offers, what it reads and where
 * those actions lead. The fixture puts player 7 of Norland on the card; a test then changes the
 * game's fields and shows the card again, because its contents follow the state at that moment.
 * Helpers that ask about or choose an action show the card first, so a test that must go on from
 * the card as it stands presses through the scene directly. Server replies are fed in after the
 * press that asks for them.
 */
#include <gmock/gmock.h>

#include "screens/common/dialog_scene.h"

namespace taldris {
namespace {

using testing::HasSubstr;

struct PlayerCardTest : test::DialogScene {
    static constexpr int other = 7;

    PlayerCardTest() {
        game.uIDZ = other;
        game.countryNameZ = "Norland";
    }

    void show() { play.show(ScreenId::showGamePlayerInformation); }
    bool offers(const std::string& action) {
        show();
        return play.isShown("actions/" + action);
    }
    // Showing the card again discards what an earlier step left on it, so the repeated presses in
    // the kick test do not go through here.
    void choose(const std::string& action) {
        show();
        play.press("actions/" + action + "/choose");
    }
    // Sets both conditions for a kick: the own player leads, and both players are in alliance 3.
    void leadTheirAlliance() {
        game.allianceLeaderID = game.uID;
        game.PlayerAllianceX = game.allianceIDZ = 3;
    }
};

TEST_F(PlayerCardTest, TheOwnCardAndADefeatedCountryOfferLess) {
    game.playerStatusZ = 1;
    EXPECT_TRUE(offers("contactLeader"));
    EXPECT_FALSE(offers("sendOffer"));
    EXPECT_FALSE(offers("sendFriendInvite"));
    EXPECT_THAT(play.read("leaderInformationTxt"), testing::StartsWith(text(Key::multiplayer465)));
    EXPECT_THAT(play.read("leaderInformationTxt"), HasSubstr("Alliance Name: ---"));

    // The status goes back to normal so that what is missing below is due to the card being the
    // player's own. Leading the alliance makes the kick case strict: a leader still cannot kick
    // himself.
    game.playerStatusZ = 0;
    game.uIDZ = game.uID;
    leadTheirAlliance();
    for (const char* hidden : {"contactLeader", "sendSpies", "sendShipment", "checkAlliance", "kickFromAlliance"}) {
        EXPECT_FALSE(offers(hidden)) << hidden;
    }
    for (const char* shown : {"checkLastNews", "checkUNRequests", "checkUNResolutions"}) {
        EXPECT_TRUE(offers(shown)) << shown;
    }
}

TEST_F(PlayerCardTest, TheAddressIsOnlyForThoseWhomTheLeaderAdmits) {
    const struct {
        int permission;
        int ownAlliance;
        int theirAlliance;
        int areAllies;
        bool isShown;
        const char* address = "ada@example.org";
    } cases[] = {{1, 0, 0, 0, true},  {1, 0, 0, 0, false, "ada"}, {2, 0, 0, 1, false}, {2, 3, 3, 0, true},
                 {3, 3, 3, 0, false}, {3, 0, 0, 1, true},         {4, 3, 3, 0, true},  {4, 3, 4, 0, false},
                 {4, 0, 0, 1, true},  {0, 3, 3, 1, false}};
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        game.contactAllowZ = row.permission;
        game.PlayerAllianceX = row.ownAlliance;
        game.allianceIDZ = row.theirAlliance;
        game.areAlliesZ = row.areAllies;
        game.contactOptionZ = row.address;
        EXPECT_EQ(offers("contactByEmail"), row.isShown);
        // Reads the card that offers has just shown. A hidden address must be missing from the
        // text as well as from the actions.
        EXPECT_EQ(play.read("leaderInformationTxt").find(row.address) != std::string::npos, row.isShown);
    }
}

TEST_F(PlayerCardTest, OnlyTheFirstInTheWorldCountsDownToTheHallOfFame) {
    // The countdown runs for 604,800 seconds from entry. Entry lies 599,400 seconds back, so 5,400
    // are left: 1 hour and 30 minutes.
    game.timeEnterHallOfFame = static_cast<int>(play.device.clock.now) - 604'800 + 5400;
    game.worldRankZ = 2;
    show();
    EXPECT_EQ(play.read("subTitleTop"), text(Key::multiplayer185));
    game.worldRankZ = 1;
    show();
    EXPECT_THAT(play.read("subTitleTop"), HasSubstr("Hours: 1 + Minutes: 30"));
}

TEST_F(PlayerCardTest, ActionsDropWhatEarlierScreensLeft) {
    game.sendMessageToPlayerID = 99;
    choose("contactLeader");
    EXPECT_EQ(game.sendMessageToPlayerID, other);
    EXPECT_EQ(game.receiverCountryName, "Norland");

    game.selectedCountryName = "Oldland";
    choose("checkLastNews");
    EXPECT_EQ(game.selectedCountryName, "");
    play.answer("news_get_world_war_data", noRowsCode);
    EXPECT_TRUE(play.isOn(ScreenId::showGameNewsWorld));

    game.cPage = 5;
    choose("checkUNResolutions");
    EXPECT_EQ(game.cPage, 1);
    EXPECT_EQ(game.unActionSelection, 1002);
    EXPECT_EQ(game.targetSelection, other);
}

TEST_F(PlayerCardTest, ALeaderKicksOnlyMembersAndThenSeesTheRest) {
    leadTheirAlliance();
    game.allianceIDZ = 4;
    EXPECT_FALSE(offers("kickFromAlliance"));

    leadTheirAlliance();
    choose("kickFromAlliance");
    play.answer("alliance_kick_player", 5);
    EXPECT_EQ(play.message(), Message::KickLimitReached);
    play.press("closeButton");

    play.press("actions/kickFromAlliance/choose");
    // Counted after the first press, so the second one, made while the reply is pending, must not
    // post again.
    const auto posted = play.device.http.posts.size();
    play.press("actions/kickFromAlliance/choose");
    EXPECT_EQ(play.device.http.posts.size(), posted);
    // Success alone does not leave the card; the member list opens once its own request is
    // answered, even with no rows.
    play.answer("alliance_kick_player", successCode);
    EXPECT_TRUE(play.isOn(ScreenId::showGamePlayerInformation));
    play.answer("alliance_get_members", noRowsCode);
    EXPECT_TRUE(play.isOn(ScreenId::showGameAllianceMembers));
}

TEST_F(PlayerCardTest, BackLeadsToTheOriginOnceAndOtherwiseToTheMenu) {
    const struct {
        int origin;
        ScreenId screen;
        bool refreshes;
        int originAfter;
    } cases[] = {{5, ScreenId::showGameDiplomacyShipments, true, 0},
                 {3, ScreenId::menuSelectDiplomacyOfferRespond, false, 0},
                 {19, ScreenId::showGameUnitedNationsVotes, false, 0},
                 {7, ScreenId::menuSelectMain, false, 7}};
    // A known origin is used once and cleared to 0. Origin 7 has no screen to return to here, so
    // it leads to the main menu and keeps its value.
    for (const auto& [origin, screen, refreshes, originAfter] : cases) {
        game.loadPlayerDataScreen = origin;
        show();
        play.pressKey();
        EXPECT_EQ(play.screen(), nameOf(screen));
        EXPECT_EQ(game.signalsOf(screen).updateData, refreshes);
        EXPECT_EQ(game.loadPlayerDataScreen, originAfter);
    }
}

}  // namespace
}  // namespace taldris
