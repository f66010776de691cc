#pragma once

#include <string>
#include <vector>

#include "core/constants.h"
#include "server/areas.h"

// What the files of the alliances area share. A player's alliance is the country's own `PlayerAllianceX`, so a posted
// alliance number never grants anything.
namespace taldris::server::alliances {

inline constexpr std::int64_t hour = 3600;
inline constexpr std::int64_t day = 24 * hour;
// After a kick, a battle or a change of sides.
inline constexpr std::int64_t waitingPeriod = Constants::CooldownJoinAlliance;

// The codes of the bank, the joint attacks and the collective sends, which come the other way round than a list's.
inline constexpr CommonRefusals keyBeforePlayer{.unknownPlayer = 3, .badClientKey = 2};
// Of the scripts that have no code for a bad client key.
inline constexpr CommonRefusals playerOnly{.unknownPlayer = 2, .badClientKey = 2};

struct Charter {
    std::string name;
    int flag = 1;
    std::string description;
    std::string password;
};

// Gives the new alliance's number.
int found(Transaction& world, int leaderId, const Charter& charter);
void admit(Transaction& world, int playerId, int allianceId);

// The caller's alliance; a caller without one is refused.
int ownAlliance(Call& call, Code otherwise);
// 0 and the empty text for an alliance that does not exist.
int leaderOf(Transaction& world, int allianceId);
std::string nameOf(Transaction& world, int allianceId);
// From the strongest to the weakest.
std::vector<int> membersOf(Transaction& world, int allianceId);
// The alliance as a row of the list shows it to the caller; code 4 when there is none.
Json summaryOf(Call& call, int allianceId);

// For the role "voteForLeader", adds its "Name", "Title" and "Country" to a row that has its "ID".
void addLeader(Transaction& world, Json& row, const std::string& role);
// The client charges the tokens and syncs them.
void requireTokens(Call& call, int price, Code otherwise);

std::vector<Script> membershipScripts();
void removeMember(Transaction& world, int playerId);

std::vector<Script> bankScripts();
// Books a deposit that has been paid.
void creditBank(Transaction& world, int allianceId, int playerId, int amount, std::int64_t time);

std::vector<Script> electionScripts();
// The four figures that the one-alliance load adds to a summary.
Json electionFigures(Call& call, int allianceId);
void advanceElections(Transaction& world);

std::vector<Script> sendingScripts();
// Its proposer is its first member, and `followers` computer members of the alliance join at once.
struct JointAttack {
    int senderId;
    int kind;
    int targetId;
    int hours;
    std::int64_t start;
    int followers;
};
void proposeAttack(Transaction& world, const JointAttack& attack);

void seedAlliances(Transaction& world);

}  // namespace taldris::server::alliances
