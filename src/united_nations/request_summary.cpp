/*
 * Turns requests and votes into the lines that the lists and the card show. Longer lines are built
 * out of shorter ones, so a change to `filerText` or `demandText` also shows in `filedDemandText`.
 * The functions read their arguments and change nothing in them, and the status of a request picks
 * its wording. Where `phraseOr` is called, the plain joined wording comes second and the same
 * pieces follow it, so the two have to be kept in step.
 */
#include "united_nations/request_summary.h"

#include "core/constants.h"
#include "core/functions.h"
#include "core/numbers.h"
#include "presentation/map_leaders.h"
#include "presentation/map_time.h"
#include "presentation/wording.h"
#include "united_nations/request_types.h"

namespace taldris::UnitedNations {

std::string leaderText(int title, const std::string& leader, const std::string& country, int playerId) {
    return withDashedNumber(Key::phrase_voter, Map::honorableLeaderText(title, leader, country), playerId);
}

std::string voterText(const TblUnitedNationsVotes& vote) {
    const std::string voter =
        leaderText(vote.voteLeaderTitle, vote.voteLeaderName, vote.voteCountryName, vote.votePlayerID);
    // An alliance number below 1 means that the voter has none, and the line ends with the
    // player's number.
    if (vote.voteAllianceID < 1) return voter;
    const std::string alliance = phraseOr(Key::phrase_alliance_title, words(Key::multiplayer133, vote.voteAllianceName),
                                          vote.voteAllianceName, Key::multiplayer133);
    const std::string number = numberText(vote.voteAllianceID);
    return phraseOr(Key::phrase_voter_in_alliance, words(voter, alliance, "-", number), voter, alliance, "-", number);
}

namespace {

// "The Honorable President Ada of Norland - 42 has sent a request": the player's number is a piece of its own, so that
// a language can say it where its sentence has room for it.
std::string filedBy(const Motion& request, Key verb) {
    return phrase(
        Key::phrase_request_filed,
        Map::honorableLeaderText(request.senderLeaderTitle, request.senderLeaderName, request.senderCountryName), "-",
        numberText(request.senderID), verb);
}

}  // namespace

std::string filerText(const Motion& request) {
    if (isOpen(request)) return filedBy(request, Key::united_nations_50);         // "has sent a request"
    // Any status other than open lands here: a heading goes above the sentence, and the verb
    // changes with it.
    return lines(Key::united_nations_54, filedBy(request, Key::multiplayer407));  // "brought this to a vote"
}

std::string demandText(const Motion& request) {
    return phrase(Key::phrase_request_demand, requestTypeText1(request.unType), request.receiverCountryName, "-",
                  numberText(request.receiverID));
}

std::string filedDemandText(const Motion& request) {
    const std::string filer = filerText(request);
    const std::string demand = demandText(request);
    return phraseOr(Key::phrase_filed_demand, words(filer, "-", demand), filer, "-", demand);
}

std::string votedOnText(const TblUnitedNationsVotes& vote) {
    const std::string answer = requestTypeText3(vote.voteType);
    const std::string date = labelled(Key::GAMEDETX345, Functions::getDate(vote.voteTime));
    return phraseOr(Key::phrase_vote_and_date, words(answer, "---", date), answer, "---", date);
}

std::string tallyText(const Motion& request, const Clock& clock, TallyStyle style) {
    // The style's separator stands only between the three counts. With " - ", the counts are
    // joined by " - ", but " --- " still sets them apart from the time left.
    const std::string counts =
        joinedBy(style.separator, labelled(style.yes, N0(request.unVoteYes)), labelled(style.no, N0(request.unVoteNo)),
                 labelled(Key::abstain_tally, N0(request.unVoteAbstain)));
    return phraseJoinedBy(
        Key::phrase_tally_and_time_left, " --- ", counts,
        phraseJoinedBy(Key::phrase_time_left, ": ", Key::multiplayer370, timeLeftText(request, clock)));
}

// The tally and the lists' `setValues` both take the time from here, which lets the value be found
// in the text in the same wording. Formatting it separately in one of them would break that match.
std::string timeLeftText(const Motion& request, const Clock& clock) {
    return Map::setShipmentTimeText(Map::getTurnTimeLeft(clock, request.unTime, Constants::UNTime));
}

}  // namespace taldris::UnitedNations
