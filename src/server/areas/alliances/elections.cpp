// An election runs for two days, or until every member has voted or stands. The computer members vote one a minute,
// for whoever has given the bank most.

#include "alliances/alliance_rules.h"
#include "server/areas/alliances/alliances.h"

namespace taldris::server::alliances {
namespace {

// The codes start at 3 because playerOnly uses 2. Vote leaves a gap on purpose: HasVoted is 6 and
// NoSuchNominee 7.
enum class Start { NotMember = 3, AlreadyRunning, NoTokens };
enum class Stand { NotMember = 3, NotRunning, HasVoted, AlreadyStands };
enum class Vote { NotMember = 3, NotRunning, HasVoted = 6, NoSuchNominee };

constexpr std::int64_t electionLength = 2 * day;
constexpr std::int64_t secondsPerComputerVote = 60;

// 0 while no election runs.
std::int64_t endOf(Transaction& world, int allianceId) {
    return world.sql.value<std::int64_t>("SELECT electionsTimeEnd FROM alliances WHERE allianceID = ?", allianceId);
}

// 0 for a player who does not stand.
int nominationOf(Transaction& world, int allianceId, int playerId) {
    return world.sql.value("SELECT nomineeID FROM alliance_nominees WHERE allianceID = ? AND playerID = ?", allianceId,
                           playerId);
}

// Needs no alliance, since voterID is unique in the whole table. Votes vanish with their nominees
// once an election is counted, so an old one does not block the next.
bool hasVoted(Transaction& world, int playerId) {
    return world.sql.exists("SELECT 1 FROM alliance_votes WHERE voterID = ?", playerId);
}

// A nominee has no vote.
bool hasTakenPart(Transaction& world, int allianceId, int playerId) {
    return hasVoted(world, playerId) || nominationOf(world, allianceId, playerId) > 0;
}

// Inserts without asking. The table allows a player one nomination, so a second insert would fail;
// scripts must check first.
void nominate(Transaction& world, int allianceId, int playerId) {
    world.sql.run("INSERT INTO alliance_nominees (allianceID, playerID) VALUES (?, ?)", allianceId, playerId);
}

void castVote(Transaction& world, int voterId, int nomineeId) {
    world.sql.run("INSERT INTO alliance_votes (voterID, nomineeID) VALUES (?, ?)", voterId, nomineeId);
}

// The one who leads comes first.
std::vector<Json> nomineesOf(Transaction& world, int allianceId) {
    // This order decides the election, as countVotes takes the first row: most votes, then most
    // donated, then the earliest nomination. With 3 votes each, a nominee who gave 500 beats one
    // who gave 200. Donations are the deposits made to this alliance, and withdrawals do not lower
    // them. The sum is capped because it can outgrow the int that it is read into.
    return world.sql.rows(R"(
        SELECT nomineeID, allianceID, playerID AS allianceLeaderID,
               (SELECT count(*) FROM alliance_votes WHERE nomineeID = nominee.nomineeID) AS votes,
               (SELECT min(coalesce(sum(dMoney), 0), ?) FROM alliance_bank
                WHERE allianceID = nominee.allianceID AND dPlayerID = nominee.playerID AND dType = ?) AS allianceDonated
        FROM alliance_nominees nominee WHERE allianceID = ? ORDER BY votes DESC, allianceDonated DESC, nomineeID)",
                          INT_MAX, codeOf(Alliance::BankAction::Deposit), allianceId);
}

void letComputersVote(Transaction& world, int allianceId, std::int64_t secondsRun) {
    const std::vector<Json> nominees = nomineesOf(world, allianceId);
    if (nominees.empty()) return;
    // Among equal donors this takes the first in the list, which is the one ahead in votes.
    const Json& favorite =
        *std::ranges::max_element(nominees, {}, [](const Json& row) { return row["allianceDonated"].get<int>(); });

    // Counted from the start of the election and not from the last call, so it does not matter how
    // often this runs. After 150 seconds, 2 votes are due in all.
    std::int64_t votesDue = secondsRun / secondsPerComputerVote;
    for (const int member : membersOf(world, allianceId)) {
        if (!isComputer(member) || nominationOf(world, allianceId, member) > 0) continue;
        // The count must go down before hasVoted is asked, so that a member who voted earlier
        // still uses up one of the due votes. The other way round, each call would cast further
        // votes ahead of time.
        if (votesDue-- > 0 && !hasVoted(world, member)) castVote(world, member, favorite["nomineeID"]);
    }
}

// Without a nominee the leader stays. Setting the end to 0 lets a new election start, and deleting
// the nominees also removes their votes by the cascade, which frees the members to take part
// again.
void countVotes(Transaction& world, int allianceId) {
    const std::vector<Json> nominees = nomineesOf(world, allianceId);
    const int winner = nominees.empty() ? leaderOf(world, allianceId) : nominees.front()["allianceLeaderID"].get<int>();
    world.sql.run("UPDATE alliances SET allianceLeaderID = ?, electionsTimeEnd = 0 WHERE allianceID = ?", winner,
                  allianceId);
    world.sql.run("DELETE FROM alliance_nominees WHERE allianceID = ?", allianceId);
}

// A computer leader defends the office, against the strongest computer member.
void nominateComputers(Transaction& world, int allianceId) {
    const int leader = leaderOf(world, allianceId);
    // Under a human leader no computer member is put up, so the election starts without nominees.
    if (!isComputer(leader)) return;
    nominate(world, allianceId, leader);
    const std::vector<int> members = membersOf(world, allianceId);
    // Members come strongest first, so the first match is the strongest. If there is none, the
    // leader stands alone.
    const auto rival =
        std::ranges::find_if(members, [&](int member) { return isComputer(member) && member != leader; });
    if (rival != members.end()) nominate(world, allianceId, *rival);
}

// Starting does not make the caller a nominee; a human has to stand separately, the leader too.
Answer start(Call& call) {
    const int allianceId = ownAlliance(call, Start::NotMember);
    require(endOf(call, allianceId) == 0, Start::AlreadyRunning);
    requireTokens(call, Constants::TokensNeedForStartElections, Start::NoTokens);
    call.sql.run("UPDATE alliances SET electionsTimeEnd = ? WHERE allianceID = ?", call.now + electionLength,
                 allianceId);
    nominateComputers(call, allianceId);
    return {};
}

Answer stand(Call& call) {
    const int allianceId = ownAlliance(call, Stand::NotMember);
    require(endOf(call, allianceId) > 0, Stand::NotRunning);
    // Voting and standing are tested apart, although hasTakenPart covers both, because each has
    // its own code here: 5 and 6.
    require(!hasVoted(call, call.playerId), Stand::HasVoted);
    require(nominationOf(call, allianceId, call.playerId) == 0, Stand::AlreadyStands);
    nominate(call, allianceId, call.playerId);
    return {};
}

Answer vote(Call& call) {
    const int allianceId = ownAlliance(call, Vote::NotMember);
    require(endOf(call, allianceId) > 0, Vote::NotRunning);
    // A nominee gets HasVoted as well, so nobody who stands can vote, even for themselves.
    require(!hasTakenPart(call, allianceId, call.playerId), Vote::HasVoted);
    // The client posts a player's number, which is turned into the nomination in the caller's own
    // alliance. Someone who stands elsewhere gives 0 and is refused.
    const int nomineeId = nominationOf(call, allianceId, call.integer("voteForLeaderID"));
    require(nomineeId > 0, Vote::NoSuchNominee);
    castVote(call, call.playerId, nomineeId);
    return {};
}

Answer listNominees(Call& call) {
    const int allianceId = ownAlliance(call, emptyListCode);
    return listAnswer(nomineesOf(call, allianceId),
                      {.page = call.integer("cPage"),
                       .header = {{"electionsTimeEnd", endOf(call, allianceId)}},
                       .complete = [&](Json& row) { addLeader(call, row, "allianceLeader"); }});
}

// The voter is sent as allianceLeaderID, whether or not that player leads, so that addLeader can
// fill in the names of both sides.
Answer listVotes(Call& call) {
    auto rows = call.sql.rows(R"(
        SELECT voteID, allianceID, voterID AS allianceLeaderID, playerID AS voteForLeaderID
        FROM alliance_votes JOIN alliance_nominees USING (nomineeID) WHERE allianceID = ? ORDER BY voteID DESC)",
                              ownAlliance(call, emptyListCode));
    const auto addBoth = [&](Json& row) {
        addLeader(call, row, "allianceLeader");
        addLeader(call, row, "voteForLeader");
    };
    return listAnswer(std::move(rows), {.page = call.integer("cPage"), .complete = addBoth});
}

}  // namespace

// The braces turn each bool into an int, so the client gets 0 or 1 and not true or false. A
// nominee counts as having voted in allianceElectionVote.
Json electionFigures(Call& call, int allianceId) {
    return {{"checkElections", int{endOf(call, allianceId) > 0}},
            {"allianceElectionsLeader", int{nominationOf(call, allianceId, call.playerId) > 0}},
            {"allianceElectionVote", int{hasTakenPart(call, allianceId, call.playerId)}},
            {"allianceElectionNominees", nomineesOf(call, allianceId).size()}};
}

// The running elections are collected before the loop, so closing one does not disturb the walk.
void advanceElections(Transaction& world) {
    for (const int allianceId : world.sql.column("SELECT allianceID FROM alliances WHERE electionsTimeEnd > 0")) {
        const std::int64_t secondsLeft = endOf(world, allianceId) - world.now;
        // Time run is the full length less what is left: with 172650 of 172800 seconds to go, it
        // is 150. After a long pause all votes that came due are cast in one go, even past the
        // end, and so still count.
        letComputersVote(world, allianceId, electionLength - secondsLeft);
        // Asked after the computers have voted, so an election that waited only for them closes in
        // the same pass. One human who neither votes nor stands keeps it open until time runs out.
        const bool isComplete = std::ranges::all_of(
            membersOf(world, allianceId), [&](int member) { return hasTakenPart(world, allianceId, member); });
        if (isComplete || secondsLeft <= 0) countVotes(world, allianceId);
    }
}

std::vector<Script> electionScripts() {
    return {{"alliance_elections_start", start, playerOnly},
            {"alliance_elections_nominee", stand, playerOnly},
            {"alliance_elections_vote", vote, playerOnly},
            {"alliance_get_elections_leaders", listNominees},
            {"alliance_get_elections_votes", listVotes}};
}

}  // namespace taldris::server::alliances
