#pragma once

#include <cstdint>
#include <string>

// The rows of the local tables. Player numbers are account numbers and times are unix seconds. A table lists only the
// rows whose `filterKey` is above 0. How a row is sent and saved is its schema's business (row_schema.h).
namespace taldris {

// The two sides of a message, an offer, a friendship or anything else that one player addresses to another.
struct SenderAndReceiver {
    int senderID = 0;
    std::string senderLeaderName;
    int senderLeaderTitle = 0;
    std::string senderCountryName;
    int receiverID = 0;
    std::string receiverLeaderName;
    int receiverLeaderTitle = 0;
    std::string receiverCountryName;
};

// What spy news and war news have in common.
struct MissionNews {
    int idNews = 0;
    int attackerID = 0;
    std::string attackerLeaderName;
    int attackerLeaderTitle = 0;
    std::string attackerCountryName;
    int defenderID = 0;
    std::string defenderLeaderName;
    int defenderLeaderTitle = 0;
    std::string defenderCountryName;
    int missionType = 0;      // a spy result code or a war operation code
    std::string missionData;  // the sealed report, in hex
    int timeSent = 0;

    int filterKey() const { return idNews; }
};

// An alliance and one of its leaders: the current one, a nominee or a voter.
struct AllianceLeader {
    int allianceID = 0;
    int allianceLeaderID = 0;
    std::string allianceLeaderName;
    int allianceLeaderTitle = 0;
    std::string allianceLeaderCountry;
};

// A player with the power figures, as every ranking shows one.
struct RankedPlayer {
    int uIDZ = 0;
    std::string leaderNameZ;
    int leaderTitleZ = 0;
    std::string countryNameZ;
    std::string capitalNameZ;
    int governmentTypeZ = 0;
    int langIDZ = 0;
    int allianceIDZ = 0;
    std::string allianceNameZ;
    std::int64_t rankMilitaryZ = 0;
    std::int64_t rankEconomyZ = 0;
    std::int64_t rankTotalPowerZ = 0;
    int fromCountryZ = 0;

    int filterKey() const { return uIDZ; }
};

// Enough of a player to open the player card without a request.
struct PlayerCardRow : RankedPlayer {
    int playerStatusZ = 0;
    int worldRankZ = 0;
    int activityZ = 0;
    int contactAllowZ = 0;
    std::string contactOptionZ;
    int idFriendsZ = 0;
    int statusFriendsZ = 0;
    int bonusFriendsZ = 0;
    int areFriendsZ = 0;
    int areTradePartners = 0;
    int areResearchPartners = 0;
    int areNoSpyPartners = 0;
    int areUNPartners = 0;
    int areFriendship = 0;
    int areAllies = 0;
};

// The account number, 0 until registered, and the sealed token record.
struct TblTokens {
    int UserID = 0;
    std::string BuyData;
};

// A cached country. No reply fills this table.
struct TblCountry {
    int playerID = 0;
    std::string playerData;

    int filterKey() const { return playerID; }
};

// A catalogue message.
struct TblMessages : SenderAndReceiver {
    int mID = 0;
    int mTargetID = 0;  // the player that the message names, 0 for none
    std::string mTargetCountryName;
    int mNewsData = 0;  // the number of the message in the catalogue
    int mNewsStatus = 0;
    int mNewsTime = 0;

    int filterKey() const { return mID; }
};

// A partnership offer.
struct TblOffers : SenderAndReceiver {
    int mID = 0;
    int mOfferType = 0;
    int mNewsTime = 0;

    int filterKey() const { return mID; }
};

// The partnerships of two countries: each flag is 1 where that kind holds.
struct TblPartners : SenderAndReceiver {
    int mID = 0;
    int mTradePartners = 0;
    int mResearchPartners = 0;
    int mNoSpyPartners = 0;
    int mUNPartners = 0;
    int mFriendship = 0;
    int mAllies = 0;
    int mNewsTime = 0;

    int filterKey() const { return mID; }
};

// A shipment of money, a resource or a unit type.
struct TblShipments : SenderAndReceiver {
    int mID = 0;
    int shipmentType = 0;
    int shipmentQuantity = 0;
    int shipmentStatus = 0;
    int shipmentTime = 0;
    int shipmentTroops = 0;

    int filterKey() const { return mID; }
};

// An alliance of the alliances list.
struct TblAlliances : AllianceLeader {
    int allianceJoin = 0;  // the number of members
    int allianceFlag = 0;
    std::string allianceName;
    int alliancePassword = 0;  // 1 when joining needs one
    std::string allianceDescription;
    int allianceTime = 0;
    std::int64_t allianceMilitaryPower = 0;
    std::int64_t allianceEconomyPower = 0;
    std::int64_t allianceTotalPower = 0;
    int allianceBank = 0;
    int kickCheck = 0;  // 1 when the own player was kicked from it

    int filterKey() const { return allianceID; }
};

struct TblAllianceMembers : PlayerCardRow {};

// A transaction of the alliance bank.
struct TblAllianceBank {
    int dPlayerID = 0;
    std::string dLeaderName;
    int dLeaderTitle = 0;
    std::string dCountryName;
    int dMoney = 0;  // millions
    int dTime = 0;
    int dType = 0;  // 1 is a deposit, anything else a withdrawal

    int filterKey() const { return dPlayerID; }
};

// A joint attack proposed in the own alliance.
struct TblAllianceJointAttacks {
    int idJoint = 0;
    int jSenderID = 0;
    std::string jSenderLeaderName;
    int jSenderLeaderTitle = 0;
    std::string jSenderCountryName;
    int jTargetID = 0;
    std::string jTargetName;
    int jointMessage = 0;  // the kind of target: 701 an alliance, 1000 a player
    int jointTime = 0;     // the length of the time frame, in hours
    int jointMembers = 0;
    int messageTime = 0;  // the start of the time frame

    int filterKey() const { return idJoint; }
};

// A member who joined a joint attack.
struct TblAllianceJointAttackMembers {
    int memberID = 0;
    std::string memberLeaderName;
    int memberLeaderTitle = 0;
    std::string memberCountryName;

    int filterKey() const { return memberID; }
};

// A nominee of the running election.
struct TblAllianceElectionsLeaders : AllianceLeader {
    int nomineeID = 0;
    int allianceDonated = 0;  // millions
    int votes = 0;

    int filterKey() const { return nomineeID; }
};

// A voter of the running election, and the nominee voted for.
struct TblAllianceElectionsVotes : AllianceLeader {
    int voteID = 0;
    int voteForLeaderID = 0;
    std::string voteForLeaderName;
    int voteForLeaderTitle = 0;
    std::string voteForLeaderCountry;

    int filterKey() const { return voteID; }
};

// A friendship and the state of its daily gifts.
struct TblFriendsApproved : SenderAndReceiver {
    int idPartner = 0;
    int senderGift = 0;
    int receiverGift = 0;
    int giftTime = 0;
    int allowGiftsSend = 0;  // 1 or more once a gift was sent
    int allowGiftsGot = 0;   // 1 or more once a gift was received
    int checkGiftGot = 0;
    int typeGiftGot = 0;

    int filterKey() const { return idPartner; }
};

// A friend request that waits for an answer.
struct TblFriendsRequests : SenderAndReceiver {
    int idOffer = 0;
    int offerTime = 0;

    int filterKey() const { return idOffer; }
};

struct TblRanksAndPower : PlayerCardRow {};

// A player honoured in a past season.
struct TblHallOfFame : RankedPlayer {
    int hallOfFameIDZ = 0;
    int landZ = 0;
    std::int64_t civiliansZ = 0;
    int timeEnterZ = 0;
    int gameSeasonZ = 0;
    int rewardStatusZ = 0;
    std::string playerRewardZ;
};

// An item of the general news.
struct TblGeneralNews {
    int idNews = 0;
    int newsType = 0;
    std::string newsData;  // the figure of the news, as decimal text
    int timeSent = 0;

    int filterKey() const { return idNews; }
};

struct TblSpyNews : MissionNews {};

// A war operation. Its headline comes from the sealed report, not from these two values.
struct TblWarNews : MissionNews {
    int missionWin = 0;
    int statusNews = 0;
};

// A United Nations request of the sender against the receiver.
struct TblUnitedNationsList : SenderAndReceiver {
    int idUN = 0;
    int senderAllianceID = 0;
    std::string senderAllianceName;
    int senderBribePool = 0;
    int senderBribeCiv = 0;  // the bribe for each million of a voter's civilians
    int senderPayBribe = 0;
    int receiverAllianceID = 0;
    std::string receiverAllianceName;
    int receiverBribePool = 0;
    int receiverBribeCiv = 0;
    int receiverPayBribe = 0;
    int unType = 0;
    int unStatus = 0;  // 1 while it is open for voting
    int unVoteYes = 0;
    int unVoteNo = 0;
    int unVoteAbstain = 0;
    int unTime = 0;
    int voteType = 0;  // the own vote: 0 none, 1 yes, 2 no, 3 abstain

    int filterKey() const { return idUN; }
};

// A vote on a United Nations request.
struct TblUnitedNationsVotes {
    int voteID = 0;
    int voteRequestID = 0;
    int votePlayerID = 0;
    std::string voteLeaderName;
    int voteLeaderTitle = 0;
    std::string voteCountryName;
    int voteAllianceID = 0;
    std::string voteAllianceName;
    int voteBribeGet = 0;
    int voteType = 0;
    int voteTime = 0;

    int filterKey() const { return voteID; }
};

// World-mission progress. No reply fills this table, but the save file has a place for it.
struct TblWorldMissions {
    int playerID = 0;
    int missionSelected = 0;
    int missionStatus1 = 0, missionStatus2 = 0, missionStatus3 = 0, missionStatus4 = 0, missionStatus5 = 0,
        missionStatus6 = 0, missionStatus7 = 0, missionStatus8 = 0, missionStatus9 = 0, missionStatus10 = 0,
        missionStatus11 = 0, missionStatus12 = 0;
    int missionCompleted1 = 0, missionCompleted2 = 0, missionCompleted3 = 0, missionCompleted4 = 0,
        missionCompleted5 = 0, missionCompleted6 = 0, missionCompleted7 = 0, missionCompleted8 = 0,
        missionCompleted9 = 0, missionCompleted10 = 0, missionCompleted11 = 0, missionCompleted12 = 0;

    int filterKey() const { return playerID; }
};

}  // namespace taldris
