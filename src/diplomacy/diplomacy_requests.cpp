/*
 * Defines the requests behind the lists and actions of diplomacy as constants that screens launch
 * by reference. A form entry pairs a posted name with a member pointer into the game state, not
 * with a value, so a screen must store its choices there before it launches. The four lists are
 * built by `listRequest` for their row type, and the seven actions extend their own refusals
 * through `actionOutcomes`. The `extern` declarations in the header give these `const` objects
 * external linkage, so a new request needs one there to be usable elsewhere.
 */
#include "diplomacy/diplomacy_requests.h"

#include "core/list_request.h"

namespace taldris::requests {
namespace {

// Takes the list by value and extends that copy, so an action names just its own refusals. Those
// come first in the result, and the entry for any other code comes last.
std::vector<Outcome> actionOutcomes(std::vector<Outcome> refusals) {
    refusals.push_back({successCode, "Success"});
    refusals.push_back({anyOtherCode, "Problem with data"});
    return refusals;
}

}  // namespace

// `messagesType` holds a `Mailbox` code: the second page of the read messages posts `messagesType`
// 2 and `cPage` 2.
const Request DiplomacyGetMessages = listRequest<TblMessages>(
    {.screen = ScreenId::showGameDiplomacyMessages, .total = &GameState::totalMessages, .totalKey = "totalMessages"},
    {.name = "DiplomacyGetMessages",
     .script = "diplomacy_get_messages",
     .status = &GameState::DiplomacyGetMessagesStatus,
     .form = {{"messagesType", &GameState::messagesType}, {"cPage", &GameState::cPage}},
     .outcomes = listOutcomes("Case did not find messages")});

// The filter is a partnership kind, with the code of All standing for no particular one.
const Request DiplomacyGetOffers = listRequest<TblOffers>(
    {.screen = ScreenId::showGameDiplomacyOffers, .total = &GameState::totalOffers, .totalKey = "totalOffers"},
    {.name = "DiplomacyGetOffers",
     .script = "diplomacy_get_offers",
     .status = &GameState::DiplomacyGetOffersStatus,
     .form = {{"offerSelectedType", &GameState::offerSelectedType}, {"cPage", &GameState::cPage}},
     .outcomes = listOutcomes("Case did not find offers")});

// Filtered by kind like the offers, but through a field of its own, so choosing a kind of partner
// leaves the filter of the offers as it was.
const Request DiplomacyGetPartners =
    listRequest<TblPartners>({.screen = ScreenId::showGameDiplomacyPartners, .total = &GameState::totalPartners},
                             {.name = "DiplomacyGetPartners",
                              .script = "diplomacy_get_partners",
                              .status = &GameState::DiplomacyGetPartnersStatus,
                              .form = {{"partnersType", &GameState::partnersType}, {"cPage", &GameState::cPage}},
                              .outcomes = listOutcomes("Case did not find partners")});

// The page is the whole form, which is why the menu's entry for this list has no filter field.
const Request DiplomacyGetShipments =
    listRequest<TblShipments>({.screen = ScreenId::showGameDiplomacyShipments, .total = &GameState::totalShipments},
                              {.name = "DiplomacyGetShipments",
                               .script = "diplomacy_get_shipments",
                               .status = &GameState::DiplomacyGetShipmentsStatus,
                               .form = {{"cPage", &GameState::cPage}},
                               .outcomes = listOutcomes("Case did not find shipments")});

// Posts the message's number, never a text. `mCountry` carries `targetSelection`, which the menu
// resets to 0 along with the message and the receiver, so a target chosen for an earlier message
// is not posted with the next.
const Request DiplomacySendTranslatedMessage{
    .name = "DiplomacySendTranslatedMessage",
    .script = "diplomacy_send_translated_message",
    .status = &GameState::DiplomacySendTranslatedMessageStatus,
    .form = {{"mSenderID", &GameState::uID},
             {"mReceiverID", &GameState::sendMessageToPlayerID},
             {"mMessage", &GameState::selectedMessage},
             {"mCountry", &GameState::targetSelection}},
    .outcomes = actionOutcomes({{2, "Case did not find the uID"}, {3, "Sent message please wait for response"}}),
};

// Has no form entries, so nothing needs to be stored in the game state before launching it.
const Request DiplomacyMarkAllMessagesAsRead{
    .name = "DiplomacyMarkAllMessagesAsRead",
    .script = "diplomacy_mark_all_messages_read",
    .status = &GameState::DiplomacyMarkAllMessagesAsReadStatus,
    .outcomes = actionOutcomes({{2, "Case did not find the uID"}}),
};

// `postOffer` ties the same codes 2 to 5 to what the player is told, so a number changed here must
// change there as well.
const Request DiplomacySendOffer{
    .name = "DiplomacySendOffer",
    .script = "diplomacy_send_offer",
    .status = &GameState::DiplomacySendOfferStatus,
    .form = {{"mReceiverID", &GameState::selectedPlayerID}, {"mOffer", &GameState::mOffer}},
    .outcomes = actionOutcomes({{2, "Case sent already the offer to player"},
                                {3, "Case did not find player"},
                                {4, "Case security code not good"},
                                {5, "Case resolutions found"}}),
};

// `sendOfferRespond` holds an `OfferAnswer`: refusing offer 37 posts `idOffer` 37 and
// `sendOfferRespond` 2. Codes 5 and 6 report the same limit of 100 partners, once for each side.
const Request DiplomacySendOfferRespond{
    .name = "DiplomacySendOfferRespond",
    .script = "diplomacy_send_offer_respond",
    .status = &GameState::DiplomacySendOfferRespondStatus,
    .form = {{"idOffer", &GameState::idOffer}, {"sendOfferRespond", &GameState::sendOfferRespond}},
    .outcomes = actionOutcomes({{2, "Case did not find offer data"},
                                {3, "Case did not find the playerID"},
                                {4, "Case security code not good"},
                                {5, "Case have more than 100 partners A"},
                                {6, "Case have more than 100 partners B"}}),
};

// The server spells the field so.
const Request DiplomacyCancelPartnetship{
    .name = "DiplomacyCancelPartnetship",
    .script = "diplomacy_partnership_cancel",
    .status = &GameState::DiplomacyCancelPartnetshipStatus,
    .form = {{"idPartner", &GameState::idPartner}, {"cancelPartership", &GameState::cancelPartership}},
    .outcomes = actionOutcomes(
        {{2, "Case did not get the data"}, {3, "Case did not find the playerID"}, {4, "Case security code not good"}}),
};

// Codes have a meaning only within their own request: the security code's refusal is 6 here but 4
// for offers, their answers, cancellations and claims. Handlers therefore cannot be shared between
// actions by number alone.
const Request DiplomacySendShipment{
    .name = "DiplomacySendShipment",
    .script = "diplomacy_send_shipment",
    .status = &GameState::DiplomacySendShipmentStatus,
    .form = {{"shipmentCountryID", &GameState::shipmentCountryID},
             {"shipmentQuantity", &GameState::shipmentQuantity},
             {"shipmentType", &GameState::shipmentType}},
    .outcomes = actionOutcomes({{2, "Case not partners"},
                                {3, "Case sent shipment data"},
                                {4, "Case did not get the shipment data"},
                                {5, "Case did not find the playerID"},
                                {6, "Case security code not good"},
                                {7, "Case do not have enough troops to defend shipment"},
                                {8, "Case have resolution that all must ban all economic relations with the country"}}),
};

// The shipment's number is all that is posted; its type and quantity are not sent along with the
// claim.
const Request DiplomacyClaimShipment{
    .name = "DiplomacyClaimShipment",
    .script = "diplomacy_claim_shipment",
    .status = &GameState::DiplomacyClaimShipmentStatus,
    .form = {{"idShipment", &GameState::idShipment}},
    .outcomes = actionOutcomes({{2, "Case did not get the shipment data"},
                                {3, "Case did not find the playerID"},
                                {4, "Case security code not good"}}),
};

}  // namespace taldris::requests
