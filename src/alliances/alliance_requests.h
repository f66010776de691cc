#pragma once

#include "core/reply_keys.h"
#include "core/request.h"

namespace taldris {

// The keys of the one-alliance load: those of a row of the list, and the election figures.
ReplyKeys allianceKeys();

}  // namespace taldris

// What each result code means is in the request's table of outcomes.
namespace taldris::requests {

// Loads the alliance `selectedAllianceID`, or `selectedAllianceName` when that is 0, into the current-alliance fields.
extern const Request AllianceGetData;
// The same script for the target of a message or a joint attack: it fills `targetAllianceName` and nothing else.
extern const Request AllianceGetTargetName;

// Page `cPage` of a list. The members are those of `selectedAllianceID`; the other lists are the own alliance's.
extern const Request AllianceGetListData;
extern const Request AllianceGetMembersData;
extern const Request AllianceGetMoneyPoolData;
extern const Request AllianceGetElectionsLeaders;
extern const Request AllianceGetElectionsVotes;
extern const Request AllianceJointAttackList;
extern const Request AllianceJointMembers;

// No action charges tokens or money: the screen that acts on its code 1 does.
extern const Request AllianceCreate;
extern const Request AllianceJoin;
extern const Request AllianceLeave;
extern const Request AllianceKickPlayer;
extern const Request AllianceUpdate;
extern const Request AllianceDepositMoneyInBank;
extern const Request AllianceWithdrawMoneyFromBank;
extern const Request AllianceStartElections;
extern const Request AllianceElectionsNominee;
extern const Request AllianceElectionsVote;
extern const Request AllianceSendJointAttack;
extern const Request AllianceJoinJointAttack;
extern const Request AllianceLeaveJointAttack;
extern const Request AllianceUseRedPhone;
extern const Request AllianceSendMessageToAllLeaders;
extern const Request AllianceSendOffersToAll;

}  // namespace taldris::requests
