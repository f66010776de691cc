/*
 * Shows two lists of an alliance's election: the nominees, with a button to vote, and the votes
 * already cast. Both classes name a request and a total for their list and turn one record into
 * one row in fillRow. A vote goes from the button of a row through voteFor, which stores the
 * nominee in the game state before sending the request, and ends in a confirmation. The shared
 * state also holds the end of the election and the mark that removes the vote buttons.
 */
#include <chrono>

#include "alliances/alliance_frames.h"
#include "alliances/alliance_requests.h"
#include "alliances/alliance_routes.h"
#include "alliances/alliance_texts.h"
#include "alliances/alliances_screens.h"
#include "core/numbers.h"
#include "diplomacy/diplomacy_texts.h"
#include "screens/base/confirm_sent.h"

namespace taldris {
namespace {

using namespace Alliance;

// In these lists the "alliance leader" of a row is the nominee or the voter.
std::string memberText(const AllianceLeader& member) {
    return playerText(member.allianceLeaderTitle, member.allianceLeaderName, member.allianceLeaderCountry,
                      member.allianceLeaderID);
}

class showGameAllianceElectionsNominees : public AllianceList<TblAllianceElectionsLeaders> {
public:
    // The subtitle is a lambda, so the time left is worked out from the clock whenever the text is
    // asked for, and not fixed at construction.
    explicit showGameAllianceElectionsNominees(Stage& sharedStage)
        : AllianceList(sharedStage, ScreenId::showGameAllianceElectionsNominees,
                       {.layout = "FactsList",
                        .sprite = "alliance_election",
                        .title = Key::multiplayer551,
                        .number = ScreenNumber::ElectionNominees,
                        .sound = OtherSound::Elections},
                       {.request = requests::AllianceGetElectionsLeaders,
                        .total = &GameState::totalElectionsLeaders,
                        .subTitle = [this] { return labelled(Key::multiplayer550, timeLeft()); },
                        .whenEmpty = Key::multiplayer554}) {}

private:
    static constexpr ReturnTo here = ReturnTo::ElectionNominees;

    // "26:00:00"
    std::string timeLeft() const {
        // A plain subtraction of two 64-bit values can overflow, which is undefined for signed
        // numbers. The saturating one stops at the limit of the type instead.
        const std::int64_t seconds = saturatingSubtract(game.electionsTimeEnd, services().clock.unixSeconds());
        // Once the election has ended the difference is negative, and hh_mm_ss would split its
        // absolute value: 90 seconds after the end would read 00:01:30 and go on growing. The
        // lower bound keeps it at 00:00:00.
        const std::chrono::hh_mm_ss left{std::chrono::seconds{std::max<std::int64_t>(seconds, 0)}};
        // Hours are not folded into days: 93600 seconds give 26:00:00. The width of two is a
        // minimum, so 100 hours simply take three digits.
        return fmt::format("{:02}:{:02}:{:02}", left.hours().count(), left.minutes().count(), left.seconds().count());
    }

    void fillRow(ListRow& row, const TblAllianceElectionsLeaders& nominee) override {
        // Copied out of the record because the vote button's handler runs after this method has
        // returned.
        const int playerNumber = nominee.allianceLeaderID;
        row.picture.setSprite("alliance_nominee");
        row.heading.setText(memberText(nominee));
        row.body.setText(words(Key::multiplayer557, wholeMillions(nominee.allianceDonated), "-",
                               labelled(Key::multiplayer558, N0(nominee.votes))));
        // Comes before the test of allianceElectionVote, so a nominee's card can still be opened
        // when the vote button is left out.
        offerCard(row, playerNumber, CardOrigin::ElectionNominees, here);
        if (game.allianceElectionVote != 0) return;
        // The spoken text reads the heading back from the row, so the heading has to be set before
        // this button is made.
        row.offer(
               text(Key::multiplayer559), [this, playerNumber] { voteFor(playerNumber); }, Button::Tone::main)
            .setSpoken(phrase(Key::phrase_vote_cast_for, Key::multiplayer562, row.heading.text()));
    }

    void voteFor(int playerNumber) {
        // While one vote is out, a press on another nominee is ignored. It would otherwise
        // overwrite voteForLeaderID in the middle of the first request.
        if (game.isOut(requests::AllianceElectionsVote)) return;
        game.voteForLeaderID = playerNumber;
        // Codes 3 to 7 lead back to the nominees, and code 2 names no screen.
        send(requests::AllianceElectionsVote, {{successCode, [this] { confirmSent(*this, SentKind::ElectionVote); }},
                                               {2, Message::PlayerNotFound},
                                               {3, Message::AllianceNotFound, here},
                                               {4, Message::NoElection, here},
                                               {5, Message::ConnectedAccounts, here},
                                               {6, Message::AlreadyVoted, here},
                                               {7, Message::NomineeNotFound, here}});
    }
};

// A record here describes two people. The allianceLeader fields are the voter, who gets the
// heading and the card, and the voteForLeader fields are the nominee named in the body.
class showGameAllianceElectionsVotes : public AllianceList<TblAllianceElectionsVotes> {
public:
    explicit showGameAllianceElectionsVotes(Stage& sharedStage)
        : AllianceList(
              sharedStage, ScreenId::showGameAllianceElectionsVotes,
              {.sprite = "alliance_votes",
               .title = [] { return phrase(Key::phrase_election_votes, Key::multiplayer551, Key::election_votes); },
               .number = ScreenNumber::ElectionVotes,
               .sound = OtherSound::Elections},
              {.request = requests::AllianceGetElectionsVotes,
               .total = &GameState::totalElectionsVotes,
               .subTitle = Key::united_nations_33,
               .whenEmpty = Key::multiplayer554}) {}

private:
    void fillRow(ListRow& row, const TblAllianceElectionsVotes& vote) override {
        // The nominee's name is placed inside a phrase, so it is asked for in the form for use
        // within a sentence.
        const std::string nominee = Diplomacy::leaderText(vote.voteForLeaderTitle, vote.voteForLeaderName,
                                                          vote.voteForLeaderCountry, Map::TitlePlace::InSentence);
        row.picture.setSprite("alliance_votes");
        row.heading.setText(memberText(vote));
        row.body.setText(
            phrase(Key::phrase_vote_cast_for, Key::multiplayer562, withLeaderNumber(nominee, vote.voteForLeaderID)));
        offerCard(row, vote.allianceLeaderID, CardOrigin::ElectionVotes, ReturnTo::ElectionVotes);
    }
};

}  // namespace

void addElectionScreens(Stage& stage) {
    stage.add<showGameAllianceElectionsNominees>();
    stage.add<showGameAllianceElectionsVotes>();
}

}  // namespace taldris
