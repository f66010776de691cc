/*
 * Carries requests through a voting period, in which computer countries vote hour by hour, and
 * keeps those that pass as resolutions for a second period. A request is read from un_requests
 * into a Motion, changed there and stored back whole. While it is open, its time says when voting
 * began; passing moves that time on, and the same age test later removes it. No timer runs here:
 * catchUp works out what has fallen due since the last call, and files the standing agenda again
 * once something has left the record.
 */
#include "server/areas/assembly.h"

#include <fmt/ranges.h>

#include "core/constants.h"
#include "core/numbers.h"

namespace taldris::server::Assembly {
namespace {

using namespace UnitedNations;

constexpr int hour = 3600;
// Whole hours, used by catchUp to fold the agenda's ages into one voting period.
constexpr int votingHours = Constants::UNTime / hour;

struct Column {
    const char* name;
    int Motion::*field;
};

// Both find and store walk this table, so a field missing here is neither loaded nor saved. The
// key idUN is handled apart, and computersHeard is not part of a Motion, so store leaves it alone.
constexpr Column columns[] = {
    {"senderID", &Motion::senderID},
    {"senderBribePool", &Motion::senderBribePool},
    {"senderBribeCiv", &Motion::senderBribeCiv},
    {"senderPayBribe", &Motion::senderPayBribe},
    {"receiverID", &Motion::receiverID},
    {"receiverBribePool", &Motion::receiverBribePool},
    {"receiverBribeCiv", &Motion::receiverBribeCiv},
    {"receiverPayBribe", &Motion::receiverPayBribe},
    {"unType", &Motion::unType},
    {"unStatus", &Motion::unStatus},
    {"unVoteYes", &Motion::unVoteYes},
    {"unVoteNo", &Motion::unVoteNo},
    {"unVoteAbstain", &Motion::unVoteAbstain},
    {"unTime", &Motion::unTime},
};

// What the computer countries keep asking for. None of them is fascist.
struct AgendaItem {
    int filer;
    RequestType type;
    int target;
    int hoursAgo;     // in a new world; beyond the voting period it is a resolution by then
    int yesRate = 0;  // each side that has a rate has a pool that lasts
    int noRate = 0;
};

constexpr int computerPool = 6000;

// No two items share both target and type. A second one would never be filed while the first is on
// record, because putForward looks at just these two.
constexpr AgendaItem agenda[] = {
    {12, RequestType::RestrictArms, 41, 2, 40, 25}, {26, RequestType::EconomicAid, 2, 5, 15},
    {5, RequestType::BanTrade, 34, 9, 0, 30},       {18, RequestType::TryLeader, 29, 13},
    {33, RequestType::Attack, 40, 17, 20, 35},      {9, RequestType::LowerRelations, 36, 21},
    {21, RequestType::GiveFreedom, 38, 26},         {28, RequestType::SendSpies, 35, 31, 0, 12},
    {3, RequestType::Disarm, 32, 37, 18},           {14, RequestType::EconomicAid, 4, 44},
    {30, RequestType::MakePeace, 37, 70, 50},       {10, RequestType::Disarm, 41, 80},
    {24, RequestType::EconomicAid, 3, 95},          {17, RequestType::RestrictArms, 40, 110, 23},
};

// The computer countries' pools and bribes stay outside their treasuries.
void pay(Transaction& world, int playerId, int amount) {
    // For a computer country the amount is dropped, both for bribes received and for what is left
    // of a pool.
    if (!isComputer(playerId)) world.country(playerId).MoneyX += amount;
}

BribeOffer offerTo(Transaction& world, const Motion& request, int voterId) {
    return bribeOffer(request, voterId, world.country(voterId).CiviliansX);
}

// A demand that ties everyone's hands passes only with a bribe.
bool isPopular(RequestType type) {
    return type == RequestType::RestrictArms || type == RequestType::EconomicAid || type == RequestType::TryLeader ||
           type == RequestType::Disarm;
}

// Nothing is random, so the same request, voter and offer give the same vote. Voter 12 on request
// 7 has opinion (36 + 7) % 10 = 3: Yes to a popular demand (3 < 6), No to another (3 < 3 fails),
// but Yes to that one too if the better bribe is for Yes (3 < 6).
Vote computerVote(const Motion& request, int voterId, BribeOffer offer) {
    if (isParty(request, voterId)) return voterId == request.senderID ? Vote::Yes : Vote::No;

    // Of ten voters one abstains, and the better offer turns three.
    constexpr int opinions = 10, popularSupport = 6, otherSupport = 3, swing = 3;
    const int opinion = (voterId * 3 + request.idUN % opinions) % opinions;
    // The highest opinion abstains before support is worked out, so no bribe moves it.
    if (opinion == opinions - 1) return Vote::Abstain;
    int support = isPopular(RequestType{request.unType}) ? popularSupport : otherSupport;
    if (offer.forYes != offer.forNo) support += offer.forYes > offer.forNo ? swing : -swing;
    return opinion < support ? Vote::Yes : Vote::No;
}

void hearComputers(Transaction& world) {
    // One computer country is due for each full hour since voting began, up to their number. A
    // request 2.5 hours old with 1 heard gives heardByNow 2, so one more votes now.
    const auto due = world.sql.rows(R"(
        SELECT * FROM (SELECT idUN, computersHeard, min(?, (? - unTime) / ?) AS heardByNow FROM un_requests)
        WHERE computersHeard < heardByNow)",
                                    computerCount, world.now, hour);
    for (const Json& row : due) {
        Motion request = *find(world, row.at("idUN"));
        const int heardByNow = row.at("heardByNow");
        // Successive places run through consecutive countries and wrap around, so each votes once
        // in a full round. The request is shared by the whole loop: each vote changes its counts
        // and pools, and the next offer is worked out from what is left.
        for (int place = row.at("computersHeard"); place < heardByNow; ++place) {
            // Each request begins its round with another country.
            const int voterId = firstComputerId + (request.idUN % computerCount * 7 + place) % computerCount;
            const Vote vote = computerVote(request, voterId, offerTo(world, request, voterId));
            // The vote carries the hour at which it fell due, not the time of this call, so that
            // late catching up leaves the same record as an early one.
            recordVote(world, request, voterId, vote, std::int64_t{request.unTime} + (place + 1) * hour);
        }
        world.sql.run("UPDATE un_requests SET computersHeard = ? WHERE idUN = ?", heardByNow, request.idUN);
    }
}

// What is left of the pools goes back to the two parties, and they are emptied in the same step so
// that nothing is paid out twice. More Yes than No is needed to pass; a tie fails.
void closeVoting(Transaction& world, Motion request) {
    pay(world, request.senderID, std::exchange(request.senderBribePool, 0));
    pay(world, request.receiverID, std::exchange(request.receiverBribePool, 0));
    request.unStatus = codeOf(RequestStatus::Closed);
    // One that has failed keeps its old time, and so has run out.
    if (request.unVoteYes > request.unVoteNo) addTo(request.unTime, Constants::UNTime);
    store(world, request);
}

// Says whether anything has left the record.
bool holdSession(Transaction& world) {
    // The order matters. Votes that fell due must count before the result is drawn, and closing
    // must come before deleting, since it decides which times move on. A request one period and an
    // hour old that passes is then an hour old and stays; one that fails is deleted at once.
    hearComputers(world);
    const std::int64_t runOut = world.now - Constants::UNTime;
    for (const int idUN : world.sql.column("SELECT idUN FROM un_requests WHERE unStatus = ? AND unTime <= ?",
                                           RequestStatus::Open, runOut)) {
        closeVoting(world, *find(world, idUN));
    }
    return world.sql.run("DELETE FROM un_requests WHERE unTime <= ?", runOut) > 0;
}

void putForward(Transaction& world, const AgendaItem& item, int hoursAgo) {
    // Who filed it does not matter, and a resolution still in force counts as well as an open
    // request, so the same demand is not repeated while either is on record.
    if (world.sql.exists("SELECT 1 FROM un_requests WHERE receiverID = ? AND unType = ?", item.target, item.type))
        return;
    Motion request;
    request.senderID = item.filer;
    request.senderBribeCiv = item.yesRate;
    // A pool without a rate would buy no votes, so a side without a rate gets none.
    request.senderBribePool = item.yesRate > 0 ? computerPool : 0;
    request.receiverID = item.target;
    request.receiverBribeCiv = item.noRate;
    request.receiverBribePool = item.noRate > 0 ? computerPool : 0;
    request.unType = codeOf(item.type);
    request.unTime = saturate(world.now - hoursAgo * hour);
    file(world, request);
}

}  // namespace

std::optional<Motion> find(Transaction& world, int idUN) {
    const auto row = world.sql.row("SELECT * FROM un_requests WHERE idUN = ?", idUN);
    if (!row) return std::nullopt;
    Motion request;
    request.idUN = idUN;
    for (const Column& column : columns) request.*column.field = row->at(column.name);
    return request;
}

// Status, vote counts and the fields not named here start at the table's defaults; whatever the
// Motion holds for them is not written.
void file(Transaction& world, const Motion& request) {
    world.sql.run(R"(
        INSERT INTO un_requests (senderID, senderBribePool, senderBribeCiv, receiverID, receiverBribePool,
                                 receiverBribeCiv, unType, unTime)
        VALUES (?, ?, ?, ?, ?, ?, ?, ?))",
                  request.senderID, request.senderBribePool, request.senderBribeCiv, request.receiverID,
                  request.receiverBribePool, request.receiverBribeCiv, request.unType, request.unTime);
}

void store(Transaction& world, const Motion& request) {
    std::vector<std::string_view> names;
    Sql::Values values;
    for (const Column& column : columns) {
        names.emplace_back(column.name);
        values.emplace_back(request.*column.field);
    }
    // The key comes last, to match the final placeholder.
    values.emplace_back(request.idUN);
    // The separator closes each name but the last, which the format string closes itself: names a
    // and b give "SET a = ?, b = ? WHERE idUN = ?".
    world.sql.runWith(fmt::format("UPDATE un_requests SET {} = ? WHERE idUN = ?", fmt::join(names, " = ?, ")), values);
}

// The offer is worked out before the vote is cast, and the request is stored with the vote already
// counted. For a computer voter the bribe still appears in the vote's row, though pay adds it to
// no treasury.
void recordVote(Transaction& world, Motion& request, int voterId, Vote vote, std::int64_t time) {
    const int bribe = castVote(request, vote, offerTo(world, request, voterId));
    pay(world, voterId, bribe);
    store(world, request);
    world.sql.run(
        "INSERT INTO un_votes (voteRequestID, votePlayerID, voteBribeGet, voteType, voteTime) VALUES (?, ?, ?, ?, ?)",
        request.idUN, voterId, bribe, vote, time);
}

void convene(Transaction& world) {
    for (const AgendaItem& item : agenda) putForward(world, item, item.hoursAgo);
    // Held once everything is filed, so that items older than the voting period are voted on and
    // closed in the new world's first moment.
    holdSession(world);
}

// Filed as if three hours old, so up to three computer countries are due at the next hearing. If
// the same demand on this player is already on record, nothing happens.
void accuse(Transaction& world, int playerId) {
    const AgendaItem item{.filer = 20, .type = RequestType::RestrictArms, .target = playerId, .hoursAgo = 3};
    putForward(world, item, item.hoursAgo);
}

void catchUp(Transaction& world) {
    if (!holdSession(world)) return;
    // The remainder keeps each new request inside the voting period, or the older items would run
    // out as soon as they were filed. With a period of 72 hours, 80 would become 8. Items still on
    // record are passed over.
    for (const AgendaItem& item : agenda) putForward(world, item, item.hoursAgo % votingHours);
    // The new requests are already some hours old, so their first votes are due now.
    hearComputers(world);
}

}  // namespace taldris::server::Assembly
