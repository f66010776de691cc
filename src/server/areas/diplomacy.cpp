/*
 * Stores the catalogue messages between countries in one table, lists them by mailbox and answers
 * for the computer countries. A player's letter is checked, delivered and then marked with
 * awaitsReply, which holds back a second letter to the same receiver until that one writes back or
 * marks its post as read. The timePasses hook answers the letters that have waited long enough at
 * a computer country. deliverMessage, which other areas may call too, leaves that mark off.
 */
#include "server/areas/diplomacy.h"

#include "diplomacy/catalogue.h"
#include "diplomacy/diplomacy_requests.h"
#include "server/areas.h"

// The catalogue messages. Offers are in partnerships.cpp, and shipments in shipments.cpp.
namespace taldris::server {
namespace {

using Catalogue::Topic;

enum class SendRefusal { UnknownPlayer = 2, AwaitingReply = 3, Rejected = 4 };

// targetID has no foreign key, because it is 0 in a letter that names nobody. The name is stored
// beside it, so an old letter can still show it after that country is gone. The last index holds
// only rows with awaitsReply set, so answerMessages need not go through the whole history.
constexpr std::string_view schema = R"(
    CREATE TABLE messages (
        idMessage INTEGER PRIMARY KEY,
        senderID INTEGER NOT NULL REFERENCES countries ON DELETE CASCADE,
        receiverID INTEGER NOT NULL REFERENCES countries ON DELETE CASCADE,
        newsData INTEGER NOT NULL,
        targetID INTEGER NOT NULL,
        targetCountryName TEXT NOT NULL,
        newsTime INTEGER NOT NULL,
        newsStatus INTEGER NOT NULL DEFAULT 0,  -- 1 once it is read
        awaitsReply INTEGER NOT NULL DEFAULT 0);
    CREATE INDEX messages_by_sender ON messages (senderID);
    CREATE INDEX messages_by_receiver ON messages (receiverID);
    CREATE INDEX messages_awaiting_reply ON messages (newsTime) WHERE awaitsReply;)";

// What a newcomer finds in the post, from the oldest to the newest: a sender and a catalogue number.
constexpr auto firstPost = std::to_array<std::pair<int, int>>({{5, 4},
                                                               {18, 2},
                                                               {14, 6},
                                                               {9, 27},
                                                               {22, 7},
                                                               {33, 41},
                                                               {7, 31},
                                                               {40, 52},
                                                               {3, 8},
                                                               {11, 36},
                                                               {28, 44},
                                                               {firstAllyId, 5}});

// The numbers from which a computer country draws its answer.
std::pair<int, int> answersTo(Topic topic) {
    switch (topic) {
        case Topic::Greeting:
            return {1, 3};
        case Topic::Thanks:
        case Topic::Consent:
            return {14, 15};  // the pleasure was ours
        case Topic::Warning:
            return {12, 13};  // thanks for the warning
        case Topic::Threat:
            return {55, 56};  // defiance
        case Topic::Refusal:
        case Topic::Peace:
            return {60, 61};  // no hard feelings
        default:
            return {18, 24};  // yes or no
    }
}

// Whoever writes to a player has read that player's messages.
void markAnswered(Transaction& world, int readerId, int writerId) {
    world.sql.run("UPDATE messages SET newsStatus = 1, awaitsReply = 0 WHERE receiverID = ? AND senderID = ?", readerId,
                  writerId);
}

Answer listMessages(Call& call) {
    // A client that has opened no list yet asks for mailbox 0.
    const Mailbox mailbox{std::max(call.integer("messagesType", 0, codeOf(Mailbox::Sent)), codeOf(Mailbox::Unread))};
    // The comparison with Mailbox::Read gives 0 or 1, the two values of newsStatus. Listing
    // changes no status; that is left to a reply or to markAllRead.
    auto rows =
        mailbox == Mailbox::Sent
            ? call.sql.rows("SELECT * FROM messages WHERE senderID = ? ORDER BY idMessage DESC", call.playerId)
            : call.sql.rows("SELECT * FROM messages WHERE receiverID = ? AND newsStatus = ? ORDER BY idMessage DESC",
                            call.playerId, int{mailbox == Mailbox::Read});
    return listAnswer(std::move(rows), {.page = call.integer("cPage"),
                                        .totalKey = "totalMessages",
                                        .complete = [&](Json& row) { addBothNames(call, row); }});
}

Answer sendMessage(Call& call) {
    Letter letter{call.playerId, call.integer("mReceiverID"), call.integer("mMessage")};
    requireWellFormed(Catalogue::isOffered(letter.number, Catalogue::Purpose::OnePlayer));
    requireWellFormed(letter.receiverId != call.playerId);
    require(call.findCountry(letter.receiverId), SendRefusal::UnknownPlayer);
    if (Catalogue::namesPlayer(letter.number)) {
        letter.targetId = call.integer("mCountry");
        require(call.findCountry(letter.targetId), SendRefusal::UnknownPlayer);
        letter.targetName = call.country(letter.targetId).CountryNameX;
    }
    // One open letter is allowed per sender and receiver. The check looks in this direction only,
    // so an open letter from the receiver does not stand in the way.
    require(!call.sql.exists("SELECT 1 FROM messages WHERE senderID = ? AND receiverID = ? AND awaitsReply",
                             call.playerId, letter.receiverId),
            SendRefusal::AwaitingReply);

    // If 50 writes to 7, this settles the letters from 7 to 50, and 7 may write again. The new
    // letter runs the other way and is not touched.
    markAnswered(call, call.playerId, letter.receiverId);
    // The letter is inserted first, as the argument is evaluated before the update runs.
    // deliverMessage alone leaves the mark off, so welcome letters and computer answers do not
    // call for an answer themselves.
    call.sql.run("UPDATE messages SET awaitsReply = 1 WHERE idMessage = ?", deliverMessage(call, letter));
    return {};
}

Answer markAllRead(Call& call) {
    call.sql.run("UPDATE messages SET newsStatus = 1, awaitsReply = 0 WHERE receiverID = ?", call.playerId);
    return {};
}

void answerMessages(Transaction& world) {
    // A letter sent at 1000 is answered from 1020 on. Letters to other players stay open, as the
    // numbers up to lastComputerId belong to computer countries.
    for (const Json& message :
         world.sql.rows("SELECT * FROM messages WHERE awaitsReply AND newsTime <= ? AND receiverID <= ?",
                        world.now - computerAnswerTime, lastComputerId)) {
        const auto [first, last] = answersTo(Catalogue::topicOf(message["newsData"]));
        // Clears awaitsReply, without which the next pass would answer the same letter again.
        markAnswered(world, message["receiverID"], message["senderID"]);
        deliverMessage(world, {message["receiverID"], message["senderID"], world.draw(first, last)});
    }
}

void greetNewcomer(Transaction& world, int playerId) {
    // The letters share one newsTime, so their order in the list rests on idMessage and thus on
    // the order of firstPost. Their senders must already exist, because senderID references
    // countries.
    for (const auto& [senderId, number] : firstPost) deliverMessage(world, {senderId, playerId, number});
}

void countUnread(Transaction& world, GameState& country) {
    country.NewMessages =
        world.sql.value("SELECT count(*) FROM messages WHERE receiverID = ? AND newsStatus = 0", country.PlayerIDX);
}

}  // namespace

int deliverMessage(Transaction& world, const Letter& letter) {
    // newsStatus and awaitsReply are left to their defaults of 0. Nothing is checked here, so
    // callers make sure that both countries exist.
    return world.sql.insert(
        "INSERT INTO messages (senderID, receiverID, newsData, targetID, targetCountryName, newsTime) "
        "VALUES (?, ?, ?, ?, ?, ?)",
        letter.senderId, letter.receiverId, letter.number, letter.targetId, letter.targetName, world.now);
}

Area diplomacyArea() {
    return {.schema = schema,
            .scripts = {{"diplomacy_get_messages", listMessages},
                        {"diplomacy_send_translated_message", sendMessage, {.badClientKey = SendRefusal::Rejected}},
                        {"diplomacy_mark_all_messages_read", markAllRead}},
            .countryFounded = greetNewcomer,
            .timePasses = answerMessages,
            .describeCountry = countUnread};
}

}  // namespace taldris::server
