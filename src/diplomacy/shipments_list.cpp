/*
 * Shows the shipments that the player has sent or is to receive, and lets arrived ones be claimed.
 * Each row is worded according to the player's side of the shipment, and its button doubles as a
 * status label when there is nothing to claim. A claim notes the shipment's number in the game
 * state and sends the request; success loads the page again, so the rows are filled from the new
 * state.
 */
#include "diplomacy/diplomacy_list.h"
#include "diplomacy/diplomacy_requests.h"
#include "diplomacy/diplomacy_screens.h"
#include "diplomacy/diplomacy_texts.h"
#include "diplomacy/shipment_rules.h"

namespace taldris {
namespace {

struct StatusLook {
    Key caption;
    const char* sprite;
};

// Not a status of its own: it replaces the look of Arrived when the viewer is the receiver. The
// sender of the same shipment sees the plain Arrived look.
constexpr StatusLook claimable{Key::multiplayer514, "icon_arrow"};

constexpr StatusLook lookOf(Shipping::Status status) {
    switch (status) {
        case Shipping::Status::Arrived:
            return {Key::GAMEUPDATE1425, "icon_greendot"};
        case Shipping::Status::Captured:
            return {Key::GAMEUPDATE1426, "icon_reddot"};
        case Shipping::Status::Claimed:
            return {Key::GAMEUPDATE1427, "icon_claimed"};
        // Covers UnderWay and also any number outside the enum, since the status is converted from
        // a plain integer without a check.
        default:
            return {Key::GAMEUPDATE1424, "state_off"};
    }
}

class showGameDiplomacyShipments : public DiplomacyList<TblShipments> {
public:
    explicit showGameDiplomacyShipments(Stage& sharedStage)
        : DiplomacyList(sharedStage, ScreenId::showGameDiplomacyShipments,
                        {"PagedList", "relations_shipments_type", Key::multiplayer120, ScreenNumber::Shipments,
                         OtherSound::Shipments},
                        {.request = requests::DiplomacyGetShipments,
                         .total = &GameState::totalShipments,
                         .subTitle = Key::multiplayer168,
                         .whenFilled = Key::multiplayer120,
                         .whenEmpty = Key::multiplayer124,
                         .identity = LastList::Shipments,
                         .cardLink = {CardOrigin::Shipments, ReturnTo::Shipments, false}}) {}

private:
    void fillRow(ListRow& row, const TblShipments& shipment) override {
        const bool isSender = shipment.senderID == game.uID;
        const bool isReceiver = shipment.receiverID == game.uID;
        const Shipping::Status status{shipment.shipmentStatus};
        // Both conditions are needed: a receiver cannot claim what is still under way, and a
        // sender cannot claim what has arrived.
        const bool canClaim = isReceiver && status == Shipping::Status::Arrived;
        const StatusLook look = canClaim ? claimable : lookOf(status);
        const auto view = isSender ? Diplomacy::ShipmentView::Sender : Diplomacy::ShipmentView::Receiver;

        row.picture.setSprite(Diplomacy::shipmentTypeImage(shipment.shipmentType));
        row.sign.setSprite(look.sprite);
        spreadOver(row, Diplomacy::shipmentText(services().clock, shipment, view));
        // The card belongs to the other side: for uID 7, a shipment from 12 to 7 offers the card
        // of 12, and one from 7 to 12 does the same.
        offerCard(row, isReceiver ? shipment.senderID : shipment.receiverID);
        // The claim is the row's main action; a state that only says where the shipment is stands plain.
        const auto tone = canClaim ? Button::Tone::main : Button::Tone::plain;
        row.offer(
               text(look.caption), [this, number = shipment.mID] { claimShipment(number); }, tone)
            .setInteractable(canClaim && !isSender);
    }

    void claimShipment(int number) {
        // One claim runs at a time. The check comes before idShipment is written, so a second
        // press cannot change the number while a request is out.
        if (game.isOut(requests::DiplomacyClaimShipment)) return;
        game.idShipment = number;
        send(requests::DiplomacyClaimShipment, {{successCode, [this] { loadPage(); }},
                                                {2, Message::ShipmentNotFound, ReturnTo::Shipments},
                                                {3, Message::CountryNotLoaded},
                                                {4, Message::RequestRejected}});
    }
};

}  // namespace

void addShipmentsList(Stage& stage) {
    stage.add<showGameDiplomacyShipments>();
}

}  // namespace taldris
