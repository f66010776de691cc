// The United Nations: filing requests, voting on them, bribes, and the lists. The assembly's own life is in assembly.h.

#include "core/cooldowns.h"
#include "core/government_type.h"
#include "core/numbers.h"
#include "server/areas.h"
#include "server/areas/assembly.h"
#include "server/areas/turns.h"
#include "united_nations/united_nations_requests.h"

namespace taldris::server {
namespace {

using namespace UnitedNations;

// UNIQUE (receiverID, unType) allows one row for each kind of request against a country, whether
// it is still open or already a resolution. checkParties looks for that row first, so that a
// repeat gets its own refusal code and not a database error. UNIQUE (voteRequestID, votePlayerID)
// does the same for votes, and sendVote checks it beforehand.
constexpr std::string_view schema = R"(
    CREATE TABLE un_requests (
        idUN INTEGER PRIMARY KEY AUTOINCREMENT,
        senderID INTEGER NOT NULL REFERENCES countries ON DELETE CASCADE,
        senderBribePool INTEGER NOT NULL,
        senderBribeCiv INTEGER NOT NULL,
        senderPayBribe INTEGER NOT NULL DEFAULT 0,
        receiverID INTEGER NOT NULL REFERENCES countries ON DELETE CASCADE,
        receiverBribePool INTEGER NOT NULL,
        receiverBribeCiv INTEGER NOT NULL,
        receiverPayBribe INTEGER NOT NULL DEFAULT 0,
        unType INTEGER NOT NULL,
        unStatus INTEGER NOT NULL DEFAULT 1,
        unVoteYes INTEGER NOT NULL DEFAULT 0,
        unVoteNo INTEGER NOT NULL DEFAULT 0,
        unVoteAbstain INTEGER NOT NULL DEFAULT 0,
        unTime INTEGER NOT NULL,
        computersHeard INTEGER NOT NULL DEFAULT 0,
        UNIQUE (receiverID, unType));
    CREATE TABLE un_votes (
        voteID INTEGER PRIMARY KEY,
        voteRequestID INTEGER NOT NULL REFERENCES un_requests ON DELETE CASCADE,
        votePlayerID INTEGER NOT NULL REFERENCES countries ON DELETE CASCADE,
        voteBribeGet INTEGER NOT NULL,
        voteType INTEGER NOT NULL,
        voteTime INTEGER NOT NULL,
        UNIQUE (voteRequestID, votePlayerID));)";

// The numbers are the reply codes, so their order matters: unnumbered entries count on from the
// one before. ResolutionExists is 8, then the count jumps to OwnFascism at 10 and ends with TooNew
// at 14. An entry put in the middle would shift those after it.
enum class Filing {
    OwnCountry = 2,
    NoTarget,
    BadType,
    CooldownRunning,
    NotAccepted,
    RequestExists,
    ResolutionExists,
    OwnFascism = 10,
    TargetFascism,
    NotEnoughMoney,
    NotEnoughTurns,
    TooNew,
};
// TooNew is numbered by hand, because counting on from VotedBefore (4) would give 5.
enum class Voting { NotOpen = 3, VotedBefore, TooNew = 7 };
enum class TopUp { NoRequest = 2, BadPool, CannotChange, NotEnoughMoney, NotAccepted };

bool isFascist(const GameState& country) {
    return GovernmentType{country.GovernmentTypeX} == GovernmentType::Fascism;
}

// The first failing check decides the code. The target must be found before its government is
// read, and the type must be known before its unlocking is tested.
void checkParties(Call& call, const Motion& request) {
    require(request.receiverID != call.playerId, Filing::OwnCountry);
    const GameState* target = call.findCountry(request.receiverID);
    require(target, Filing::NoTarget);
    const RequestTypeInfo* type = findRequestType(request.unType);
    require(type && type->isUnlocked(call.ownAccount()), Filing::BadType);

    // The schema leaves at most one row for this pair, so one value is enough to tell an open
    // request from a resolution in force.
    const RequestStatus earlier{call.sql.value("SELECT unStatus FROM un_requests WHERE receiverID = ? AND unType = ?",
                                               request.receiverID, request.unType)};
    require(earlier != RequestStatus::Open, Filing::RequestExists);
    require(earlier != RequestStatus::Closed, Filing::ResolutionExists);
    require(!isFascist(call.ownCountry()), Filing::OwnFascism);
    require(!isFascist(*target), Filing::TargetFascism);
}

// All checks stand before the first change to the country. The pool is paid in full at filing, on
// top of the fixed price, and not when votes come in.
Answer fileRequest(Call& call) {
    Motion request;
    request.senderID = call.playerId;
    request.receiverID = call.integer("targetCountry");
    request.unType = call.integer("unType");
    request.senderBribePool = call.integer("senderBribePool", 0);
    request.senderBribeCiv = call.integer("senderBribeCiv", 0);
    request.unTime = saturate(call.now);

    GameState& country = call.ownCountry();
    // This refusal is returned, not required, because it carries a field along with its code.
    if (isCoolingDown(country, CooldownSlot::UnitedNationsRequest)) {
        return {Filing::CooldownRunning, {{"user", country.coolDownTime18}}};
    }
    checkParties(call, request);
    // The sum is made in double, so a pool close to INT_MAX plus the price cannot overflow an int.
    const double cost = static_cast<double>(request.senderBribePool) + Constants::sendingRequestPrice;
    require(country.MoneyX >= cost, Filing::NotEnoughMoney);
    require(country.TurnsX >= Constants::SendingUNRequestNeedTurns, Filing::NotEnoughTurns);
    require(isEstablished(country, call.now), Filing::TooNew);

    country.MoneyX -= cost;
    // The turns bring in taxes and trade profit, so the money in the answer is not simply the old
    // sum less the cost. The cost itself had to be covered before that income.
    spendTurns(call, call.playerId, Constants::SendingUNRequestNeedTurns);
    startCooldown(country, CooldownSlot::UnitedNationsRequest, call.now);
    Assembly::file(call, request);
    return valueAnswer("unMData", country.MoneyX);
}

// The package also holds the device's copy of the pools, the tally and the bribe. None of that is believed.
Answer sendVote(Call& call) {
    const auto values = call.record("dataPackage");
    requireWellFormed(values.size() == votePackageFields.size());
    // Finds a value by the place of its field in votePackageFields, so the package's order is kept
    // in that one list. The field asked for must be in the list, or the index would lie past the
    // end. The size check above covers the rest.
    const auto posted = [&](Field<int> field) {
        return integerOf(
            values[static_cast<std::size_t>(std::ranges::find(votePackageFields, field) - votePackageFields.begin())]);
    };
    const Vote vote{posted(&GameState::voteType)};
    // An enum made from a posted integer can hold numbers that name no vote, so both ends are
    // checked before it is recorded.
    requireWellFormed(vote >= Vote::Yes && vote <= Vote::Abstain);

    auto request = Assembly::find(call, posted(&GameState::idUN));
    require(request && isOpen(*request), Voting::NotOpen);
    require(!call.sql.exists("SELECT 1 FROM un_votes WHERE voteRequestID = ? AND votePlayerID = ?", request->idUN,
                             call.playerId),
            Voting::VotedBefore);
    require(isEstablished(call.ownCountry(), call.now), Voting::TooNew);
    Assembly::recordVote(call, *request, call.playerId, vote, call.now);
    return {};
}

// The new rate holds for the whole pool.
Answer topUpPool(Call& call) {
    // The least amount is 1, so a party cannot change its rate without also adding money.
    const int amount = call.integer("senderBribePool", 1);
    const int rate = call.integer("senderBribeCiv", 1);
    auto request = Assembly::find(call, call.integer("idUN"));
    require(request.has_value(), TopUp::NoRequest);
    require(isOpen(*request) && isParty(*request, call.playerId), TopUp::CannotChange);

    // The filer feeds the sender's pool, and the other party the receiver's. The reference points
    // into the local copy of the request, so nothing is kept until Assembly::store writes it back.
    const bool isFiler = request->senderID == call.playerId;
    int& pool = isFiler ? request->senderBribePool : request->receiverBribePool;
    // Compares with the room left, because adding first could overflow. A pool of 2,000,000,000
    // has room for 147,483,647 more.
    require(amount <= INT_MAX - pool, TopUp::BadPool);
    require(call.ownCountry().MoneyX >= amount, TopUp::NotEnoughMoney);
    call.ownCountry().MoneyX -= amount;
    pool += amount;
    (isFiler ? request->senderBribeCiv : request->receiverBribeCiv) = rate;
    Assembly::store(call, *request);
    return {};
}

// One kind of list: the filter that the client sends, the status its rows must have, and an SQL
// condition.
struct ListQuery {
    UnitedNationsFilter filter;
    RequestStatus status;
    const char* condition;  // on the request and on `subject`, the player whom the list is about
};

// The conditions are pasted into the query text, so they must stay constants written here. Values
// from a call are bound as parameters instead.
constexpr ListQuery listQueries[] = {
    {UnitedNationsFilter::AllRequests, RequestStatus::Open, "TRUE"},
    {UnitedNationsFilter::RequestsWithBribe, RequestStatus::Open, "senderBribePool > 0 OR receiverBribePool > 0"},
    {UnitedNationsFilter::OwnRequests, RequestStatus::Open, "senderID = subject"},
    {UnitedNationsFilter::RequestsAgainstOwnCountry, RequestStatus::Open, "receiverID = subject"},
    {UnitedNationsFilter::AllResolutions, RequestStatus::Closed, "TRUE"},
    {UnitedNationsFilter::OwnResolutions, RequestStatus::Closed, "senderID = subject"},
    {UnitedNationsFilter::ResolutionsAgainstOwnCountry, RequestStatus::Closed, "receiverID = subject"},
    {UnitedNationsFilter::RequestsOfPlayer, RequestStatus::Open, "subject IN (senderID, receiverID)"},
    {UnitedNationsFilter::ResolutionsOfPlayer, RequestStatus::Closed, "receiverID = subject"},
};

// The role is the prefix of the keys: "sender" reads "senderID" and adds "senderAllianceID" and
// "senderAllianceName". The row must already hold the ID.
void addPlayer(Transaction& world, Json& row, const std::string& role) {
    world.addNames(row, role);
    const GameState& country = world.country(row.at(role + "ID"));
    row[role + "AllianceID"] = country.PlayerAllianceX;
    row[role + "AllianceName"] = country.PlayerAllianceNameX;
}

Answer listRequests(Call& call) {
    const UnitedNationsFilter filter{call.integer("unActionSelection")};
    const auto* list = std::ranges::find(listQueries, filter, &ListQuery::filter);
    requireWellFormed(list != std::end(listQueries));
    // The comparison relies on the two filters about a chosen player having the highest numbers in
    // the enum. A filter numbered after them would also need "targetSelection"; the lower ones are
    // about the caller.
    const int subject =
        filter >= UnitedNationsFilter::RequestsOfPlayer ? call.integer("targetSelection") : call.playerId;

    // The one-row subquery binds the subject once, so a condition can name it as often as it
    // likes. The left join keeps requests on which the caller has not voted and gives them
    // voteType 0. The brackets round the condition matter: without them the OR in
    // RequestsWithBribe would let in rows of another status. Ordering by idUN as well keeps
    // requests of the same second in a fixed order from page to page.
    const std::string query = fmt::format(R"(
        SELECT un_requests.*, coalesce(voteType, 0) AS voteType
        FROM (SELECT ? AS subject), un_requests LEFT JOIN un_votes ON voteRequestID = idUN AND votePlayerID = ?
        WHERE unStatus = ? AND ({}) ORDER BY unTime DESC, idUN DESC)",
                                          list->condition);
    const auto addParties = [&](Json& row) {
        addPlayer(call, row, "sender");
        addPlayer(call, row, "receiver");
    };
    return listAnswer(call.sql.rows(query, subject, call.playerId, list->status),
                      {.page = call.integer("cPage"), .complete = addParties});
}

Answer listVotes(Call& call) {
    // In this list "voteID" is the vote's own number, so the voter is looked up under another role.
    const auto addVoter = [&](Json& row) {
        // addPlayer reads the player from the role's "ID" key, which for "vote" is "voteID". A
        // separate object can hold the voter there without touching the row.
        Json voter{{"voteID", row.at("votePlayerID")}};
        addPlayer(call, voter, "vote");
        // Left in, it would overwrite the vote's own number when the objects are merged.
        voter.erase("voteID");
        row.update(voter);
    };
    return listAnswer(
        call.sql.rows("SELECT * FROM un_votes WHERE voteRequestID = ? ORDER BY voteTime DESC, voteID DESC",
                      call.integer("requestID")),
        {.page = call.integer("cPage"), .complete = addVoter});
}

void welcome(Transaction& world, int playerId) {
    // Here a newcomer need not wait a week for a seat.
    world.country(playerId).JoinTimeX -= Constants::UNNewPlayerCanDoActionsTime;
    // A fascist country is passed over, just as checkParties refuses one as a target.
    if (!isFascist(world.country(playerId))) Assembly::accuse(world, playerId);
}

void describeCountry(Transaction& world, GameState& country) {
    const auto inForce = world.sql.column("SELECT unType FROM un_requests WHERE receiverID = ? AND unStatus = ?",
                                          country.PlayerIDX, RequestStatus::Closed);
    // Types count from 1 and the table from 0, so type 1 sets the first flag. A type beyond the
    // table throws. Flags of types not in force are left as they came.
    for (const int type : inForce) country.*resolutionTypesX.at(static_cast<std::size_t>(type) - 1) = 1;
    country.NewResolutions = saturate(inForce.size());
    // Counts the open requests that this player has not voted on, including those the player
    // filed, so each vote lowers the number by one.
    country.NewRequests = world.sql.value(R"(
        SELECT count(*) FROM un_requests
        WHERE unStatus = ? AND NOT EXISTS (SELECT 1 FROM un_votes WHERE voteRequestID = idUN AND votePlayerID = ?))",
                                          RequestStatus::Open, country.PlayerIDX);
    country.unitedNationsAllowEnter = isEstablished(country, world.now) ? 1 : 0;
}

}  // namespace

Area unitedNationsArea() {
    return {
        .schema = schema,
        .scripts =
            {
                {"un_get_data", listRequests},
                {"un_get_votes", listVotes},
                {"un_send_request", fileRequest, {Filing::NotAccepted, Filing::NotAccepted, Filing::BadType}},
                {"un_send_vote", sendVote},
                {"un_update_bribe_pool", topUpPool, {TopUp::NotAccepted, TopUp::NotAccepted, TopUp::BadPool}},
            },
        .seed = Assembly::convene,
        .countryFounded = welcome,
        .timePasses = Assembly::catchUp,
        .describeCountry = describeCountry,
    };
}

}  // namespace taldris::server
