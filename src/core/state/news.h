/*
 * Plain value blocks for paging, waiting counts, news and United Nations requests. Lists are kept
 * by column: one index across the vectors of a list is one row, and the single fields of the same
 * stem without the X hold the row or request shown. Numbers start at 0, and strings and vectors
 * start empty. Equality goes member by member, so a field added to a block takes part in it
 * without further code.
 */
#pragma once

#include <string>
#include <vector>

// What the world reports: news and the United Nations.
namespace taldris {

// The page asked for, the rows on it and the number of pages.
struct Paging {
    int cPage = 0;
    int howManyShowingNow = 0;
    int MaxPages = 0;

    bool operator==(const Paging&) const = default;
};

// How many items wait in each list, and how many players the world has.
struct NewItemCounters {
    int GeneralNews = 0;
    int SpyNews = 0;
    int WarNews = 0;
    int NewMessages = 0;
    int NewOffers = 0;
    int NewShipments = 0;
    int NewRequests = 0;
    int NewResolutions = 0;
    int PartnersRequests = 0;
    // A figure of the world, not a waiting count, so a sum over the lists above has to leave it
    // out.
    int totalPlayers = 0;

    // Two sets with the same waiting items still differ once totalPlayers goes from 500 to 501.
    bool operator==(const NewItemCounters&) const = default;
};

// The columns of the news lists and of a joint attack's members, and the news row shown.
struct NewsLists {
    // Columns of the joint attack's members. Their names follow below, and an index here has no
    // relation to one in the news columns.
    std::vector<int> memberIDX;
    std::vector<int> memberLeaderTitleX;
    std::vector<int> addedtotalJointAttackMembersToList;

    std::vector<std::string> memberLeaderNameX;
    std::vector<std::string> memberCountryNameX;
    // From here on the strings belong to the news rows and share their index with idNewsX, not
    // with memberIDX.
    std::vector<std::string> newsDataX;
    std::vector<std::string> attackerLeaderNameX;
    std::vector<std::string> attackerCountryNameX;
    std::vector<std::string> defenderLeaderNameX;
    std::vector<std::string> defenderCountryNameX;
    std::vector<std::string> missionDataX;

    std::vector<int> idNewsX;
    std::vector<int> newsTypeX;
    std::vector<int> timeSentX;
    std::vector<int> addedNewsToList;
    std::vector<int> attackerIDX;
    std::vector<int> attackerLeaderTitleX;
    std::vector<int> defenderIDX;
    std::vector<int> defenderLeaderTitleX;
    std::vector<int> missionTypeX;
    std::vector<int> missionWinX;
    std::vector<int> statusNewsX;

    // The row shown has no counterpart of idNewsX or newsDataX, so these fields alone do not tell
    // which news item it is.
    int attackerID = 0;
    int attackerLeaderTitle = 0;
    int defenderID = 0;
    int defenderLeaderTitle = 0;
    int missionType = 0;
    int missionWin = 0;
    int statusNews = 0;
    int timeSent = 0;
    int newsType = 0;

    std::string attackerLeaderName;
    std::string attackerCountryName;
    std::string defenderLeaderName;
    std::string defenderCountryName;
    std::string missionData;

    bool operator==(const NewsLists&) const = default;
};

// Bribes, the columns of the request and vote lists, the request shown and what may be done to the target.
struct UnitedNationsState {
    int selectedBribePool = 0;
    int selectedBribePoolPerCiv = 0;
    int senderBribeMoneyGet = 0;
    int receiverBribeMoneyGet = 0;
    int voteRequestNumber = 0;
    int bribeGot = 0;

    std::vector<int> idUNX;
    std::vector<int> senderAllianceIDX;
    std::vector<int> senderBribePoolX;
    std::vector<int> senderBribeCivX;
    std::vector<int> senderPayBribeX;
    std::vector<int> receiverAllianceIDX;
    std::vector<int> receiverBribePoolX;
    std::vector<int> receiverBribeCivX;
    std::vector<int> receiverPayBribeX;
    std::vector<int> unTypeX;
    std::vector<int> unStatusX;
    std::vector<int> unVoteYesX;
    std::vector<int> unVoteNoX;
    std::vector<int> unVoteAbstainX;
    std::vector<int> unTimeX;
    std::vector<int> voteTypeX;
    std::vector<int> addedUNToList;
    // The vote list begins here and has its own length: voteRequestIDX, not the index, ties a vote
    // to its request.
    std::vector<int> voteRequestIDX;
    std::vector<int> votePlayerIDX;
    std::vector<int> voteLeaderTitleX;
    std::vector<int> voteAllianceIDX;
    std::vector<int> voteBribeGetX;
    std::vector<int> voteTimeX;
    std::vector<int> addedUNVotesToList;

    int idUN = 0;
    int senderAllianceID = 0;
    int senderBribePool = 0;
    int senderBribeCiv = 0;
    int senderPayBribe = 0;
    int receiverAllianceID = 0;
    int receiverBribePool = 0;
    int receiverBribeCiv = 0;
    int receiverPayBribe = 0;
    int unType = 0;
    int unStatus = 0;
    int unVoteYes = 0;
    int unVoteNo = 0;
    int unVoteAbstain = 0;
    int unTime = 0;
    // This field and the three after it have no column above, unlike those from idUN to unTime.
    int unTypeShow = 0;
    int senderID = 0;
    int senderLeaderTitle = 0;
    int receiverID = 0;

    std::string senderAllianceName;
    std::string receiverAllianceName;
    std::string targetAllianceName;

    // The Y marks the target's side, as TroopsY does in units.h.
    int allowToSpyY = 0;
    int allowToWarY = 0;
    int allowToBombY = 0;
    int canFireMissilesAllowed = 0;
    int lockedStatus = 0;
    int actionID = 0;
    int tokensCanSendToFriends = 0;

    bool operator==(const UnitedNationsState&) const = default;
};

}  // namespace taldris
