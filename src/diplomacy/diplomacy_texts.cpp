/*
 * Turns the numbers stored in offers, partnerships and shipments into localized text and sprite
 * names. Offer and partnership kinds are looked up in the partnership table, while shipment types
 * are sorted into resources, weapons and money by range. A number that fits nowhere gets a
 * fallback, which may be an empty text, so callers need not check it first. Private helpers word
 * the numbered names and the cargo, and the public functions join these into lines. No state is
 * kept here; what a text needs comes from its arguments or from the game state passed in.
 */
#include "diplomacy/diplomacy_texts.h"

#include <optional>

#include "core/constants.h"
#include "core/functions.h"
#include "diplomacy/partnership_kinds.h"
#include "diplomacy/shipment_rules.h"
#include "presentation/full_stops.h"
#include "presentation/map.h"
#include "presentation/wording.h"

namespace taldris::Diplomacy {
namespace {

// By market number, from 1.
constexpr std::array weaponNames{Key::GAMEDETX576, Key::GAMEDETX659, Key::GAMEDETX578, Key::GAMEDETX660,
                                 Key::GAMEDETX57,  Key::GAMEDETX662, Key::GAMEDETX661, Key::GAMEDETX580,
                                 Key::GAMEDETX663, Key::GAMEDETX664, Key::GAMEDETX582, Key::GAMEDETX62,
                                 Key::GAMEDETX63};
// By `Shipping::Status`.
constexpr std::array statusTexts{Key::multiplayer504, Key::multiplayer505, Key::multiplayer506, Key::multiplayer507};

// `column` picks which of a kind's texts is wanted, so one lookup serves each wording. A number
// without a table entry yields `otherwise`, which is empty unless the caller gives something else.
std::string kindText(int kind, Key PartnershipInfo::*column, std::string otherwise = {}) {
    const PartnershipInfo* info = findPartnership(kind);
    return info ? text(info->*column) : std::move(otherwise);
}

// "With President Ada of Norland (42)": the partner is named inside the heading, whose pattern may open with it.
std::string partnerHeading(int uID, const TblPartners& pair) {
    // A viewer on neither side gets a single blank, since neither country could then be called the
    // partner.
    if (uID != pair.senderID && uID != pair.receiverID) return " ";
    // The partner is the side opposite the viewer. In a pair sent by 7 and received by 42, player
    // 7 reads the receiver's title, name and country with number 42, and player 42 reads the
    // sender's with 7. All four values must switch sides together, or the heading mixes two
    // leaders.
    const bool isSender = uID == pair.senderID;
    const int title = isSender ? pair.receiverLeaderTitle : pair.senderLeaderTitle;
    const std::string& name = isSender ? pair.receiverLeaderName : pair.senderLeaderName;
    const std::string& country = isSender ? pair.receiverCountryName : pair.senderCountryName;
    const std::string partner = withLeaderNumber(leaderText(title, name, country, Map::TitlePlace::InSentence),
                                                 isSender ? pair.receiverID : pair.senderID);
    // The leader was worded for the middle of a sentence, so the finished heading goes through one
    // more step that knows the title.
    return Map::openedByTitle(phrase(Key::phrase_partner_with, Key::multiplayer146, partner), title);
}

bool isResource(int shipmentType) {
    return shipmentType >= 1 && shipmentType <= Shipping::lastResourceType;
}

// Weapons follow the resources without a gap, so the first weapon is `lastResourceType + 1`. Money
// is tested separately by its own number.
bool isWeapon(int shipmentType) {
    return shipmentType > Shipping::lastResourceType && shipmentType <= Shipping::lastWeaponType;
}

// Money is written in whole millions, other goods as a figure with their name. The quantity is
// passed twice there: formatted for display, and as a number for the plural form.
std::string cargoText(int shipmentType, int quantity) {
    if (shipmentType == Shipping::moneyType) return wholeMillions(quantity);
    return countedGoods(shipmentType, N0(quantity), quantity);
}

// The escort after the shipment's sentence, "… to Norland (5) - Escort Troops: 50", which a language may set apart in
// its own way, so that no dash ends or starts a wrapped line.
std::string withEscort(const std::string& shipped, int troops) {
    const std::string escort = labelled(Key::multiplayer375, std::to_string(troops));
    return phraseOr(Key::phrase_shipment_escort, words(shipped, "-", escort), shipped, "-", escort);
}

std::string shippedSentence(const TblShipments& shipment, ShipmentView view) {
    const std::string cargo = cargoText(shipment.shipmentType, shipment.shipmentQuantity);
    const std::string receiver = withNumber(shipment.receiverCountryName, shipment.receiverID);
    const std::string sender = withNumber(shipment.senderCountryName, shipment.senderID);
    // This is the part that the receiver's and the observer's sentences have in common; each adds
    // its own ending to it. The sender's sentence does not use it.
    const std::string senderSent =
        phrase(Key::phrase_country_shipped, Key::thecountry, sender, Key::multiplayer165, cargo);
    switch (view) {
        case ShipmentView::Sender:
            return phrase(Key::phrase_you_shipped, Key::multiplayer163, cargo, Key::multiplayer164, receiver);
        case ShipmentView::Receiver:
            return phraseOr(Key::phrase_shipped_to_you, words(senderSent, Key::multiplayer166), Key::thecountry, sender,
                            Key::multiplayer165, cargo, Key::multiplayer166);
        case ShipmentView::Observer:
            return phraseOr(Key::phrase_shipped_to, words(senderSent, Key::multiplayer379, receiver), Key::thecountry,
                            sender, Key::multiplayer165, cargo, Key::multiplayer379, receiver);
    }
    // Reached only by a value outside the three views, such as one cast from a number.
    return {};
}

std::string shipmentHeadline(const TblShipments& shipment, ShipmentView view) {
    return withEscort(shippedSentence(shipment, view), shipment.shipmentTroops);
}

}  // namespace

std::string withNumber(const std::string& name, int number) {
    return withBracketedNumber(Key::phrase_numbered_country, name, number);
}

std::string withLeaderNumber(const std::string& leader, int number) {
    return withBracketedNumber(numberedLeader(), leader, number);
}

std::string leaderText(int leaderTitle, const std::string& leaderName, const std::string& countryName,
                       Map::TitlePlace place) {
    return Map::leaderOfCountryText(leaderTitle, leaderName, countryName, place);
}

// Reads the receiver fields of the game state, so these must describe the chosen player before the
// call.
std::string receiverText(const GameState& game) {
    return leaderText(game.receiverLeaderTitle, game.receiverLeaderName, game.receiverCountryName,
                      Map::TitlePlace::InSentence);
}

// The body gets a leading blank meant for a list's row. The menu that answers an offer shows the
// same text and trims it.
std::string datedRowText(const std::string& body, int unixSeconds) {
    // The same phrase as a news row's date, in a language that gives it whole.
    return lines(" " + body,
                 phraseJoinedBy(Key::phrase_news_date, ": ", Key::GAMEDETX345, Functions::getDate(unixSeconds)));
}

std::string offerTypeText(int offerType) {
    return kindText(offerType, &PartnershipInfo::offerName, text(Key::all_partnerships));
}

std::string partnershipTypeText(int partnershipType) {
    return kindText(partnershipType, &PartnershipInfo::name, text(Key::all_partners));
}

std::string getOfferTypeText(int offerType) {
    return kindText(offerType, &PartnershipInfo::offerName);
}

std::string getOfferTypeTextAll(int offerType) {
    return kindText(offerType, &PartnershipInfo::propose);
}

// A number that is no kind gets the general offers sprite, so there is still a picture to show.
std::string offerImage(int offerType) {
    const PartnershipInfo* info = findPartnership(offerType);
    return info ? info->offerSprite : "offer_all";
}

std::string partnersImage(int partnerType) {
    const PartnershipInfo* info = findPartnership(partnerType);
    return info ? info->sprite : "relations_show_status";
}

// A language may name the sender in pieces, its honorific among them, or as one leader after the honorific.
std::string offerMessageText(const TblOffers& offer) {
    const std::string number = std::to_string(offer.senderID);
    // An unknown kind leaves a blank here, so the sentence can still name the sender.
    const std::string proposal = kindText(offer.mOfferType, &PartnershipInfo::proposal, " ");
    const std::string asOneLeader = phrase(
        Key::phrase_offer_sender, Key::multiplayer134,
        leaderText(offer.senderLeaderTitle, offer.senderLeaderName, offer.senderCountryName), "-", number, proposal);
    return phraseOr(Key::phrase_offer_from_leader, asOneLeader, Key::multiplayer134,
                    Map::titleInSentence(offer.senderLeaderTitle), offer.senderLeaderName, Key::GAMEDETX695,
                    offer.senderCountryName, "-", number, proposal);
}

std::string partnersText(int uID, const TblPartners& pair) {
    std::string kinds;
    for (const PartnershipInfo& info : partnershipKinds) {
        // `info.held` is a pointer to a member of the pair, and `.` binds tighter than `.*`, so
        // this reads the pair's flag for the current kind. The comma goes before each kind but the
        // first: two held kinds give "A, B", and none leaves the label with nothing after it. The
        // order is that of the table.
        if (pair.*info.held == 1) kinds += std::string(kinds.empty() ? "" : listComma()) + text(info.listed);
    }
    return lines(partnerHeading(uID, pair), labelled(Key::multiplayer147, kinds));
}

// The range tests come before the table is indexed. The first weapon, `lastResourceType + 1`,
// gives index 0. `weaponNames` must have an entry for each type up to `lastWeaponType`, or the
// index runs past its end. A type in none of the groups has no name, and callers must allow for
// that.
std::optional<Key> shipmentTypeKey(int shipmentType) {
    if (isResource(shipmentType)) return Map::factoryTypeKey(shipmentType);
    if (isWeapon(shipmentType)) return weaponNames[shipmentType - Shipping::lastResourceType - 1];
    if (shipmentType == Shipping::moneyType) return Key::money;
    return std::nullopt;
}

std::string shipmentTypeText(int shipmentType) {
    const std::optional<Key> name = shipmentTypeKey(shipmentType);
    return name ? text(*name) : std::string();
}

// Goods without a name leave just the figure, so a quantity is still shown for an unknown type.
std::string countedGoods(int shipmentType, const std::string& figure, int quantity) {
    const std::optional<Key> name = shipmentTypeKey(shipmentType);
    return name ? counted(*name, figure, quantity, 0) : figure;
}

std::string shipmentTypeImage(int shipmentType) {
    if (isResource(shipmentType)) return Map::resourceImage(shipmentType);
    // The image goes by market number, which starts at 1, so nothing more is subtracted here,
    // unlike for the index into `weaponNames`. Type `lastResourceType + 2` is market number 2 but
    // index 1.
    if (isWeapon(shipmentType)) return Map::weaponImage(shipmentType - Shipping::lastResourceType);
    return shipmentType == Shipping::moneyType ? "moneyicon" : "relations_shipments_type";
}

std::string getShipmentStatusText(int shipmentStatus) {
    // There are four texts, for 0 to 3; a status of -1 or 4 gives an empty text. `std::ssize` is
    // signed, which keeps the comparison with an `int` free of conversions to unsigned.
    if (shipmentStatus < 0 || shipmentStatus >= std::ssize(statusTexts)) return {};
    return labelled(Key::shipment_status_label, text(statusTexts[shipmentStatus]));
}

std::string shipmentText(const Clock& clock, const TblShipments& shipment, ShipmentView view) {
    // The time left is worked out from the clock at this call, so the text must be built again to
    // show a later time.
    const std::int64_t timeLeft = Map::getTurnTimeLeft(clock, shipment.shipmentTime, Constants::shipmentTime);
    return lines(shipmentHeadline(shipment, view), labelled(Key::multiplayer167, Map::setShipmentTimeText(timeLeft)),
                 getShipmentStatusText(shipment.shipmentStatus));
}

std::string shipmentTextShow(const GameState& game) {
    const std::string cargo = cargoText(game.shipmentType, game.shipmentQuantity);
    const std::string& country = game.receiverCountryName;
    const std::string number = std::to_string(game.shipmentCountryID);
    // The number is a piece of its own, so that a language whose "to" is a case ending puts it after the name.
    return phraseOr(Key::phrase_about_to_ship_numbered,
                    phrase(Key::phrase_about_to_ship, Key::multiplayer174, cargo, Key::multiplayer164,
                           withDashedNumber(Key::phrase_numbered_country, country, game.shipmentCountryID)),
                    Key::multiplayer174, cargo, Key::multiplayer164, country, "-", number);
}

// Reads the same fields as `shipmentTextShow`, so they must still hold the shipment that was sent
// when this runs.
std::string shipmentSentTextShow(const GameState& game) {
    return phrase(Key::phrase_you_sent_cargo, Key::multiplayer226, cargoText(game.shipmentType, game.shipmentQuantity),
                  Key::multiplayer164, withNumber(game.receiverCountryName, game.shipmentCountryID));
}

}  // namespace taldris::Diplomacy
