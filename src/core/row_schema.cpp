/*
 * Builds, for each row type, the one table that ties a row's fields to their reply keys, save keys
 * and game state arrays. Small macros spell single columns, larger ones spell runs of columns, and
 * SCHEMA wraps a list of them into a schemaOf specialisation. Column order is the order in which
 * forEachValue walks a row, and so the order of keys in the save file. Lists that use the same
 * field name share one array in the game state.
 */
#include "core/row_schema.h"

namespace taldris {
namespace {

// Value is deduced from the field alone: type_identity_t keeps the array out of deduction, which
// lets SAVED pass nullptr. Owner is separate from Row because the address of an inherited member
// has the base class in its type.
template <class Row, class Value, class Owner>
Column<Row> column(std::string_view name, std::string_view replyKey, Value Owner::*field,
                   std::type_identity_t<Field<std::vector<Value>>> array) {
    // Value picks the alternative of the variant, so a field that is not an int, a std::int64_t or
    // a string does not compile here.
    return {name, replyKey, Cell<Row, Value>{field, array}};
}

template <class Row>
Column<Row> lenient(Column<Row> column) {
    column.lenient = true;
    return column;
}

}  // namespace

// One name spells a column's field, its save key, its array (with an X) and, unless another is given, its reply key.
#define SENT_AS(name, replyKey) column<Row>(#name, replyKey, &Row::name, &GameState::name##X)
// SENT(votes) gives the save name and reply key "votes", the row's field votes and the array
// GameState::votesX. Renaming a field thus renames all of these, and a value saved under the old
// key is ignored on load. A column whose array is named otherwise is written out by hand, as
// shipmentTime, which goes to mNewsTimeX.
#define SENT(name) SENT_AS(name, #name)
#define SAVED(name) column<Row>(#name, "", &Row::name, nullptr)

// The columns have to stand inside this macro, since they name its alias Row. The static is built
// once, on the first call, and later calls return the same object.
#define SCHEMA(List, table, marks, ...)                                  \
    template <>                                                          \
    const RowSchema<Tbl##List>& schemaOf() {                             \
        using Row = Tbl##List;                                           \
        static const RowSchema<Row> schema{table, marks, {__VA_ARGS__}}; \
        return schema;                                                   \
    }
// For Offers this describes TblOffers rows and the table tblOffers. The marks are named
// separately, and lists can share them: the three news lists all use addedNewsToList.
#define LIST_SCHEMA(List, marks, ...) SCHEMA(List, &GameStateData::tbl##List, &GameState::marks, __VA_ARGS__)

// Runs of columns that several records share.
#define SENDER SENT(senderID), SENT(senderLeaderName), SENT(senderLeaderTitle), SENT(senderCountryName)
// The arrays behind this run, receiverIDX and so on, are the same in each list that uses it, from
// Messages to UnitedNationsList, so they belong to no single list.
#define RECEIVER SENT(receiverID), SENT(receiverLeaderName), SENT(receiverLeaderTitle), SENT(receiverCountryName)
#define ALLIANCE_LEADER                                                                            \
    SENT(allianceID), SENT(allianceLeaderID), SENT(allianceLeaderName), SENT(allianceLeaderTitle), \
        SENT(allianceLeaderCountry)
#define MISSION                                                                                                     \
    SENT(idNews), SENT(attackerID), SENT(attackerLeaderName), SENT(attackerLeaderTitle), SENT(attackerCountryName), \
        SENT(defenderID), SENT(defenderLeaderName), SENT(defenderLeaderTitle), SENT(defenderCountryName),           \
        SENT(missionType)
// Separate from PLAYER_STANDING because other columns come between the two: playerStatusZ in
// PLAYER_CARD, landZ and civiliansZ in HallOfFame. Merging them would move keys in the save file.
#define PLAYER \
    SENT(uIDZ), SENT(leaderNameZ), SENT(leaderTitleZ), SENT(countryNameZ), SENT(capitalNameZ), SENT(governmentTypeZ)
#define PLAYER_STANDING                                                                             \
    SENT(langIDZ), SENT(allianceIDZ), SENT(allianceNameZ), SENT(rankMilitaryZ), SENT(rankEconomyZ), \
        SENT(rankTotalPowerZ)
// AllianceMembers and RanksAndPower consist of just this run, so their columns share every array,
// and only their tables and marks differ. A column added here changes both lists and both saved
// tables.
#define PLAYER_CARD                                                                                             \
    PLAYER, SENT(playerStatusZ), PLAYER_STANDING, SENT(worldRankZ), SENT(activityZ), SENT(fromCountryZ),        \
        SENT(contactAllowZ), SENT(contactOptionZ), SENT(idFriendsZ), SENT(statusFriendsZ), SENT(bonusFriendsZ), \
        SENT(areFriendsZ), SENT(areTradePartners), SENT(areResearchPartners), SENT(areNoSpyPartners),           \
        SENT(areUNPartners), SENT(areFriendship), SENT(areAllies)
// TWELVE(missionStatus) gives the columns missionStatus1 to missionStatus12, in that order.
#define TWELVE(name)                                                                                                \
    SAVED(name##1), SAVED(name##2), SAVED(name##3), SAVED(name##4), SAVED(name##5), SAVED(name##6), SAVED(name##7), \
        SAVED(name##8), SAVED(name##9), SAVED(name##10), SAVED(name##11), SAVED(name##12)

// The field mID is saved as _mID here and in Offers, Partners and Shipments, but each list has its
// own reply key for it: idMessage, idOffer, idPartner, idShipment. All four point at the array
// mIDX.
LIST_SCHEMA(Messages, addedMessageToList, SENT_AS(mID, "idMessage"), SENDER, RECEIVER, SENT_AS(mTargetID, "targetID"),
            SENT_AS(mTargetCountryName, "targetCountryName"), SENT_AS(mNewsData, "newsData"),
            SENT_AS(mNewsStatus, "newsStatus"), SENT_AS(mNewsTime, "newsTime"))

LIST_SCHEMA(Offers, addedOfferToList, SENT_AS(mID, "idOffer"), SENDER, RECEIVER, SENT_AS(mOfferType, "offerType"),
            SENT_AS(mNewsTime, "offerTime"))

LIST_SCHEMA(Partners, addedPartnerToList, SENT_AS(mID, "idPartner"), SENDER, RECEIVER,
            lenient(SENT_AS(mTradePartners, "tradePartners")), lenient(SENT_AS(mResearchPartners, "researchPartners")),
            lenient(SENT_AS(mNoSpyPartners, "noSpyPartners")), lenient(SENT_AS(mUNPartners, "unPartners")),
            lenient(SENT_AS(mFriendship, "friendship")), lenient(SENT_AS(mAllies, "allies")),
            SENT_AS(mNewsTime, "partnersTime"))

LIST_SCHEMA(Shipments, addedShipmentToList, SENT_AS(mID, "idShipment"), SENDER, RECEIVER, SENT(shipmentType),
            SENT(shipmentQuantity), SENT(shipmentStatus),
            column<Row>("shipmentTime", "shipmentTime", &Row::shipmentTime, &GameState::mNewsTimeX),
            SENT(shipmentTroops))

LIST_SCHEMA(Alliances, addedAllianceToList, ALLIANCE_LEADER, SENT(allianceJoin), SENT(allianceFlag), SENT(allianceName),
            SENT(alliancePassword), SENT(allianceDescription), SENT(allianceTime), SENT(allianceMilitaryPower),
            SENT(allianceEconomyPower), SENT(allianceTotalPower), SENT(allianceBank), SENT(kickCheck))

LIST_SCHEMA(AllianceMembers, addedAllianceMembersToList, PLAYER_CARD)

LIST_SCHEMA(AllianceBank, addedAllianceBankToList, SENT(dPlayerID), SENT(dLeaderName), SENT(dLeaderTitle),
            SENT(dCountryName), SENT(dMoney), SENT(dTime), SENT(dType))

LIST_SCHEMA(AllianceJointAttacks, addedAllianceJointAttacksToList, SENT(idJoint), SENT(jSenderID),
            SENT(jSenderLeaderName), SENT(jSenderLeaderTitle), SENT(jSenderCountryName), SENT(jTargetID),
            SENT(jTargetName), SENT(jointMessage), SENT(jointTime), SENT(jointMembers), SENT(messageTime))

LIST_SCHEMA(AllianceJointAttackMembers, addedtotalJointAttackMembersToList, SENT(memberID), SENT(memberLeaderName),
            SENT(memberLeaderTitle), SENT(memberCountryName))

LIST_SCHEMA(AllianceElectionsLeaders, addedAllianceElectionsLeadersToList, SENT(nomineeID), ALLIANCE_LEADER,
            SENT(allianceDonated), SENT(votes))

LIST_SCHEMA(AllianceElectionsVotes, addedAllianceElectionsVotesToList, SENT(voteID), ALLIANCE_LEADER,
            SENT(voteForLeaderID), SENT(voteForLeaderName), SENT(voteForLeaderTitle), SENT(voteForLeaderCountry))

LIST_SCHEMA(FriendsApproved, addedApprovedFriendsToList, SENT_AS(idPartner, "idApproved"), SENDER, RECEIVER,
            SENT(senderGift), SENT(receiverGift), SENT(giftTime), SENT(allowGiftsSend), SENT(allowGiftsGot),
            SENT(checkGiftGot), SENT(typeGiftGot))

LIST_SCHEMA(FriendsRequests, addedRequestsFriendsToList, SENT_AS(idOffer, "idRequest"), SENDER, RECEIVER,
            SENT_AS(offerTime, "requestTime"))

LIST_SCHEMA(RanksAndPower, addedPowerMembersToList, PLAYER_CARD)

LIST_SCHEMA(HallOfFame, addedFameMembersToList, SENT(hallOfFameIDZ), PLAYER, SENT(landZ), SENT(civiliansZ),
            PLAYER_STANDING, SENT(fromCountryZ), SENT(timeEnterZ), SENT(gameSeasonZ), SENT(rewardStatusZ),
            SENT(playerRewardZ))

LIST_SCHEMA(GeneralNews, addedNewsToList, SENT(idNews), SENT(newsType), SENT(newsData), SENT(timeSent))

LIST_SCHEMA(SpyNews, addedNewsToList, MISSION, SENT(missionData), SENT(timeSent))

LIST_SCHEMA(WarNews, addedNewsToList, MISSION, SENT(missionWin), SENT(missionData), SENT(statusNews), SENT(timeSent))

LIST_SCHEMA(UnitedNationsList, addedUNToList, SENT(idUN), SENDER, SENT(senderAllianceID), SENT(senderAllianceName),
            SENT(senderBribePool), SENT(senderBribeCiv), SENT(senderPayBribe), RECEIVER, SENT(receiverAllianceID),
            SENT(receiverAllianceName), SENT(receiverBribePool), SENT(receiverBribeCiv), SENT(receiverPayBribe),
            SENT(unType), SENT(unStatus), SENT(unVoteYes), SENT(unVoteNo), SENT(unVoteAbstain), SENT(unTime),
            SENT(voteType))

LIST_SCHEMA(UnitedNationsVotes, addedUNVotesToList, SENT(voteID), SENT(voteRequestID), SENT(votePlayerID),
            SENT(voteLeaderName), SENT(voteLeaderTitle), SENT(voteCountryName), SENT(voteAllianceID),
            SENT(voteAllianceName), SENT(voteBribeGet), SENT(voteType), SENT(voteTime))

// No list fills these three.
SCHEMA(Tokens, nullptr, nullptr, SAVED(UserID), SAVED(BuyData))
SCHEMA(Country, &GameStateData::tblCountry, nullptr, SAVED(playerID), SAVED(playerData))
SCHEMA(WorldMissions, &GameStateData::tblWorldMissions, nullptr, SAVED(playerID), SAVED(missionSelected),
       TWELVE(missionStatus), TWELVE(missionCompleted))

}  // namespace taldris
