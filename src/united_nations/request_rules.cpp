/*
 * Decides who may file a request, what filing costs, what a vote earns and how a request turned
 * out for the player. It works on a `Motion` or on the game state and draws nothing; refusals are
 * handed back as messages. On the filing side `settleBribe` must come before `findFilingRefusal`,
 * because it sets the total that is compared with the money. On the voting side an offer is worked
 * out from the pools first, and `castVote` then pays it out of them.
 */
#include "united_nations/request_rules.h"

#include <algorithm>

#include "core/constants.h"
#include "core/government_type.h"
#include "core/numbers.h"
#include "screens/base/refusal.h"

namespace taldris::UnitedNations {
namespace {

constexpr int civiliansPerRate = 1'000'000;

// A row and the game state name the fields of a request alike.
auto fieldsOf(auto& r) {
    // Ties references, so assigning one result to another copies field by field, in either
    // direction. A field that is missing here is silently left behind when a request is opened or
    // read back.
    return std::tie(r.idUN, r.senderID, r.senderLeaderName, r.senderLeaderTitle, r.senderCountryName,
                    r.senderAllianceID, r.senderAllianceName, r.senderBribePool, r.senderBribeCiv, r.senderPayBribe,
                    r.receiverID, r.receiverLeaderName, r.receiverLeaderTitle, r.receiverCountryName,
                    r.receiverAllianceID, r.receiverAllianceName, r.receiverBribePool, r.receiverBribeCiv,
                    r.receiverPayBribe, r.unType, r.unStatus, r.unVoteYes, r.unVoteNo, r.unVoteAbstain, r.unTime,
                    r.voteType);
}

int payOut(int bribe, int& pool, int& paid) {
    // A bribe of zero counts no payment and leaves the pool and the paid sum as they were.
    if (bribe < 1) return 0;
    subtractFrom(pool, bribe);
    addTo(paid, bribe);
    return bribe;
}

}  // namespace

// Gives a copy: changes to it reach the game state only through `setCurrentRequest`.
Motion currentRequest(const GameState& game) {
    Motion request;
    fieldsOf(request) = fieldsOf(game);
    return request;
}

void setCurrentRequest(GameState& game, const Motion& request) {
    fieldsOf(game) = fieldsOf(request);
}

void KeptReceiver::keep(const GameState& game) {
    kept_ = currentRequest(game);
}

void KeptReceiver::restore(GameState& game) const {
    // An id below 1 means that no request was kept; without that test, two ids of 0 would pass as
    // the same request. The second test stops the names of one request from landing on another.
    if (kept_.idUN < 1 || kept_.idUN != game.idUN) return;
    // Only the three names go back. Counts and pools may have moved on since `keep`, and stay as
    // the game state has them.
    game.receiverLeaderName = kept_.receiverLeaderName;
    game.receiverLeaderTitle = kept_.receiverLeaderTitle;
    game.receiverCountryName = kept_.receiverCountryName;
}

bool isEstablished(const GameState& country, std::int64_t now) {
    return country.LandX >= Constants::UNNewPlayerCanDoActionsLand &&
           now - country.JoinTimeX >= Constants::UNNewPlayerCanDoActionsTime;
}

bool hasTarget(const GameState& game) {
    // The chosen number must also be that of the country that is loaded: a selection of 7 while
    // `PlayerIDY` is 3 is no target. The lower bound keeps two zeros from passing as a match.
    return game.targetSelection >= 1 && game.targetSelection == game.PlayerIDY;
}

void settleBribe(GameState& game) {
    if (game.selectedBribePool < 1 || game.selectedBribePoolPerCiv < 1 || !takesBribe(game.selectedUNType)) {
        game.selectedBribePool = game.selectedBribePoolPerCiv = 0;
    }
    // Added in 64 bits, so that a large pool cannot overflow before the sum is brought back into
    // range. Without a bribe the total is the bare price of filing.
    game.totalMoneyCheck = saturate(std::int64_t{game.selectedBribePool} + Constants::sendingRequestPrice);
}

std::optional<Message> findFilingRefusal(const GameState& game, std::int64_t now) {
    constexpr int fascism = codeOf(GovernmentType::Fascism);
    // The order matters when several conditions hold, since one message is given. All the
    // conditions are worked out before the call, so none may rely on an earlier one having passed.
    return firstRefusal({
        {game.PlayerStatusX >= 1, Message::CountryDefeated},
        {!isEstablished(game, now), Message::TooNewToFile},
        {game.selectedUNType < 1, Message::NoRequestTypeChosen},
        {!hasTarget(game), Message::NoTargetChosen},
        {game.coolDownType18 >= 1, Message::CooldownRunning},
        {game.MoneyX < game.totalMoneyCheck, Message::NotEnoughMoney},
        {game.connectedNotAllowUN >= 1, Message::TargetIsConnected},
        {game.TurnsX < Constants::SendingUNRequestNeedTurns, Message::NotEnoughTurns},
        {game.GovernmentTypeY == fascism || game.GovernmentTypeX == fascism, Message::TargetIsFascist},
    });
}

// A top-up pays no filing price. With 500 in money, a top-up by the row for all the money gives
// 500; with 20 it gives none, because 20 is below the row's value of 23.
std::optional<int> poolFor(int rowValue, double money, bool isTopUp) {
    if (rowValue == noPoolRow) return 0;
    const int price = isTopUp ? 0 : Constants::sendingRequestPrice;
    int pool = rowValue;
    if (rowValue == allMoneyRow && money > 0) pool = money > price ? saturate(money - price) : 1;
    // The row for all the money counts with its value here, like any other.
    if (pool >= 1 && money < rowValue + price) return std::nullopt;
    return pool;
}

int bribeFrom(int pool, int rate, std::int64_t civilians) {
    if (pool < 1) return 0;
    // The product saturates instead of overflowing, and the pool caps the result. At a rate of 3,
    // two million civilians earn 6, or 4 if only 4 are left in the pool.
    return std::min(pool, saturate(saturatingMultiply(civilians, rate) / civiliansPerRate));
}

BribeOffer bribeOffer(const Motion& request, int voterId, std::int64_t civilians) {
    if (!isOpen(request) || isParty(request, voterId)) return {};
    return {bribeFrom(request.senderBribePool, request.senderBribeCiv, civilians),
            bribeFrom(request.receiverBribePool, request.receiverBribeCiv, civilians)};
}

void workOutBribes(GameState& game, const Motion& request) {
    // Both amounts are written each time, so a closed request or one of the player's own resets
    // them to 0.
    const BribeOffer offer = bribeOffer(request, game.PlayerIDX, game.CiviliansX);
    game.senderBribeMoneyGet = offer.forYes;
    game.receiverBribeMoneyGet = offer.forNo;
}

// The offer is paid as it is given. One from `bribeOffer` for the same, unchanged request is never
// more than the pool. A value other than Yes or No counts as an abstention and earns nothing.
int castVote(Motion& request, Vote vote, BribeOffer offer) {
    request.voteType = codeOf(vote);
    switch (vote) {
        case Vote::Yes:
            addTo(request.unVoteYes, 1);
            return payOut(offer.forYes, request.senderBribePool, request.senderPayBribe);
        case Vote::No:
            addTo(request.unVoteNo, 1);
            return payOut(offer.forNo, request.receiverBribePool, request.receiverPayBribe);
        default:
            addTo(request.unVoteAbstain, 1);
            return 0;
    }
}

Standing standingOf(const Motion& request) {
    const Vote own{request.voteType};
    if (isOpen(request) && own == Vote::None) return Standing::AwaitsVote;

    const bool isDecided =
        RequestStatus{request.unStatus} == RequestStatus::Closed && request.unVoteYes != request.unVoteNo;
    if (!isDecided || (own != Vote::Yes && own != Vote::No)) return Standing::Undecided;
    // Won means that the own vote and the majority agree. With 3 yes and 5 no, a No gives false ==
    // false and has won, while a Yes has lost. A tie was sorted out above as undecided, so `>` is
    // enough here.
    return (own == Vote::Yes) == (request.unVoteYes > request.unVoteNo) ? Standing::Won : Standing::Lost;
}

}  // namespace taldris::UnitedNations
