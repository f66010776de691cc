#pragma once

#include <cstdint>
#include <optional>

#include "core/table_rows.h"
#include "screens/base/message.h"
#include "united_nations/request_types.h"

// Who may file a request and vote, what that costs and what a vote earns. Money is counted in millions.
namespace taldris::UnitedNations {

// A request as a list brings it. The one that the player has opened is spread over fields of the game state.
using Motion = TblUnitedNationsList;

Motion currentRequest(const GameState& game);
void setCurrentRequest(GameState& game, const Motion& request);

// Another player's card is read into the receiver's names, which the request opened shares. A screen that shows the
// request keeps them when it opens a card, and puts them back when it is shown again with the same request.
class KeptReceiver {
public:
    void keep(const GameState& game);
    void restore(GameState& game) const;

private:
    Motion kept_;
};

inline bool isOpen(const Motion& request) {
    return RequestStatus{request.unStatus} == RequestStatus::Open;
}

inline bool isParty(const Motion& request, int playerId) {
    return playerId == request.senderID || playerId == request.receiverID;
}

// A country may file and vote once it is large enough and has been in the world for a week.
bool isEstablished(const GameState& country, std::int64_t now);

// Filing

// A list of another player's requests also writes `targetSelection`, but loads no country.
bool hasTarget(const GameState& game);
// Drops a pool without a rate, a rate without a pool, and a bribe that a top-up has left under a type that takes none.
void settleBribe(GameState& game);
std::optional<Message> findFilingRefusal(const GameState& game, std::int64_t now);

// The rows of the pool menu pass their amount, but for these two.
inline constexpr int noPoolRow = 1;
inline constexpr int allMoneyRow = 23;

// The pool for a row of the pool menu; none when the money is too little.
std::optional<int> poolFor(int rowValue, double money, bool isTopUp);

// Voting

// What a pool pays a voter at a rate per million civilians.
int bribeFrom(int pool, int rate, std::int64_t civilians);

struct BribeOffer {
    int forYes = 0;
    int forNo = 0;
};

// Only an open request pays, and never its two parties.
BribeOffer bribeOffer(const Motion& request, int voterId, std::int64_t civilians);
// The same for the own country, kept in `senderBribeMoneyGet` and `receiverBribeMoneyGet`.
void workOutBribes(GameState& game, const Motion& request);

// Counts the vote, and takes its bribe out of the pool of the side that it backs. Gives the bribe.
int castVote(Motion& request, Vote vote, BribeOffer offer);

// How a request looks to the player, given the own vote.
enum class Standing { Undecided, AwaitsVote, Won, Lost };
Standing standingOf(const Motion& request);

}  // namespace taldris::UnitedNations
