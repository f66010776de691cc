/*
 * Follows a request from the open vote to the resolution it may become. The first tests work out
 * bribes and standings on a bare Motion. The Voting tests show one prepared request and check the
 * button texts, the posted record and the word order that a language sets. The Assembly tests join
 * a practice world that answers through the game's own device, so a press on the screen and a
 * direct call to a script act on the same world. Moving the device's clock is what closes the
 * voting there.
 */
#include <gmock/gmock.h>

#include "core/numbers.h"
#include "presentation/language.h"
#include "presentation/language_id.h"
#include "presentation/wording.h"
#include "support/language_texts.h"
#include "support/practice_world.h"
#include "support/test_game.h"
#include "united_nations/request_rules.h"
#include "united_nations/request_summary.h"
#include "united_nations/request_types.h"
#include "united_nations/united_nations_requests.h"

namespace taldris::test {
namespace {

using namespace UnitedNations;
using testing::ElementsAre;

constexpr const char* voteScript = "un_send_vote";
constexpr int threeDays = 259'200;

// The shared starting point: an open request from 5 against 6 with 11 votes in favor. Tests change
// single fields of their copy.
Motion openRequest() {
    Motion request;
    request.idUN = 431;
    request.senderID = 5;
    request.receiverID = 6;
    request.senderBribePool = 30'000;
    request.senderBribeCiv = 20;
    request.senderPayBribe = 1200;
    request.unStatus = 1;
    request.unVoteYes = 11;
    return request;
}

TEST(Bribe, IsTheRatePerMillionUpToThePoolAndOnlyForNeutralsOnAnOpenRequest) {
    // The arguments are pool, rate and civilians. A rate of 20 on 1.5 million gives 30, and a pool
    // of 25 cuts that to 25. At 10,000 civilians a rate of 50 comes to half a unit and is dropped.
    // The largest count must end at the pool rather than overflow.
    EXPECT_EQ(bribeFrom(50, 20, 1'500'000), 30);
    EXPECT_EQ(bribeFrom(25, 20, 1'500'000), 25);
    EXPECT_EQ(bribeFrom(500, 50, 10'000), 0);
    EXPECT_EQ(bribeFrom(500, 100, INT64_MAX), 500);

    Motion request = openRequest();
    EXPECT_EQ(bribeOffer(request, 7, 1'000'000).forYes, 20);
    // Country 6 is the receiver, so it is a party to the request and gets no offer.
    EXPECT_EQ(bribeOffer(request, 6, 1'000'000).forYes, 0);
    request.unStatus = 2;
    EXPECT_EQ(bribeOffer(request, 7, 1'000'000).forYes, 0);
}

// An open request awaits the vote or is undecided. Once closed, a vote wins if its side has more:
// with 11 in favor and 10 against, vote 1 has won and vote 2 has lost. A tie, a vote of 3 or no
// vote leaves it undecided.
TEST(Standing, FollowsTheOwnVoteOnceTheRequestIsClosed) {
    // Status, own vote, and the votes against the 11 in favor.
    const std::tuple<int, int, int, Standing> cases[] = {
        {1, 0, 0, Standing::AwaitsVote}, {1, 1, 0, Standing::Undecided},  {2, 1, 10, Standing::Won},
        {2, 2, 12, Standing::Won},       {2, 1, 12, Standing::Lost},      {2, 2, 10, Standing::Lost},
        {2, 2, 11, Standing::Undecided}, {2, 3, 12, Standing::Undecided}, {2, 0, 0, Standing::Undecided}};
    for (const auto& [status, vote, against, expected] : cases) {
        Motion request = openRequest();
        std::tie(request.unStatus, request.voteType, request.unVoteNo) = std::tuple(status, vote, against);
        EXPECT_EQ(standingOf(request), expected) << status << " " << vote << " " << against;
    }
}

struct Voting : testing::Test, TestGame {
    Voting() {
        game.PlayerIDX = playerNumber;
        game.LandX = 1000;
        // At the request's rate of 20 per million this comes to 40,000, so the offer is held down
        // to the pool of 30,000.
        game.CiviliansX = 2'000'000'000;
        game.unTypeShow = 1;
        // The request must be in place before the screen is shown, since the screen builds its
        // texts from it.
        setCurrentRequest(game, openRequest());
        show(ScreenId::showGameUnitedNationsVotes);
    }
    // The language is shared by the whole program, so a test that left it in German would change
    // the texts read by later ones.
    ~Voting() override { Language::Instance->SetLangugae(LanguageId::English); }

    // The line of the filer's own pool, as its leader Norerus reads it in German, which the test goes on in.
    std::string ownPoolInGerman() {
        Language::Instance->SetLangugae(LanguageId::German);
        Motion request = openRequest();
        // Makes the player the filer, because only a party is shown the pool under its leader's
        // name.
        std::tie(request.senderID, request.senderLeaderName) = std::tuple(playerNumber, "Norerus");
        setCurrentRequest(game, request);
        show(ScreenId::showGameUnitedNationsVotes);
        return read("ownPool");
    }
};

TEST_F(Voting, PostsTheUpdatedCopyOnceAndARefusalDoesNotUndoIt) {
    EXPECT_EQ(read("vote_yes"), "Vote Yes\r\noffers you\r\n$30,000 million");
    EXPECT_EQ(read("vote_no"), "Vote No");
    press("vote_yes");
    press("vote_no");
    ASSERT_EQ(device.http.count(voteScript), 1);
    // The record already holds the result of the vote: the pool falls from 30,000 to 0, the sum
    // paid rises from 1200 to 31,200, and the votes in favor go from 11 to 12. The last two values
    // are the vote and the bribe received.
    EXPECT_THAT(game.cipher.openRecord(device.http.last(voteScript).field("dataPackage")).value(),
                ElementsAre("431", "0", "20", "31200", "0", "0", "0", "12", "0", "0", "1", "30000"));

    answer(voteScript, 5);
    // The bribe was credited when the vote was sent, and the refusal leaves both the money and the
    // vote standing.
    EXPECT_EQ(game.MoneyX, 30'000);
    press("vote_no");
    EXPECT_EQ(message(), Message::AlreadyVoted);
    EXPECT_EQ(returnTo(), ReturnTo::UnitedNationsList);
}

// A party sees its own pool named after its leader, in the language's order.
TEST_F(Voting, APartysOwnPoolTakesTheLanguagesOrder) {
    // Turns the three values round, so the sum comes first and the leader last. Joining them in a
    // fixed order would fail here.
    giveText(device.assets, "de", "phrase_leaders_bribe_pool", "%3$s|%2$s|%1$s");
    const std::string pool = ownPoolInGerman();
    EXPECT_THAT(pool, testing::StartsWith("$" + N0(30'000) + "|" + text(Key::united_nations_32) + "|Norerus"));
}

// A pool and what it has paid out are sums in millions, which a language may count as such.
TEST_F(Voting, APartysPoolAndItsPayOutsMayBeCountedInMillions) {
    // The fourth value here and the third in the next pattern give the same sums counted in
    // millions, without the dollar sign that the plain sum carries.
    giveText(device.assets, "de", "phrase_leaders_bribe_pool", "%1$s|%4$s");
    giveText(device.assets, "de", "phrase_bribes_paid_out", "%3$s|%1$s");
    const std::string pool = ownPoolInGerman();
    EXPECT_THAT(pool,
                testing::AllOf(testing::StartsWith("Norerus|" + wholeMillions(30'000) + " --- "),
                               testing::HasSubstr(" --- " + wholeMillions(1200) + "|" + text(Key::multiplayer409))));
}

TEST_F(Voting, TheBribeUnderAVoteButtonTakesTheLanguagesOrder) {
    giveText(device.assets, "de", "phrase_vote_bribe", "%2$s|%1$s");
    Language::Instance->SetLangugae(LanguageId::German);
    show(ScreenId::showGameUnitedNationsVotes);
    // The bribe starts on a line of its own below the caption, and the pattern orders only that
    // line.
    EXPECT_THAT(read("vote_yes"),
                testing::EndsWith(lineBreak + wholeMillions(30'000) + "|" + text(Key::united_nations_51)));
    Language::Instance->SetLangugae(LanguageId::English);
}

TEST_F(Voting, NeedsEnoughLand) {
    // One below the 1000 that the fixture gives. The vote must stay at 0, or the request would
    // count as voted on.
    game.LandX = 999;
    press("vote_abstain");
    EXPECT_EQ(message(), Message::TooNewToVote);
    EXPECT_EQ(game.voteType, 0);
}

struct Assembly : testing::Test, TestGame {
    // Uses the device of the TestGame base, which is built before the members, so the screens and
    // the helpers below reach one world.
    PracticeWorld practice{device};
    const int player = practice.join();

    server::Json list(int filter) {
        return practice.payloadOf(
            "un_get_data",
            {{"unActionSelection", numberText(filter)}, {"targetSelection", "0"}, {"cPage", "1"}})["PackageData"];
    }
    int file(int target, int type, int pool = 0) {
        return practice.codeOf("un_send_request", {{"targetCountry", numberText(target)},
                                                   {"unType", numberText(type)},
                                                   {"senderBribePool", numberText(pool)},
                                                   {"senderBribeCiv", pool > 0 ? "10" : "0"}});
    }
    int resolutionOn(int target, const std::string& key) {
        int flag = 0;
        // The load is sent for its effect and its payload is dropped. The flag is then read from
        // the world as that request has left it.
        practice.payloadOf("country_get_data", {{"typeExtra", "0"}});
        practice.world.transact([&](server::Transaction& world) {
            flag = world.targetPayload(player, target, TargetLoad::ChosenPlayer).at(key);
        });
        return flag;
    }
};

TEST_F(Assembly, TheRequestsListGetsItsPageBackFromTheVotesList) {
    show(ScreenId::menuSelectUnitedNations);
    press("options/Requests/choose");
    // Both lists keep their page in cPage, so going into the votes list could leave the wrong page
    // behind.
    press("imageForward");
    press("rows/0/action");
    press("vote_check_btn");
    ASSERT_TRUE(isOn(ScreenId::showGameUnitedNationsVotesList));
    press("areaMenu");
    EXPECT_EQ(game.cPage, 2);
    EXPECT_TRUE(isShown("imageBack"));
    EXPECT_FALSE(isShown("imageForward"));
    // A page holds ten requests. The second therefore shows the total less ten, and with no button
    // forward it is the last.
    EXPECT_EQ(widget<RowList>("rows").size(), game.totalData - 10U);
}

TEST_F(Assembly, TheBribesInTheListNameEachCountryInTheLanguagesOrder) {
    giveText(device.assets, "de", "phrase_country_offers", "%2$s: %4$s");
    Language::Instance->SetLangugae(LanguageId::German);
    show(ScreenId::menuSelectUnitedNations);
    press("options/Requests/choose");
    // Read before the row is opened, since the names to compare with come from the request that
    // opening it loads.
    const std::string bribes = read("rows/0/bribes");
    press("rows/0/action");
    const Motion request = currentRequest(game);
    EXPECT_THAT(bribes, testing::StartsWith(request.senderCountryName + ": "));
    // German sets the second offer on a line of its own.
    EXPECT_THAT(bribes, testing::HasSubstr("\n" + request.receiverCountryName + ": "));
    Language::Instance->SetLangugae(LanguageId::English);
}

// The list's two bribes, the card's filer and demand, and a vote's date are each joined in the language's order.
TEST_F(Assembly, TheBribesTheDemandAndAVotesDateTakeTheLanguagesOrder) {
    giveText(device.assets, "de", "phrase_country_offers", "%2$s: %4$s");
    // Puts the receiver's offer before the sender's with a bar between them, which neither English
    // nor the unchanged German pattern would give.
    giveText(device.assets, "de", "phrase_both_bribes", "%3$s|%1$s");
    giveText(device.assets, "de", "phrase_filed_demand", "%3$s|%1$s");
    giveText(device.assets, "de", "phrase_vote_and_date", "%3$s|%1$s");
    Language::Instance->SetLangugae(LanguageId::German);
    // Enough land and a join time long past let the vote through, and the uID marks the vote as
    // the player's own in the list.
    std::tie(game.uID, game.LandX, game.JoinTimeX) = std::tuple(player, 1000, 0);
    show(ScreenId::menuSelectUnitedNations);
    press("options/Requests/choose");
    const std::string bribes = read("rows/0/bribes");
    press("rows/0/action");
    const Motion request = currentRequest(game);
    EXPECT_THAT(bribes, testing::StartsWith(request.receiverCountryName + ": "));
    EXPECT_THAT(bribes, testing::HasSubstr("|" + request.senderCountryName + ": "));
    EXPECT_EQ(read("unRequestText"), demandText(request) + "|" + filerText(request));

    press("vote_yes");
    press("closeButton");
    press("rows/0/action");
    press("vote_check_btn");
    ASSERT_TRUE(isOn(ScreenId::showGameUnitedNationsVotesList));
    // The own vote, in favor, heads the list.
    EXPECT_THAT(read("rows/0/footnote"), testing::AllOf(testing::StartsWith(labelled(Key::GAMEDETX345, "")),
                                                        testing::EndsWith("|" + requestTypeText3(1))));
    Language::Instance->SetLangugae(LanguageId::English);
}

// A vote is a request's main action; a resolution, whose voting is over, only leads to its page.
TEST_F(Assembly, VotingIsTheRowsMainActionAndViewingAResolutionPlain) {
    // Only the first entry names its tuple type, and the second takes it over.
    for (const auto& [list, caption, tone] :
         {std::tuple{"Requests", "Vote", Button::Tone::main}, {"Resolutions", "View", Button::Tone::plain}}) {
        show(ScreenId::menuSelectUnitedNations);
        press("options/" + std::string(list) + "/choose");
        ASSERT_TRUE(isShown("rows/0/action")) << list;
        EXPECT_EQ(read("rows/0/action"), caption);
        EXPECT_EQ(widget<Button>("rows/0/action").tone(), tone) << list;
    }
}

// A card is read into the receiver's names, which must not change the request that led to it.
TEST_F(Assembly, AVisitedCardLeavesTheRequestAsItWas) {
    const auto visitCard = [this](const char* button) {
        press(button);
        // A failed ASSERT leaves only this lambda, not the test around it, so the button's name is
        // added to tell the visits apart.
        ASSERT_TRUE(isOn(ScreenId::showGamePlayerInformation)) << button;
        pressKey();
    };
    game.LandX = 1000;
    game.JoinTimeX = 0;
    show(ScreenId::menuSelectUnitedNations);
    press("options/Requests/choose");
    press("rows/0/action");
    // A copy from before any visit, to compare with once the cards have written into the shared
    // names.
    const Motion request = currentRequest(game);
    const std::string demand = read("unRequestText");
    ASSERT_THAT(demand, testing::HasSubstr(request.receiverCountryName));
    visitCard("check_player_x_btn");
    EXPECT_EQ(read("unRequestText"), demand);

    press("vote_yes");
    press("closeButton");
    press("rows/0/action");
    press("vote_check_btn");
    ASSERT_TRUE(isOn(ScreenId::showGameUnitedNationsVotesList));
    const std::string header = read("subTitle");
    // The first row is the own vote, which leads to no card, so the visit starts from the second.
    visitCard("rows/1/action");
    EXPECT_EQ(read("subTitle"), header);
    // The header could be right by chance of when it was drawn, so the stored name is checked too.
    EXPECT_EQ(game.receiverCountryName, request.receiverCountryName);
}

// The own vote leads to no card, so its row offers none rather than a button that does nothing.
TEST_F(Assembly, OnlyAnotherVotersRowOffersTheirCard) {
    game.uID = player;
    game.LandX = 1000;
    game.JoinTimeX = 0;
    show(ScreenId::menuSelectUnitedNations);
    press("options/Requests/choose");
    press("rows/0/action");
    press("vote_yes");
    press("closeButton");
    press("rows/0/action");
    press("vote_check_btn");
    ASSERT_TRUE(isOn(ScreenId::showGameUnitedNationsVotesList));
    // Makes sure that the first row really is the player's own before its missing button is taken
    // as correct.
    ASSERT_THAT(read("rows/0/body"), testing::HasSubstr(" - " + numberText(player)));
    EXPECT_FALSE(isShown("rows/0/action"));
    EXPECT_TRUE(isEnabled("rows/1/action"));
}

TEST_F(Assembly, WorksOutTheBribeItselfAndHearsEachCountryOnce) {
    const server::Json before = list(102)[0];
    game.idUN = before["idUN"];
    game.voteType = 1;
    // False figures on purpose. The world has to ignore both and count for itself.
    game.bribeGot = game.unVoteYes = 99'999;
    makeUNPackage(game);
    const GameState voter = practice.country(player);
    EXPECT_EQ(practice.codeOf(voteScript, {{"dataPackage", game.dataPackage}}), 1);
    // The same package again, which must neither pay nor count a second time.
    EXPECT_EQ(practice.codeOf(voteScript, {{"dataPackage", game.dataPackage}}), 4);

    const server::Json after = list(102)[0];
    // This leaves out the limit of the pool, so it holds only while the pool of the first request
    // covers the whole bribe.
    const int bribe = saturate(voter.CiviliansX * before["senderBribeCiv"].get<int>() / 1'000'000);
    EXPECT_EQ(practice.country(player).MoneyX, voter.MoneyX + bribe);
    EXPECT_EQ(after["senderBribePool"], before["senderBribePool"].get<int>() - bribe);
    EXPECT_EQ(after["unVoteYes"], before["unVoteYes"].get<int>() + 1);
    EXPECT_EQ(after["voteType"], 1);
    // The voter is no party to this request and may not add to its pool.
    EXPECT_EQ(practice.codeOf("un_update_bribe_pool",
                              {{"idUN", numberText(game.idUN)}, {"senderBribePool", "500"}, {"senderBribeCiv", "10"}}),
              4);
}

TEST_F(Assembly, RefusesWhatCannotBeFiled) {
    EXPECT_EQ(file(player, 1), 2);
    EXPECT_EQ(file(9999, 1), 3);
    EXPECT_EQ(file(8, 3), 4);   // its option has not been bought
    EXPECT_EQ(file(41, 1), 7);  // on the agenda of a new world
    EXPECT_EQ(file(40, 1), 8);
    EXPECT_EQ(file(7, 1), 11);
    EXPECT_EQ(file(8, 1, INT_MAX), 12);
    // The accepted request has to come after the refusals, because it starts the cooldown that
    // turns the next one away with 5.
    EXPECT_EQ(file(8, 1), 1);
    EXPECT_EQ(file(9, 1), 5);
}

TEST_F(Assembly, AHarshRequestPassesOnlyWithABribeAndHoldsForThreeDays) {
    // Without a pool the request is accepted but does not pass. By the time its voting is over, so
    // is the cooldown, and the second one can be filed.
    ASSERT_EQ(file(8, 2), 1);
    device.clock.now += threeDays;
    EXPECT_EQ(resolutionOn(8, "resolutionType2"), 0);

    ASSERT_EQ(file(8, 2, 5000), 1);
    // One second short of the end the resolution must not hold yet. The unspent pool and the money
    // are noted at this point, so that the last second shows the refund by itself.
    device.clock.now += threeDays - 1;
    EXPECT_EQ(resolutionOn(8, "resolutionType2"), 0);
    const int unspent = list(103)[0]["senderBribePool"];
    const double money = practice.country(player).MoneyX;
    device.clock.now += 1;
    EXPECT_EQ(resolutionOn(8, "resolutionType2"), 1);
    EXPECT_EQ(practice.country(player).MoneyX, money + unspent);

    // A resolution lasts as long as the voting did. It then stops applying to the country but
    // remains in the list of resolutions.
    device.clock.now += threeDays;
    EXPECT_EQ(resolutionOn(8, "resolutionType2"), 0);
    EXPECT_FALSE(list(101).empty());
}

TEST_F(Assembly, AResolutionReachesTheOwnCountryLoad) {
    // Nothing is filed here: a new world already has a request of type 1 against the player, and
    // its voting ends within these three days.
    device.clock.now += threeDays;
    const server::Json country = practice.payloadOf("country_get_data", {{"typeExtra", "0"}});
    EXPECT_EQ(country["resolutionType1"], 1);
    EXPECT_EQ(country["NewResolutions"], 1);
}

}  // namespace
}  // namespace taldris::test
