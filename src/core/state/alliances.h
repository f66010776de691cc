/*
 * Holds the client's alliance data as plain structs without logic: columns for whole lists, single
 * fields for the entry at hand, and counts beside them. One row of a list is spread over several
 * vectors, so code that fills, sorts or clears a list has to treat its columns together and keep
 * row i of one in step with row i of the others. The groups also cross the types: joint attacks
 * and elections draw on both AllianceActions and SocialLists, so resetting one of these leaves the
 * other half behind.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Alliances, and the lists of players.
namespace taldris {

// The columns of the alliance list, and the alliance shown or chosen.
struct Alliances {
    int totalAlliances = 0;
    int checkElections = 0;
    int loadAllianceDataScreen = 0;
    int totalMembers = 0;
    int bankActionType = 0;
    int totalBankTransactions = 0;

    // The ending is ID followed by the column mark X, not an index; the single value is
    // allianceID. Row 2 of the list, for example, is allianceIDX[2] with allianceNameX[2] and
    // allianceTotalPowerX[2], so erasing a row from one column alone shifts the later rows against
    // the others.
    std::vector<int> allianceIDX;
    std::vector<int> allianceLeaderIDX;
    std::vector<int> allianceLeaderTitleX;
    std::vector<int> allianceJoinX;
    std::vector<int> allianceFlagX;
    std::vector<int> alliancePasswordX;
    std::vector<int> allianceTimeX;
    std::vector<int> allianceBankX;
    std::vector<int> kickCheckX;
    std::vector<int> addedAllianceToList;
    std::vector<int> addedAllianceMembersToList;

    std::vector<std::string> allianceLeaderNameX;
    std::vector<std::string> allianceLeaderCountryX;
    std::vector<std::string> allianceNameX;
    std::vector<std::string> allianceDescriptionX;

    std::vector<std::int64_t> allianceMilitaryPowerX;
    std::vector<std::int64_t> allianceEconomyPowerX;
    std::vector<std::int64_t> allianceTotalPowerX;

    // The fields without X hold one alliance and are copies apart from the columns: changing
    // allianceBank does not change a row of allianceBankX, and a refreshed column does not refresh
    // them.
    int allianceID = 0;
    int allianceLeaderID = 0;
    int allianceLeaderTitle = 0;
    int allianceJoin = 0;
    int allianceFlag = 0;
    int allianceTime = 0;
    int alliancePassword = 0;
    int allianceBank = 0;
    int kickCheck = 0;
    int selectedAllianceID = 0;

    std::int64_t allianceMilitaryPower = 0;
    std::int64_t allianceEconomyPower = 0;
    std::int64_t allianceTotalPower = 0;

    std::string allianceLeaderName;
    std::string allianceLeaderCountry;
    std::string allianceName;
    std::string allianceDescription;
    std::string selectedAllianceName;
    std::string emailCheck;

    int allianceElectionsLeader = 0;
    int allianceElectionVote = 0;
    int allianceElectionNominees = 0;
    int allianceSelection = 0;
    int voteForLeaderID = 0;

    // Equal means that every field matches, with vectors compared by length and elements. A field
    // added above joins the comparison by itself. Selections count too, so two values that differ
    // only in selectedAllianceID are unequal.
    bool operator==(const Alliances&) const = default;
};

// The columns of the bank's transactions.
struct AllianceBankList {
    // One transaction per index across all eight columns. The struct has no count of its own;
    // totalBankTransactions in Alliances is a separate number that does not follow the length of
    // these vectors.
    std::vector<int> dPlayerIDX;
    std::vector<int> dLeaderTitleX;
    std::vector<int> dMoneyX;
    std::vector<int> dTimeX;
    std::vector<int> dTypeX;
    std::vector<int> addedAllianceBankToList;
    std::vector<std::string> dLeaderNameX;
    std::vector<std::string> dCountryNameX;

    bool operator==(const AllianceBankList&) const = default;
};

// The alliance action in progress, the joint attacks and the elections.
struct AllianceActions {
    int selectedFlag = 0;
    int kickPlayerID = 0;
    int passwordTypeEnter = 0;
    int attackTime = 0;
    int messageTypeSelect = 0;
    int jointAllianceAttackID = 0;
    int totalJointAttackMembers = 0;

    std::string selectedAllianceDescription;
    std::string selectedAlliancePassword;
    std::string contactOption;
    std::string friendRequestShow;

    // The numeric columns of the joint attacks have single twins below, such as jASenderID for
    // jSenderIDX. The twins of the three name columns, such as jASenderLeaderName, are in
    // SocialLists, so taking over one joint attack means writing to both structs.
    std::vector<int> idJointX;
    std::vector<int> jSenderIDX;
    std::vector<int> jSenderLeaderTitleX;
    std::vector<int> jTargetIDX;
    std::vector<int> jointMessageX;
    std::vector<int> jointTimeX;
    std::vector<int> jointMembersX;
    std::vector<int> messageTimeX;
    std::vector<int> addedAllianceJointAttacksToList;

    std::vector<std::string> jSenderLeaderNameX;
    std::vector<std::string> jSenderCountryNameX;
    std::vector<std::string> jTargetNameX;
    // The matching voteForLeaderIDX and voteForLeaderTitleX are in SocialLists, so these four
    // columns have to be filled and cleared together although they live in two types.
    std::vector<std::string> voteForLeaderNameX;
    std::vector<std::string> voteForLeaderCountryX;
    std::vector<std::string> playerRewardZX;

    int idJoint = 0;
    int jASenderID = 0;
    int jASenderLeaderTitle = 0;
    int jATargetID = 0;
    int jAJointMessage = 0;
    int jAJointTime = 0;
    int jAJointMembers = 0;
    int jAMessageTime = 0;
    int totalElectionsLeaders = 0;
    int totalElectionsVotes = 0;
    int totalApprovedFriends = 0;
    int totalRequestsFriends = 0;
    int rankAndPowerScreen = 0;

    std::int64_t electionsTimeEnd = 0;
    std::int64_t electionsTimeLeft = 0;

    bool operator==(const AllianceActions&) const = default;
};

// The columns that the member, friend and ranking lists share.
struct PlayerLists {
    // There is one copy of each column for several lists, so they can hold the rows of only one
    // list at a time. A column left over from the list before would pair its values with the wrong
    // players.
    std::vector<int> uIDZX;
    std::vector<int> leaderTitleZX;
    std::vector<int> governmentTypeZX;
    std::vector<int> playerStatusZX;
    std::vector<int> langIDZX;
    std::vector<int> allianceIDZX;
    std::vector<int> worldRankZX;
    std::vector<int> activityZX;
    std::vector<int> fromCountryZX;
    std::vector<int> contactAllowZX;
    std::vector<int> idFriendsZX;
    std::vector<int> statusFriendsZX;
    std::vector<int> bonusFriendsZX;
    std::vector<int> areFriendsZX;
    // These six end in X instead of ZX but are columns like the rest. Their single twins are in
    // countries.h: areTradePartnersZ and so on in PlayerCard, areTradePartnersY and so on in
    // TargetCountry.
    std::vector<int> areTradePartnersX;
    std::vector<int> areResearchPartnersX;
    std::vector<int> areNoSpyPartnersX;
    std::vector<int> areUNPartnersX;
    std::vector<int> areFriendshipX;
    std::vector<int> areAlliesX;

    std::vector<std::string> leaderNameZX;
    std::vector<std::string> countryNameZX;
    std::vector<std::string> capitalNameZX;
    std::vector<std::string> contactOptionZX;
    std::vector<std::string> allianceNameZX;

    std::vector<std::int64_t> rankMilitaryZX;
    std::vector<std::int64_t> rankEconomyZX;
    std::vector<std::int64_t> rankTotalPowerZX;
    std::vector<std::int64_t> civiliansZX;

    bool operator==(const PlayerLists&) const = default;
};

// The further columns and choices of the elections, the friends, the rankings and the Hall of Fame.
struct SocialLists {
    std::vector<int> nomineeIDX;
    std::vector<int> allianceDonatedX;
    std::vector<int> votesX;
    std::vector<int> addedAllianceElectionsLeadersToList;
    std::vector<int> voteIDX;
    std::vector<int> voteForLeaderIDX;
    std::vector<int> voteForLeaderTitleX;
    std::vector<int> addedAllianceElectionsVotesToList;
    std::vector<int> idPartnerX;
    std::vector<int> senderGiftX;
    std::vector<int> receiverGiftX;
    std::vector<int> giftTimeX;
    std::vector<int> allowGiftsSendX;
    std::vector<int> allowGiftsGotX;
    std::vector<int> checkGiftGotX;
    std::vector<int> typeGiftGotX;
    std::vector<int> addedApprovedFriendsToList;
    std::vector<int> idOfferX;
    std::vector<int> offerTimeX;
    std::vector<int> addedRequestsFriendsToList;
    std::vector<int> addedPowerMembersToList;
    std::vector<int> hallOfFameIDZX;
    std::vector<int> timeEnterZX;
    std::vector<int> gameSeasonZX;
    std::vector<int> rewardStatusZX;
    std::vector<int> landZX;
    std::vector<int> addedFameMembersToList;

    std::string jASenderLeaderName;
    std::string jASenderCountryName;
    std::string jATargetName;

    int totalJointAttacks = 0;
    int moneyAmount = 0;
    int contactAllow = 0;
    int allianceNumberScreenNum = 0;
    int updateTitleScreenNum = 0;
    int updateFlagScreenNum = 0;
    int mMessage = 0;
    int enterToHallOfFame = 0;
    int contactAllowSelect = 0;
    int achievementID = 0;
    int totalNews = 0;
    int newsScreen = 0;

    bool operator==(const SocialLists&) const = default;
};

}  // namespace taldris
