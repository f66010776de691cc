#pragma once

#include <optional>
#include <string>
#include <vector>

#include "diplomacy/partnership_kinds.h"
#include "diplomacy/shipment_rules.h"
#include "server/transaction.h"

// What other areas may do with messages, partnerships and shipments. Every player number must name a country.
namespace taldris::server {

// How long a computer country thinks about a message or an offer, in seconds.
inline constexpr int computerAnswerTime = 20;
// The computer country that is every newcomer's ally from the start.
inline constexpr int firstAllyId = 37;

// Completes a row of a list that has a "senderID" and a "receiverID".
inline void addBothNames(Transaction& world, Json& row) {
    world.addNames(row, "sender");
    world.addNames(row, "receiver");
}

struct Letter {
    int senderId;
    int receiverId;
    int number;        // in the catalogue
    int targetId = 0;  // the player or alliance that it names
    std::string targetName;
};

// Gives the message's own number.
int deliverMessage(Transaction& world, const Letter& letter);

// False when the two hold that kind already, or the same offer still waits for its answer.
bool deliverOffer(Transaction& world, int senderId, int receiverId, PartnershipKind kind);
// Makes two countries partners without asking either.
void addPartnership(Transaction& world, int senderId, int receiverId, PartnershipKind kind);
// `All` asks for any kind.
bool arePartners(Transaction& world, int playerId, int otherId, PartnershipKind kind = PartnershipKind::All);
std::vector<int> partnersOf(Transaction& world, int playerId, PartnershipKind kind = PartnershipKind::All);

struct Shipment {
    int senderId;
    int receiverId;
    int type;
    int quantity;
    Shipping::Status status = Shipping::Status::UnderWay;
    int troops = 0;  // of its escort
};

// The shipments that a country has sent or is sent, as the rows of a list reply. Each computer country always has some.
std::vector<Json> shipmentRows(Transaction& world, int playerId);
std::optional<Shipment> findShipment(Transaction& world, int shipmentId);
// Hands the goods to the captor. False unless the shipment was under way.
bool seizeShipment(Transaction& world, int shipmentId, int captorId);

}  // namespace taldris::server
