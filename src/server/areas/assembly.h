#pragma once

#include <optional>

#include "server/transaction.h"
#include "united_nations/request_rules.h"

// The life of a United Nations request. It is open for three days, in which a computer country votes every hour. Then
// its pools go back to their owners, and with more votes for than against it becomes a resolution for three days more.
// `unTime` is the start of either span, so that the client's countdown is true for both. Anything else is forgotten.
namespace taldris::server::Assembly {

using UnitedNations::Motion;

// A request without the names of its parties.
std::optional<Motion> find(Transaction& world, int idUN);
void file(Transaction& world, const Motion& request);
void store(Transaction& world, const Motion& request);
// Counts the vote, pays its bribe and stores the request.
void recordVote(Transaction& world, Motion& request, int voterId, UnitedNations::Vote vote, std::int64_t time);

// Gives a new world its requests and resolutions.
void convene(Transaction& world);
// Gives a newcomer a harmless request to fight.
void accuse(Transaction& world, int playerId);
// Casts the votes that have come due, closes and ends what has run out, and fills the agenda again.
void catchUp(Transaction& world);

}  // namespace taldris::server::Assembly
