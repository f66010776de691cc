#pragma once

#include <string>

#include "core/game_state.h"
#include "core/table_rows.h"
#include "engine/services.h"
#include "presentation/map_leaders.h"

// The texts and sprite names of messages, partnerships and shipments. Any number has one.
namespace taldris::Diplomacy {

// "Northland (42)": a country or its leader with the player's number, in the language's form of it.
std::string withNumber(const std::string& name, int number);
// "Princess Sunniva of Eldmark (12)", in the language's form of a numbered leader.
std::string withLeaderNumber(const std::string& leader, int number);
// "President Ada of Northland"
std::string leaderText(int leaderTitle, const std::string& leaderName, const std::string& countryName,
                       Map::TitlePlace place = Map::TitlePlace::OpensLine);
// The same for the receiver of the offer or shipment that is being prepared.
std::string receiverText(const GameState& game);
// The text of a list's row, with its date on a line below.
std::string datedRowText(const std::string& body, int unixSeconds);

// By `Mailbox`.
std::string mailboxText(int messagesType);
// By catalogue number. A text has no full stop of its own, for a target may follow it.
std::string messageText(int messageID);
std::string messageImage(int messageID);
// All that a row of the messages list says; empty for a row that makes no sense.
std::string messageRowText(const TblMessages& message);

// By `PartnershipKind`. The first two name a list's filter, and say "All" where the next two say nothing.
std::string offerTypeText(int offerType);
std::string partnershipTypeText(int partnershipType);
std::string getOfferTypeText(int offerType);
std::string getOfferTypeTextAll(int offerType);
std::string offerImage(int offerType);
std::string partnersImage(int partnerType);
std::string offerMessageText(const TblOffers& offer);
// The other country of the pair, as player `uID` sees it, and the kinds that they hold.
std::string partnersText(int uID, const TblPartners& pair);

// Who reads about a shipment; its text names the others.
enum class ShipmentView { Sender = 1, Receiver = 2, Observer = 3 };

std::string shipmentTypeText(int shipmentType);
// "24 Tanks", "$6005 Money": a figure written as the caller gives it, with the goods in the language's plural form.
std::string countedGoods(int shipmentType, const std::string& figure, int quantity);
std::string shipmentTypeImage(int shipmentType);
std::string getShipmentStatusText(int shipmentStatus);
// Three lines: who ships what, the time left and the status.
std::string shipmentText(const Clock& clock, const TblShipments& shipment, ShipmentView view);
// The shipment that the player is preparing, and the same when it has left.
std::string shipmentTextShow(const GameState& game);
std::string shipmentSentTextShow(const GameState& game);

}  // namespace taldris::Diplomacy
