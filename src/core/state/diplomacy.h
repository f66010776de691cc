/*
 * Spreads one piece of diplomacy over two structs: DiplomacyLists has the columns and the names of
 * sender, receiver and target, and DiplomacyAction has most numbers of the entry in progress.
 * Taking up an entry can therefore mean writing to both, and leaving one unchanged would mix the
 * names of one entry with the numbers of another. ShipmentAllowances stands apart as a set of
 * limits.
 */
#pragma once

#include <string>
#include <vector>

// Messages, offers, partnerships and shipments.
namespace taldris {

// The columns of the diplomacy lists, and the chosen player and message.
struct DiplomacyLists {
    std::vector<int> mIDX;
    std::vector<int> senderIDX;
    std::vector<int> senderLeaderTitleX;
    std::vector<int> receiverIDX;
    std::vector<int> receiverLeaderTitleX;
    std::vector<int> mTargetIDX;
    std::vector<int> mNewsDataX;
    std::vector<int> mNewsStatusX;
    std::vector<int> mNewsTimeX;
    std::vector<int> mOfferTypeX;
    // The same six kinds of partnership, in the same order, are single fields in DiplomacyAction,
    // from tradePartners to allies. A seventh kind would need a field in both places.
    std::vector<int> mTradePartnersX;
    std::vector<int> mResearchPartnersX;
    std::vector<int> mNoSpyPartnersX;
    std::vector<int> mUNPartnersX;
    std::vector<int> mFriendshipX;
    std::vector<int> mAlliesX;
    std::vector<int> addedMessageToList;
    std::vector<int> addedOfferToList;
    std::vector<int> addedPartnerToList;
    // Type, quantity, status and troops have single twins without the X in DiplomacyAction;
    // shipmentTime and shipmentCountryID there have no column of that name here.
    std::vector<int> shipmentTypeX;
    std::vector<int> shipmentQuantityX;
    std::vector<int> shipmentStatusX;
    std::vector<int> shipmentTroopsX;
    std::vector<int> addedShipmentToList;

    std::vector<std::string> senderLeaderNameX;
    std::vector<std::string> senderCountryNameX;
    std::vector<std::string> receiverLeaderNameX;
    std::vector<std::string> receiverCountryNameX;
    std::vector<std::string> mTargetCountryNameX;

    int totalData = 0;
    int totalMessages = 0;
    int selectedPlayerID = 0;
    int selectScreenForPlayerID = 0;
    int messageScreenReturn = 0;
    int selectedMessage = 0;
    int sendMessageToPlayerID = 0;

    std::string senderLeaderName;
    std::string senderCountryName;
    std::string receiverLeaderName;
    std::string receiverCountryName;
    std::string targetCountryName;

    bool operator==(const DiplomacyLists&) const = default;
};

// The offer, partnership or shipment in progress. `SenderID` is not the `senderID` of the United Nations.
struct DiplomacyAction {
    int typeMessageShow = 0;
    int totalOffers = 0;
    int totalPartners = 0;
    int loadPlayerDataScreen = 0;
    // Differs from ReceiverLeaderTitle below only in its first letter. They are two fields:
    // writing one leaves the other as it was, and a slip in the case still compiles.
    int receiverLeaderTitle = 0;
    int targetID = 0;
    int cancelPartership = 0;
    int messagesType = 0;
    int mOffer = 0;
    int idShipment = 0;
    int shipmentType = 0;
    int shipmentQuantity = 0;
    int shipmentCountryID = 0;
    int shipmentStatus = 0;
    int shipmentTime = 0;
    int shipmentTroops = 0;
    int partnersType = 0;
    int idPartner = 0;
    int tradePartners = 0;
    int researchPartners = 0;
    int noSpyPartners = 0;
    int unPartners = 0;
    int friendship = 0;
    int allies = 0;
    int offerSelectedType = 0;
    int idOffer = 0;
    int totalShipments = 0;

    std::string offerText;
    std::string partnerText;
    std::string searchByAllianceName;

    int commandoShipmentID = 0;
    int SenderID = 0;
    int SenderLeaderTitle = 0;
    int ReceiverID = 0;
    int ReceiverLeaderTitle = 0;
    int shipmentsTotalCheck = 0;

    bool operator==(const DiplomacyAction&) const = default;
};

// How much of each good may be shipped.
struct ShipmentAllowances {
    // An int, while MoneyX in OwnCountry is a double, so a limit taken from the money has to be
    // cut to the range of int first. With 5,000,000,000 in MoneyX, at most 2,147,483,647 can stand
    // here.
    int canSendMoneyX = 0;
    int canSendWoodX = 0, canSendCoalX = 0, canSendIronX = 0, canSendCopperX = 0, canSendAluminiumX = 0,
        canSendSilverX = 0, canSendGoldX = 0, canSendPlatinumX = 0, canSendTitaniumX = 0, canSendGasX = 0,
        canSendPetroleumX = 0, canSendGemsX = 0, canSendDiamondsX = 0, canSendUraniumX = 0, canSendRareMineralsX = 0;
    // Covers the thirteen weapons but not troops: shipmentTroops in DiplomacyAction has no limit
    // in this struct.
    int canSendAPCsX = 0, canSendTanksX = 0, canSendRobotsX = 0, canSendAntiAirX = 0, canSendArtilleryX = 0,
        canSendJetsX = 0, canSendHelicoptersX = 0, canSendUAVsX = 0, canSendShipsX = 0, canSendSubmarinesX = 0,
        canSendAircraftCarriersX = 0, canSendBallisticMissilesX = 0, canSendAntiBallisticMissilesX = 0;

    bool operator==(const ShipmentAllowances&) const = default;
};

}  // namespace taldris
