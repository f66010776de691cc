/*
 * Keeps friend requests, friendships and daily gifts in tables, and reads friendships through a
 * view that holds each pair twice, once per side. A request enters through deliverRequest and
 * leaves through settle, whether a player answers it by script or a computer country does so as
 * time passes. Friendships are made by befriend, which checks nothing itself, so its callers look
 * for room in the lists first. Gifts go through giveDailyGift, which keeps a giver to one gift per
 * friend a day.
 */
#include "core/constants.h"
#include "core/numbers.h"
#include "diplomacy/diplomacy_requests.h"
#include "diplomacy/friend_gifts.h"
#include "server/areas.h"
#include "server/areas/diplomacy.h"

// Friend requests, friendships and their daily gifts.
namespace taldris::server {
namespace {

// Numbers repeat because the scripts share this list and each uses its own part of it: 2 is
// InvitedBefore for an invitation, but NotFound for an answer or a cancellation.
enum class Refused { InvitedBefore = 2, NotFound = 2, UnknownPlayer = 3, NoFriends = 3, TooSoon = 4, NoRoom = 4 };

constexpr int day = 24 * 3600;
constexpr int shortestFriendship = 7 * day;
// Upper end of the draw in giveDailyGift. FriendGifts::find must know every number from
// Catalogue::firstReward up to this one, since its result is dereferenced there.
constexpr int lastDailyGift = 813;

// A newcomer's friend from the start, and those who ask to be.
constexpr int firstFriendId = 12;
constexpr std::array firstRequesterIds{6, 21, 33};

// The view shows a friendship from both sides.
constexpr std::string_view schema = R"(
    CREATE TABLE friend_requests (
        idRequest INTEGER PRIMARY KEY AUTOINCREMENT,
        senderID INTEGER NOT NULL REFERENCES countries ON DELETE CASCADE,
        receiverID INTEGER NOT NULL REFERENCES countries ON DELETE CASCADE,
        requestTime INTEGER NOT NULL,
        UNIQUE (receiverID, senderID));
    CREATE TABLE friendships (
        idApproved INTEGER PRIMARY KEY AUTOINCREMENT,
        senderID INTEGER NOT NULL REFERENCES countries ON DELETE CASCADE,
        receiverID INTEGER NOT NULL REFERENCES countries ON DELETE CASCADE,
        since INTEGER NOT NULL);
    CREATE VIEW friends AS
        SELECT senderID AS playerID, receiverID AS otherID, * FROM friendships
        UNION ALL SELECT receiverID, senderID, * FROM friendships;
    CREATE TABLE friend_gifts (
        giverID INTEGER NOT NULL REFERENCES countries ON DELETE CASCADE,
        takerID INTEGER NOT NULL REFERENCES countries ON DELETE CASCADE,
        kind INTEGER NOT NULL,
        giftTime INTEGER NOT NULL);)";

// Callers read 0 as "not friends". Automatic row ids start at 1, so no friendship has that number.
int friendshipOf(Transaction& world, int playerId, int otherId) {
    return world.sql.value("SELECT idApproved FROM friends WHERE playerID = ? AND otherID = ?", playerId, otherId);
}

std::vector<int> friendsOf(Transaction& world, int playerId) {
    return world.sql.column("SELECT otherID FROM friends WHERE playerID = ?", playerId);
}

// Both lists must be below the limit, not at it, because an acceptance adds one friend to each.
bool haveRoom(Transaction& world, const Json& request) {
    const auto hasRoom = [&](int playerId) {
        return std::ssize(friendsOf(world, playerId)) < Constants::MaxFriendsCanHaveInList;
    };
    return hasRoom(request["senderID"]) && hasRoom(request["receiverID"]);
}

// False when nothing was added: the two are one country, are friends already, or the same request
// is still waiting. The last case is caught by the UNIQUE pair, which makes the insert change 0
// rows. A request the other way round is a different pair and is let through.
bool deliverRequest(Transaction& world, int senderId, int receiverId) {
    if (senderId == receiverId || friendshipOf(world, senderId, receiverId) != 0) return false;
    return world.sql.run("INSERT OR IGNORE INTO friend_requests (senderID, receiverID, requestTime) VALUES (?, ?, ?)",
                         senderId, receiverId, world.now) > 0;
}

// One row serves both sides, thanks to the view. The start is a parameter so that a friendship can
// be dated back.
void befriend(Transaction& world, int senderId, int receiverId, std::int64_t since) {
    world.sql.run("INSERT INTO friendships (senderID, receiverID, since) VALUES (?, ?, ?)", senderId, receiverId,
                  since);
    // The two may have invited each other.
    world.sql.run("DELETE FROM friend_requests WHERE senderID = ? AND receiverID = ?", receiverId, senderId);
}

// The request goes whatever the answer is, so a refused sender can ask again.
void settle(Transaction& world, const Json& request, bool accepted) {
    world.sql.run("DELETE FROM friend_requests WHERE idRequest = ?", request["idRequest"]);
    if (accepted) befriend(world, request["senderID"], request["receiverID"], world.now);
}

// The kind of the gift of the last 24 hours; 0 when there was none.
int giftOfToday(Transaction& world, int giverId, int takerId) {
    // The comparison is strict: a gift made exactly 86,400 seconds ago no longer counts, and the
    // next one may follow.
    return world.sql.value("SELECT kind FROM friend_gifts WHERE giverID = ? AND takerID = ? AND giftTime > ?", giverId,
                           takerId, world.now - day);
}

int giftsGiven(Transaction& world, int giverId, int takerId) {
    return world.sql.value("SELECT count(*) FROM friend_gifts WHERE giverID = ? AND takerID = ?", giverId, takerId);
}

// Does nothing if the giver's gift of the last day is already there, so it can be called again for
// the same pair without harm.
void giveDailyGift(Transaction& world, int giverId, int takerId) {
    if (giftOfToday(world, giverId, takerId) != 0) return;
    const int kind = world.draw(Catalogue::firstReward, lastDailyGift);
    world.sql.run("INSERT INTO friend_gifts VALUES (?, ?, ?, ?)", giverId, takerId, kind, world.now);

    const FriendGifts::Gift& gift = *FriendGifts::find(kind);
    // The gift is added to the taker and costs the giver nothing.
    GameState& taker = world.country(takerId);
    if (gift.unit == FriendGifts::turns) addTo(taker.TurnsX, gift.amount);
    if (gift.unit == FriendGifts::land) addTo(taker.LandX, gift.amount);
    if (gift.unit == FriendGifts::civilians) addTo(taker.CiviliansX, gift.amount);
    if (!isComputer(takerId)) deliverMessage(world, {giverId, takerId, kind});
}

Answer invite(Call& call) {
    // An unknown country has to be refused before the request is inserted, as the row refers to
    // it. Inviting oneself or a present friend gets the same code as a repeated invitation.
    const int otherId = call.integer("checkPlayerID");
    require(call.findCountry(otherId), Refused::UnknownPlayer);
    require(deliverRequest(call, call.playerId, otherId), Refused::InvitedBefore);
    return {};
}

Answer listFriends(Call& call) {
    auto rows = call.sql.rows("SELECT * FROM friends WHERE playerID = ? ORDER BY idApproved DESC", call.playerId);
    for (Json& row : rows) {
        addBothNames(call, row);
        const int otherId = row["otherID"];
        const int got = giftOfToday(call, otherId, call.playerId);
        // These two totals follow the row's sender and receiver, who may be either the caller or
        // the friend. The fields below are seen from the caller's side instead.
        row["senderGift"] = giftsGiven(call, row["senderID"], row["receiverID"]);
        row["receiverGift"] = giftsGiven(call, row["receiverID"], row["senderID"]);
        row["giftTime"] = call.sql.value("SELECT max(giftTime) FROM friend_gifts WHERE giverID = ? AND takerID = ?",
                                         call.playerId, otherId);
        // This is 1 once the caller has given this friend a gift within the last day, and 0 while
        // one can still be sent.
        row["allowGiftsSend"] = int{giftOfToday(call, call.playerId, otherId) != 0};
        row["allowGiftsGot"] = row["checkGiftGot"] = int{got != 0};
        row["typeGiftGot"] = got;
    }
    return listAnswer(std::move(rows), {});
}

// The filter and the page that are posted belong to other lists.
Answer listRequests(Call& call) {
    auto rows =
        call.sql.rows("SELECT * FROM friend_requests WHERE receiverID = ? ORDER BY idRequest DESC", call.playerId);
    for (Json& row : rows) addBothNames(call, row);
    return listAnswer(std::move(rows), {});
}

Answer answerRequest(Call& call) {
    const bool accepted = call.integer("requestAnswer", codeOf(OfferAnswer::Accept), codeOf(OfferAnswer::Refuse)) ==
                          codeOf(OfferAnswer::Accept);
    // Asking for the receiver as well keeps players from answering requests that were sent to
    // others.
    const auto request = call.sql.row("SELECT * FROM friend_requests WHERE idRequest = ? AND receiverID = ?",
                                      call.integer("idRequest"), call.playerId);
    require(request.has_value(), Refused::NotFound);
    // Room matters only to an acceptance, so a player with a full list can still refuse. When this
    // fails, the request stays and can be answered later.
    require(!accepted || haveRoom(call, *request), Refused::NoRoom);
    settle(call, *request, accepted);
    return {};
}

Answer endFriendship(Call& call) {
    const int id = call.integer("idPartner");
    // The view finds the row for either partner, so both can end the friendship, and a stranger's
    // id gives NotFound.
    const auto pair =
        call.sql.row("SELECT since FROM friends WHERE idApproved = ? AND playerID = ?", id, call.playerId);
    require(pair.has_value(), Refused::NotFound);
    // After six days the difference is 518,400 seconds, less than the 604,800 needed, and the
    // answer is TooSoon. At exactly seven days it passes.
    require(call.now - pair->at("since").get<std::int64_t>() >= shortestFriendship, Refused::TooSoon);
    call.sql.run("DELETE FROM friendships WHERE idApproved = ?", id);
    return {};
}

Answer sendGifts(Call& call) {
    const auto friends = friendsOf(call, call.playerId);
    require(!friends.empty(), Refused::NoFriends);
    // Friends who had their gift today are skipped silently, so the script succeeds even if nobody
    // is left to give to. Computer countries return the gift at once, within the same daily limit.
    for (const int friendId : friends) {
        giveDailyGift(call, call.playerId, friendId);
        if (isComputer(friendId)) giveDailyGift(call, friendId, call.playerId);
    }
    return {};
}

// Answers the requests to computer countries that have waited for computerAnswerTime, oldest
// first. Room is looked up anew for each one, so that friendships made earlier in the loop count.
// A request that finds no room is refused and does not wait.
void answerInvitations(Transaction& world) {
    for (const Json& request :
         world.sql.rows("SELECT * FROM friend_requests WHERE receiverID <= ? AND requestTime <= ? ORDER BY idRequest",
                        lastComputerId, world.now - computerAnswerTime)) {
        settle(world, request, haveRoom(world, request));
    }
}

void welcomeNewcomer(Transaction& world, int playerId) {
    if (std::ssize(friendsOf(world, firstFriendId)) < Constants::MaxFriendsCanHaveInList) {
        // Dated back by the full minimum, so the newcomer can end this friendship from the first
        // moment.
        befriend(world, firstFriendId, playerId, world.now - shortestFriendship);
    }
    for (const int senderId : firstRequesterIds) deliverRequest(world, senderId, playerId);
}

// Reports the friendship's id, which friends_cancel takes as idPartner, and 0 if there is none.
void describeFriendship(Transaction& world, int viewerId, int otherId, Json& flags) {
    const int id = friendshipOf(world, viewerId, otherId);
    flags["idFriendsZ"] = id;
    flags["areFriendsZ"] = flags["statusFriendsZ"] = int{id != 0};
}

}  // namespace

Area friendsArea() {
    constexpr CommonRefusals ofActions{.unknownPlayer = Refused::UnknownPlayer, .badClientKey = 5};
    return {.schema = schema,
            .scripts = {{"friends_send_invite", invite, {.unknownPlayer = Refused::UnknownPlayer, .badClientKey = 4}},
                        {"friends_approved_get", listFriends},
                        {"friends_requests_get", listRequests},
                        {"friends_send_request_respond", answerRequest, ofActions},
                        {"friends_cancel", endFriendship, ofActions},
                        {"friends_send_all_gifts", sendGifts, {.badClientKey = 5}}},
            .countryFounded = welcomeNewcomer,
            .timePasses = answerInvitations,
            .describeRelation = describeFriendship};
}

}  // namespace taldris::server
