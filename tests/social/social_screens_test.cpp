/*
 * Drives the social screens, meaning friends, rankings, the hall of fame and achievements, in a
 * test game whose server replies are written by the test. A test sets the game's fields or
 * launches a request and answers it, shows a screen, presses widgets by their path, and reads back
 * texts, sprites, messages and the posts that went out. Rows for replies are built from the same
 * column schema that the game's tables use. Several tests switch the shared language and set it
 * back to English at the end, since later tests read the same instance.
 */
#include "core/account_requests.h"
#include "core/row_schema.h"
#include "presentation/language.h"
#include "presentation/language_id.h"
#include "presentation/map_leaders.h"
#include "presentation/wording.h"
#include "social/gift_texts.h"
#include "social/social_requests.h"
#include "support/language_texts.h"
#include "support/test_game.h"

namespace taldris::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Pair;

TEST(FriendGifts, AreSentOnceARunButAgainAfterAFailure) {
    constexpr auto script = "friends_send_all_gifts";
    TestGame play;
    // Opens the menu afresh and presses the button, so each call is a new visit. A press without
    // this call tests the visit already under way.
    const auto sendGifts = [&] {
        play.show(ScreenId::menuSelectFriendsOptions);
        play.press("options/Gifts/choose");
    };

    sendGifts();
    // Pressed while the first post is still out, so no second one may follow.
    play.press("options/Gifts/choose");
    EXPECT_EQ(play.device.http.count(script), 1);
    play.answer(script, 3);
    EXPECT_EQ(play.message(), Message::PartnershipNotFound);

    sendGifts();
    play.failToConnect(script);
    EXPECT_EQ(play.message(), Message::ConnectionFailed);

    sendGifts();
    // The refusal arrives when its menu is gone and must still allow another attempt, or the next
    // sendGifts would post nothing.
    play.press("options/Invite/choose");  // the menu is left before the refusal comes
    play.answer(script, 4);

    sendGifts();
    play.answer(script, 1);
    EXPECT_TRUE(play.isOn(ScreenId::popMessageSent));

    sendGifts();
    EXPECT_EQ(play.message(), Message::GiftsAlreadySent);
    // Four posts went out: those answered with 3, a failed connection, 4 and 1. The double press
    // and the press after the success added none.
    EXPECT_EQ(play.device.http.count(script), 4);
}

TEST(FriendGifts, ShowTheStateOfBothSides) {
    // The cases go through pairs of states, with kind choosing the bonus to name. A -1 on either
    // side gives the icon for gifts not sent, even if the other side is 1. The last case shows
    // that the text can still name a bonus received.
    const struct {
        int sent, got, kind;
        std::string sprite, sentence;
    } cases[] = {
        {1, 2, 814, "icon_gift_sent_got",
         "You sent Friend Gifts & received some in return\r\nDaily Bonus received: +7 Turns"},
        {1, 0, 801, "icon_gift_sent", "You sent Friend Gifts - none in return yet"},
        {0, 1, 815, "icon_gift_got", "Friend Gifts received - return the favor with your Daily Bonus"},
        {1, -1, 801, "icon_gift_not_sent", "Daily Bonus not sent yet."},
        {-1, 1, 810, "icon_gift_not_sent", "Daily Bonus not sent yet.\r\nDaily Bonus received: +150 Civilians"},
    };
    TestGame play;
    play.show(ScreenId::menuSelectFriendsOptions);
    for (const auto& each : cases) {
        EXPECT_EQ(Player::checkFriendsImage(each.sent, each.got), each.sprite);
        EXPECT_EQ(Player::checkFriendsText(each.sent, each.got, each.kind), each.sentence);
    }
}

// Shows the approved list with one friend, President Ada of Norland, player 7.
void showOneFriend(TestGame& play, int allowGiftsSend) {
    // The player is the sender here, so the other side is the receiver and the heading has to take
    // its name, title and country from the receiver's columns.
    TblFriendsApproved friendship{{.senderID = TestGame::playerNumber,
                                   .receiverID = 7,
                                   .receiverLeaderName = "Ada",
                                   .receiverLeaderTitle = 1,
                                   .receiverCountryName = "Norland"}};
    friendship.idPartner = 5;
    friendship.allowGiftsSend = allowGiftsSend;
    nlohmann::json row;
    // Takes the keys from the schema, so the row follows a renamed column without a change here.
    forEachValue(friendship, [&](const auto& column, const auto& value) { row[std::string(column.replyKey)] = value; });
    // The reply is handled before the screen is shown, so the screen opens with the row already in
    // its table.
    play.game.launch(requests::FriendsGetApprovedList);
    play.answerWithPayload("friends_approved_get",
                           {{"totalData", 1}, {"howManyShowingNow", 1}, {"PackageData", {row}}});
    play.show(ScreenId::showGameFriendsApprovedList);
}

// The heading introduces the other side: its honorific, title, leader, country and number. The gift state stands
// beside it, since a gift on Remove would read as sending one.
TEST(ApprovedFriends, TheGiftStateStandsBesideTheNameAndNotOnRemove) {
    TestGame play;
    showOneFriend(play, 1);
    EXPECT_EQ(play.read("rows/0/heading"), "The Honorable President Ada of Norland 7");
    EXPECT_EQ(play.read("rows/0/secondAction"), "Remove");
    EXPECT_EQ(play.widget<Image>("rows/0/sign").sprite(), "icon_gift_sent");
    // The gift icon belongs to the sign alone; the Remove button has no sprite and the tone of a
    // harmful action.
    EXPECT_EQ(play.widget<Button>("rows/0/secondAction").sprite(), "");
    EXPECT_EQ(play.widget<Button>("rows/0/secondAction").tone(), Button::Tone::harmful);
}

TEST(ApprovedFriends, TheHeadingTheGiftsAndTheLimitTakeTheLanguagesOrder) {
    TestGame play;
    // The numbered placeholders are put in another order than the arguments come in, so code that
    // joined the parts itself would fail. Here the number comes first: "7: " and then the leader.
    giveText(play.device.assets, "de", "phrase_friend_introduction", "%2$s: %1$s");
    giveText(play.device.assets, "de", "phrase_friends_maximum", "%2$s (%1$s)");
    giveText(play.device.assets, "de", "phrase_gifts_given", "%4$s|%3$s|%1$s %2$s");
    Language::Instance->SetLangugae(LanguageId::German);
    showOneFriend(play, 0);
    EXPECT_EQ(play.read("rows/0/heading"), "7: " + Map::honorableLeaderText(1, "Ada", "Norland"));
    // This is the middle of the gift phrase, its third argument between two bars. The count,
    // fourth in the arguments, comes before it, and the side's label and player number come after
    // it.
    const std::string gave = "|" + text(Key::multiplayer535) + "|";
    // The footnote holds the phrase twice, joined by a dash: first for this player, then for
    // friend 7, both with a count of 0.
    EXPECT_EQ(play.read("rows/0/footnote"), "0" + gave + text(Key::multiplayer533) + " " +
                                                std::to_string(TestGame::playerNumber) + " - 0" + gave +
                                                text(Key::multiplayer534) + " 7");
    EXPECT_THAT(play.read("subTitle"),
                testing::EndsWith(lineBreak + counted(Key::MULTIPL187, 7) + " (" + text(Key::resource48) + ")"));
    // The instance is not part of this test's game, so the language has to be put back by hand.
    // The checks above do not end the test when they fail, so this line is still reached.
    Language::Instance->SetLangugae(LanguageId::English);
}

TEST(Rankings, TheActivePlayersAreCountedInTheLanguagesForm) {
    TestGame play;
    // Gives German both forms, so that a wrong choice shows in the text. For 41 German takes
    // "other", while a language such as Serbian takes "one".
    givePlurals(play.device.assets, "de", "active_players", "Aktiv",
                "<item quantity=\"one\">%s aktiver Spieler</item><item quantity=\"other\">%s aktive Spieler</item>");
    Language::Instance->SetLangugae(LanguageId::German);
    TblRanksAndPower player;
    std::tie(player.uIDZ, player.countryNameZ, player.worldRankZ, player.activityZ) = std::tuple(9, "Norland", 2, 1);
    nlohmann::json row;
    forEachValue(player, [&](const auto& column, const auto& value) { row[std::string(column.replyKey)] = value; });
    nlohmann::json reply = {{"totalPlayers", 41}, {"howManyShowingNow", 1}, {"PackageData", {row}}};
    // Fills in the season's keys with zeros, as the test does not look at their values.
    for (const char* season : {"registerActive", "timeEnterHallOfFame", "resetDate", "worldRewardsPool",
                               "worldRewardsNow", "worldRewardsGive", "worldSeason"})
        reply[season] = 0;
    play.game.launch(requests::PowerGetData);
    play.answerWithPayload("power_get_data", reply);
    play.show(ScreenId::showGameRanksAndPower);
    EXPECT_THAT(play.read("subTitle"), testing::EndsWith(labelled(Key::MULTIPL214, "41 aktive Spieler")));
    // Being active is a state that is on, which is no win.
    EXPECT_TRUE(play.isShown("rows/0/sign"));
    // The row's activity of 1 is what puts this sign there.
    EXPECT_EQ(play.widget<Image>("rows/0/sign").sprite(), "state_on");
    Language::Instance->SetLangugae(LanguageId::English);
}

// A leader of the hall of fame is named after the label of the name, in the language's order, where the title stood
// before the label: "Königin Staatsoberhaupt: Zenobia".
TEST(HallOfFame, ALeaderIsNamedInTheLanguagesOrder) {
    TestGame play;
    // The arguments are title, label and name, and this text puts the label first, as the German
    // check below expects. The bars make the borders between the parts visible.
    giveText(play.device.assets, "de", "phrase_hall_of_fame_leader", "%2$s|%1$s|%3$s");
    TblHallOfFame leader;
    std::tie(leader.uIDZ, leader.leaderTitleZ, leader.leaderNameZ) = std::tuple(9, 4, "Zenobia");
    nlohmann::json row;
    forEachValue(leader, [&](const auto& column, const auto& value) { row[std::string(column.replyKey)] = value; });
    // Sends the request and answers it again on each call, so both languages are tested with a
    // newly loaded list.
    const auto showHallOfFame = [&] {
        play.game.launch(requests::PowerGetHallOfFameData);
        play.answerWithPayload("power_hall_of_fame_get_data",
                               {{"totalPlayers", 1}, {"howManyShowingNow", 1}, {"PackageData", {row}}});
        play.show(ScreenId::showGameHallOfFame);
        return play.read("rows/0/heading");
    };
    // Without a text of its own order, English keeps title, label and name: "Queen", "Leader
    // Name:", "Zenobia".
    EXPECT_EQ(showHallOfFame(), "Player Number: 9\r\nQueen Leader Name: Zenobia");
    Language::Instance->SetLangugae(LanguageId::German);
    EXPECT_THAT(showHallOfFame(),
                testing::EndsWith(text(Key::multiplayer9) + "|" + text(Key::leader_title_word4) + "|Zenobia"));
    Language::Instance->SetLangugae(LanguageId::English);
}

// A list that was filled before the language changed is shown in the new one the next time, from the rows that it
// has, without asking for its page again.
TEST(HallOfFame, ShowsTheRowsOfAnEarlierReplyInTheLanguageChosenSince) {
    constexpr auto script = "power_hall_of_fame_get_data";
    TestGame play;
    // The list is loaded and shown in Serbian first, so a caption kept from then would differ from
    // the English one expected later.
    Language::Instance->SetLangugae(LanguageId::Serbian);
    TblHallOfFame leader;
    std::tie(leader.uIDZ, leader.leaderTitleZ, leader.leaderNameZ, leader.countryNameZ) =
        std::tuple(9, 4, "Zenobia", "Norland");
    nlohmann::json row;
    forEachValue(leader, [&](const auto& column, const auto& value) { row[std::string(column.replyKey)] = value; });
    play.game.launch(requests::PowerGetHallOfFameData);
    play.answerWithPayload(script, {{"totalPlayers", 1}, {"howManyShowingNow", 1}, {"PackageData", {row}}});
    play.show(ScreenId::showGameHallOfFame);
    EXPECT_THAT(play.read("rows/0/heading"), testing::StartsWith(text(Key::multiplayer362) + ": 9"));

    // Leaves the list before the switch; the new language is expected when the screen is shown
    // again.
    play.show(ScreenId::showGameMainScreen);
    Language::Instance->SetLangugae(LanguageId::English);
    play.show(ScreenId::showGameHallOfFame);
    EXPECT_EQ(play.read("rows/0/heading"), "Player Number: 9\r\nQueen Leader Name: Zenobia");
    // The row has no capital, so its label stands with nothing after it.
    EXPECT_THAT(play.read("rows/0/body"),
                testing::StartsWith("Country Name: Norland\r\nCapital: \r\nGovernment Type: "));
    EXPECT_EQ(play.read("rows/0/action"), "Player Information");
    // Showing the list again replaces its row; adding to the old ones would make two.
    EXPECT_EQ(play.widget<RowList>("rows").size(), 1);
    // The one post is the one launched by the test, so neither showing posted anything.
    EXPECT_EQ(play.device.http.count(script), 1);
}

TEST(FriendRequests, PostTheFilterAndPageOfOtherListsButHaveNoPages) {
    TestGame play;
    // Values such as other lists leave behind. The request for friend requests sends them along
    // unchanged, as the fields checked below show.
    play.game.offerSelectedType = 5;
    play.game.cPage = 3;
    play.show(ScreenId::menuSelectFriendsOptions);
    play.press("options/Requests/choose");
    EXPECT_EQ(play.device.http.last("friends_requests_get").field("offerSelectedType"), "5");
    EXPECT_EQ(play.device.http.last("friends_requests_get").field("cPage"), "3");

    play.answer("friends_requests_get", 4);
    EXPECT_TRUE(play.isShown("animationLL"));
    // Stays hidden although cPage is 3, which in a list with pages would mean that there are
    // earlier ones.
    EXPECT_FALSE(play.isShown("imageBack"));
}

TEST(FriendRequests, GetOneAnswerAtATimeAndNoneFromTheBackKey) {
    constexpr auto script = "friends_send_request_respond";
    TestGame play;
    play.show(ScreenId::popFriendsAnswerRequest);
    // Closes the question and returns to the list. The count of one further down shows that this
    // sent no answer.
    play.pressKey();
    EXPECT_TRUE(play.isOn(ScreenId::showGameFriendsRequestsList));

    play.show(ScreenId::popFriendsAnswerRequest);
    play.press("answerYes");
    // Pressed while the first answer is out, so it is dropped; the one post carries "1", the
    // answer of the first button.
    play.press("answerNo");
    EXPECT_EQ(play.device.http.count(script), 1);
    EXPECT_EQ(play.device.http.last(script).field("requestAnswer"), "1");
    play.answer(script, 4);
    EXPECT_EQ(play.message(), Message::TooManyFriends);
    // After the message the player returns to the same question, which is still open because the
    // server refused the answer.
    EXPECT_EQ(play.returnTo(), ReturnTo::AnswerFriendRequest);
}

TEST(Achievements, AreClaimableFromTheirThresholdAndOnlyWithAClearFlag) {
    TestGame play;
    play.game.LandX = 7500;
    // Row 1 has a flag that is neither clear nor the claimed one, so it shows dashes although much
    // less land is enough for it, as the claims in the tests below show. Row 6 has the flag 1 and
    // reads "Claimed".
    play.game.achievement1 = 2;
    play.game.achievement6 = 1;
    play.show(ScreenId::showAchievementsScreen);

    // Captions for rows 1 to 7, so index 0 belongs to row 1. With 7500 land and clear flags, rows
    // 2 and 3 can be claimed.
    const std::array captions{" --- ", "Claim", "Claim", " --- ", " --- ", "Claimed", " --- "};
    for (std::size_t index = 0; index < captions.size(); ++index) {
        const std::string button = "rows/" + std::to_string(index + 1) + "/claim";
        EXPECT_EQ(play.read(button), captions[index]);
        EXPECT_EQ(play.isEnabled(button), play.read(button) == "Claim");
    }
}

TEST(Achievements, PayOnceWithoutASyncAndAreReported) {
    TestGame play;
    play.game.LandX = 3000;
    play.show(ScreenId::showAchievementsScreen);
    EXPECT_EQ(play.read("title"), "Achievements - Ada");
    EXPECT_THAT(play.device.log.lines, Contains("Local player: Ada"));
    const int before = play.game.tokensNum;

    play.press("rows/2/claim");
    // Pressed while the claim of row 2 is still out, so it posts nothing and row 1 stays open for
    // later.
    play.press("rows/1/claim");
    play.answer("achievements_update", 1);
    // Counts the posts to all scripts, so it also shows that paying the 750 tokens sent no sync of
    // the balance.
    EXPECT_EQ(play.device.http.posts.size(), 1U);
    EXPECT_EQ(play.game.tokensNum, before + 750);
    EXPECT_THAT(play.device.gameService.reported, ElementsAre(Pair(play.game.settings.AchievementIDs[1], 100.0)));

    // Row 1 was not claimed above, so this is a new claim. Its refusal leaves the balance as it
    // was after the first payment.
    play.press("rows/1/claim");
    play.answer("achievements_update", 2);
    EXPECT_EQ(play.message(), Message::CountryDefeated);
    EXPECT_EQ(play.game.tokensNum, before + 750);
    EXPECT_FALSE(play.device.gameService.authHandler);
}

TEST(Achievements, AreNotClaimedWhileTheWholeBalanceIsOnItsWay) {
    // Both requests deal with the whole token balance, one by loading it and the other by sending
    // it, so a claim paid in between could get lost.
    for (const Request* request : {&requests::PostGameLoadUserData, &requests::PostGameTokensUpdateData}) {
        TestGame play;
        play.game.LandX = 1500;
        play.show(ScreenId::showAchievementsScreen);
        play.game.launch(*request);
        play.press("rows/1/claim");
        EXPECT_EQ(play.device.http.count("achievements_update"), 0);

        // Even a refusal ends the wait, and the same press then posts the claim.
        play.answer(request->script, 3);
        play.press("rows/1/claim");
        EXPECT_EQ(play.device.http.count("achievements_update"), 1);
    }
}

}  // namespace
}  // namespace taldris::test
