#pragma once

#include "core/request.h"

namespace taldris {

// The values of `messagesType`.
enum class Mailbox { Unread = 1, Read = 2, Sent = 3 };
// The values of `sendOfferRespond`.
enum class OfferAnswer { Accept = 1, Refuse = 2 };

}  // namespace taldris

namespace taldris::requests {

// Page `cPage` of a list, under its filter: `messagesType`, `offerSelectedType` or `partnersType`.
extern const Request DiplomacyGetMessages;
extern const Request DiplomacyGetOffers;
extern const Request DiplomacyGetPartners;
extern const Request DiplomacyGetShipments;

// The replies to these hold nothing but a code. What they change shows in the next load.
extern const Request DiplomacySendTranslatedMessage;
extern const Request DiplomacyMarkAllMessagesAsRead;
extern const Request DiplomacySendOffer;
extern const Request DiplomacySendOfferRespond;
extern const Request DiplomacyCancelPartnetship;
extern const Request DiplomacySendShipment;
extern const Request DiplomacyClaimShipment;

}  // namespace taldris::requests
