/*
 * Manages offers between countries and the partnerships that grow out of them. An offer enters
 * through deliverOffer and is closed by settle, which a player reaches by script and a computer
 * country as time passes. Accepted kinds are gathered by addPartnership as bits in a single row
 * per pair, so most questions about two countries come down to testing that number. Acceptances
 * need room on both sides, which the callers of settle check first. The last hooks add the counts
 * and flags that other areas show about a country.
 */
#include "core/constants.h"
#include "core/numbers.h"
#include "diplomacy/catalogue.h"
#include "diplomacy/diplomacy_requests.h"
#include "server/areas.h"
#include "server/areas/diplomacy.h"

// Offers, and the partnerships that come of them.
namespace taldris::server {
namespace {

using Catalogue::Notice;
using enum PartnershipKind;

// The scripts share these numbers. For an answer, NoRoom means the caller's own list is full and
// TheyHaveNoRoom means the sender's is. Resolution has the same number as NoRoom, but belongs to
// sending an offer.
enum class Refused {
    AlreadyOffered = 2,
    NotFound = 2,
    UnknownPlayer = 3,
    Resolution = 5,
    NoRoom = 5,
    TheyHaveNoRoom = 6
};
constexpr CommonRefusals actionRefusals{.unknownPlayer = Refused::UnknownPlayer, .badClientKey = 4};

// A pair of countries has one row, with a bit of `kinds` for each kind that it holds. The view shows it from both
// sides.
constexpr std::string_view schema = R"(
    CREATE TABLE offers (
        idOffer INTEGER PRIMARY KEY AUTOINCREMENT,
        senderID INTEGER NOT NULL REFERENCES countries ON DELETE CASCADE,
        receiverID INTEGER NOT NULL REFERENCES countries ON DELETE CASCADE,
        offerType INTEGER NOT NULL,
        offerTime INTEGER NOT NULL,
        UNIQUE (receiverID, senderID, offerType));
    CREATE TABLE partnerships (
        idPartner INTEGER PRIMARY KEY AUTOINCREMENT,
        senderID INTEGER NOT NULL REFERENCES countries ON DELETE CASCADE,
        receiverID INTEGER NOT NULL REFERENCES countries ON DELETE CASCADE,
        kinds INTEGER NOT NULL,
        partnersTime INTEGER NOT NULL);
    CREATE VIEW partners AS
        SELECT senderID AS playerID, receiverID AS otherID, * FROM partnerships
        UNION ALL SELECT receiverID, senderID, * FROM partnerships;)";

// What a newcomer is offered, and by whom.
constexpr auto firstOffers = std::to_array<std::pair<int, PartnershipKind>>({{4, Trade},
                                                                             {8, Research},
                                                                             {13, Friendship},
                                                                             {16, UnitedNations},
                                                                             {19, NoSpying},
                                                                             {24, Trade},
                                                                             {26, Allies},
                                                                             {30, UnitedNations},
                                                                             {35, Research},
                                                                             {39, Friendship},
                                                                             {9, Trade}});

// The strongest computer countries want no ally who is weaker than they are.
constexpr int firstProudComputerId = 39;

// A kind with code 3 becomes 8. All has every bit set, so a test with it finds a partnership of
// any kind.
constexpr int bitsOf(PartnershipKind kind) {
    return kind == All ? ~0 : 1 << codeOf(kind);
}

// The bounds rely on Allies having the highest code. Callers pass Trade as the lowest where one
// real kind is needed, and All where every kind may be meant.
PartnershipKind kindIn(const Call& call, std::string_view field, PartnershipKind lowest) {
    return PartnershipKind{call.integer(field, codeOf(lowest), codeOf(Allies))};
}

// A client that has opened no list yet posts the filter 0.
PartnershipKind filterIn(const Call& call, std::string_view field) {
    return call.integer(field) == 0 ? All : kindIn(call, field, All);
}

// Gives the bits of all kinds that the two hold, and 0 if they are no partners. The view makes the
// order of the two ids irrelevant.
int kindsHeld(Transaction& world, int playerId, int otherId) {
    return world.sql.value("SELECT kinds FROM partners WHERE playerID = ? AND otherID = ?", playerId, otherId);
}

// The limit is on countries, not on kinds. Somebody who is a partner already takes no new place,
// so a further kind fits even into a full list.
bool hasRoomFor(Transaction& world, int playerId, int otherId) {
    return arePartners(world, playerId, otherId) ||
           std::ssize(partnersOf(world, playerId)) < Constants::maxPartnersSizeLimit;
}

// Closes an offer for players and computers alike. The offer is removed whatever the answer is,
// and its sender gets a message from the receiver with the outcome.
void settle(Transaction& world, const Json& offer, bool accepted) {
    const int senderId = offer["senderID"];
    const int receiverId = offer["receiverID"];
    const PartnershipKind kind{offer["offerType"].get<int>()};
    world.sql.run("DELETE FROM offers WHERE idOffer = ?", offer["idOffer"]);
    if (accepted) addPartnership(world, senderId, receiverId, kind);
    deliverMessage(world,
                   {receiverId, senderId, Catalogue::noticeOf(accepted ? Notice::Accepted : Notice::Refused, kind)});
}

// Shows offers sent as well as received. The filter is a bit mask, and for All it lets every type
// through.
Answer listOffers(Call& call) {
    auto rows = call.sql.rows(
        "SELECT * FROM offers WHERE ? IN (senderID, receiverID) AND (1 << offerType) & ? ORDER BY idOffer DESC",
        call.playerId, bitsOf(filterIn(call, "offerSelectedType")));
    for (Json& row : rows) addBothNames(call, row);
    return listAnswer(std::move(rows), {.page = call.integer("cPage"), .totalKey = "totalOffers"});
}

Answer listPartners(Call& call) {
    // addPartnership renews partnersTime, so a pair that gains a further kind moves back to the
    // top.
    auto rows = call.sql.rows(
        "SELECT * FROM partners WHERE playerID = ? AND kinds & ? ORDER BY partnersTime DESC, idPartner DESC",
        call.playerId, bitsOf(filterIn(call, "partnersType")));
    const auto complete = [&](Json& row) {
        addBothNames(call, row);
        // Spreads the bits over one field per kind, each 0 or 1. With kinds at 6, the fields for
        // codes 1 and 2 are 1.
        for (const auto& info : partnershipKinds)
            row[info.rowKey] = int{(row["kinds"].get<int>() & bitsOf(info.kind)) != 0};
    };
    return listAnswer(std::move(rows), {.page = call.integer("cPage"), .complete = complete});
}

Answer sendOffer(Call& call) {
    const int receiverId = call.integer("mReceiverID");
    const PartnershipKind kind = kindIn(call, "mOffer", Trade);
    // An offer to oneself counts as a malformed call, so it never gets as far as AlreadyOffered.
    requireWellFormed(receiverId != call.playerId);
    require(call.findCountry(receiverId), Refused::UnknownPlayer);
    require(call.described(call.playerId).resolutionType2X != 1, Refused::Resolution);
    // The same code covers an offer of this kind that still waits and a partnership of this kind
    // that exists already.
    require(deliverOffer(call, call.playerId, receiverId, kind), Refused::AlreadyOffered);
    return {};
}

Answer answerOffer(Call& call) {
    const OfferAnswer answer{
        call.integer("sendOfferRespond", codeOf(OfferAnswer::Accept), codeOf(OfferAnswer::Refuse))};
    // Only the receiver finds the offer, so a sender cannot accept it in the other's place.
    const auto offer = call.sql.row("SELECT * FROM offers WHERE idOffer = ? AND receiverID = ?",
                                    call.integer("idOffer"), call.playerId);
    require(offer.has_value(), Refused::NotFound);
    // A refusal needs no room. If an acceptance fails here, the offer stays and can be answered
    // again.
    if (answer == OfferAnswer::Accept) {
        require(hasRoomFor(call, call.playerId, offer->at("senderID")), Refused::NoRoom);
        require(hasRoomFor(call, offer->at("senderID"), call.playerId), Refused::TheyHaveNoRoom);
    }
    settle(call, *offer, answer == OfferAnswer::Accept);
    return {};
}

Answer cancelPartnership(Call& call) {
    const int pairId = call.integer("idPartner");
    const int bits = bitsOf(kindIn(call, "cancelPartership", All));
    // If the caller is not part of this pair, no partner is found, kindsHeld gives 0 and the call
    // ends as NotFound.
    const int otherId =
        call.sql.value("SELECT otherID FROM partners WHERE idPartner = ? AND playerID = ?", pairId, call.playerId);
    // Keeps only what the pair really holds. With kinds at 6, cancelling code 1 gives 2, and
    // cancelling All gives 6.
    const int ended = kindsHeld(call, call.playerId, otherId) & bits;
    require(ended != 0, Refused::NotFound);

    // Subtracting is right because every bit in `ended` is set in the row: 6 - 2 leaves 4.
    call.sql.run("UPDATE partnerships SET kinds = kinds - ? WHERE idPartner = ?", ended, pairId);
    // A row without any kind would still appear as a partner in an unfiltered list.
    call.sql.run("DELETE FROM partnerships WHERE kinds = 0");
    for (const auto& info : partnershipKinds) {
        // The partner gets one message for each kind that ended, so cancelling All may send
        // several.
        if (ended & bitsOf(info.kind))
            deliverMessage(call, {call.playerId, otherId, Catalogue::noticeOf(Notice::Ended, info.kind)});
    }
    return {};
}

// Handles the offers to computer countries that have waited for computerAnswerTime, oldest first.
// Room is checked just before each is settled, so partners gained earlier in the loop count.
void answerOffers(Transaction& world) {
    for (const Json& offer :
         world.sql.rows("SELECT * FROM offers WHERE receiverID <= ? AND offerTime <= ? ORDER BY idOffer",
                        lastComputerId, world.now - computerAnswerTime)) {
        const int senderId = offer["senderID"];
        const int computerId = offer["receiverID"];
        // A higher rank number means a weaker country: a sender ranked 12 is turned down as an
        // ally by a computer ranked 10, and one ranked 8 is not. Offers of other kinds are not
        // judged by rank.
        const bool isTooProud = computerId >= firstProudComputerId && offer["offerType"] == codeOf(Allies) &&
                                world.described(senderId).WorldRankX > world.described(computerId).WorldRankX;
        settle(world, offer,
               !isTooProud && hasRoomFor(world, senderId, computerId) && hasRoomFor(world, computerId, senderId));
    }
}

void courtNewcomer(Transaction& world, int playerId) {
    // The first ally needs no offer and no answer. The offers after it wait for the newcomer to
    // decide.
    addPartnership(world, firstAllyId, playerId, Allies);
    for (const auto& [senderId, kind] : firstOffers) deliverOffer(world, senderId, playerId, kind);
}

// NewOffers counts only what was received. A pair with several kinds counts once under each of
// them, so the counts may add up to more than the number of partners.
void countPartners(Transaction& world, GameState& country) {
    country.NewOffers = world.sql.value("SELECT count(*) FROM offers WHERE receiverID = ?", country.PlayerIDX);
    const auto pairs = world.sql.column("SELECT kinds FROM partners WHERE playerID = ?", country.PlayerIDX);
    for (const auto& info : partnershipKinds) {
        country.*info.count =
            saturate(std::ranges::count_if(pairs, [&](int kinds) { return kinds & bitsOf(info.kind); }));
    }
}

// Sets a flag for every kind, 0 as well as 1, so that none is left out when the two hold nothing.
void describePartnership(Transaction& world, int viewerId, int otherId, Json& flags) {
    const int kinds = kindsHeld(world, viewerId, otherId);
    for (const auto& info : partnershipKinds) flags[info.relationKey] = int{(kinds & bitsOf(info.kind)) != 0};
}

}  // namespace

bool deliverOffer(Transaction& world, int senderId, int receiverId, PartnershipKind kind) {
    // Only the same kind stands in the way: countries that trade can still offer each other
    // research.
    if (senderId == receiverId || arePartners(world, senderId, receiverId, kind)) return false;
    // The UNIQUE columns make a repeated offer change 0 rows, which gives false. An offer of the
    // same kind in the other direction is a separate row.
    return world.sql.run(
               "INSERT OR IGNORE INTO offers (senderID, receiverID, offerType, offerTime) VALUES (?, ?, ?, ?)",
               senderId, receiverId, codeOf(kind), world.now) > 0;
}

// Does not look at the room in either list; callers that must respect the limit ask hasRoomFor
// first.
void addPartnership(Transaction& world, int senderId, int receiverId, PartnershipKind kind) {
    // The view finds the pair whichever of the two made the first offer. Without this, an offer in
    // the other direction would give the pair a second row.
    const int pairId =
        world.sql.value("SELECT idPartner FROM partners WHERE playerID = ? AND otherID = ?", senderId, receiverId);
    if (pairId == 0) {
        world.sql.run("INSERT INTO partnerships (senderID, receiverID, kinds, partnersTime) VALUES (?, ?, ?, ?)",
                      senderId, receiverId, bitsOf(kind), world.now);
    } else {
        // Adds the new bit to those held: 2 with code 2 becomes 2 | 4 = 6. Doing it twice changes
        // nothing but the time.
        world.sql.run("UPDATE partnerships SET kinds = kinds | ?, partnersTime = ? WHERE idPartner = ?", bitsOf(kind),
                      world.now, pairId);
    }
    // The same offer may have been made the other way round too.
    world.sql.run("DELETE FROM offers WHERE senderID = ? AND receiverID = ? AND offerType = ?", receiverId, senderId,
                  codeOf(kind));
}

// With All as the kind, this is true if the two hold any kind at all.
bool arePartners(Transaction& world, int playerId, int otherId, PartnershipKind kind) {
    return (kindsHeld(world, playerId, otherId) & bitsOf(kind)) != 0;
}

std::vector<int> partnersOf(Transaction& world, int playerId, PartnershipKind kind) {
    return world.sql.column("SELECT otherID FROM partners WHERE playerID = ? AND kinds & ?", playerId, bitsOf(kind));
}

// The two describe hooks compute their figures from the tables when asked, so there are no stored
// counts to keep in step with offers and partnerships.
Area partnershipsArea() {
    return {.schema = schema,
            .scripts = {{"diplomacy_get_offers", listOffers},
                        {"diplomacy_get_partners", listPartners},
                        {"diplomacy_send_offer", sendOffer, actionRefusals},
                        {"diplomacy_send_offer_respond", answerOffer, actionRefusals},
                        {"diplomacy_partnership_cancel", cancelPartnership, actionRefusals}},
            .countryFounded = courtNewcomer,
            .timePasses = answerOffers,
            .describeCountry = countPartners,
            .describeRelation = describePartnership};
}

}  // namespace taldris::server
