#pragma once

#include "core/war_operation.h"
#include "server/call.h"

// What the war area offers the others.
//
// Every battle is a row of `war_news`, whose columns idNews, attackerID, defenderID, missionType, missionWin,
// missionData, statusNews and timeSent are named as the client reads them. A row counts among the defender's new
// items until its `seen` is set.
namespace taldris::server {

struct WarOrder {
    int attackerId = 0;
    int defenderId = 0;
    WarOperation operation = WarOperation::None;
    int missiles = 0;
};

// Fights a battle as a device would and puts it in the news, unless the war room's checks refuse it; only the range of
// the target is not checked. It is history: the two countries' figures count as what it left, and do not change.
void recordBattle(Transaction& world, const WarOrder& order, int secondsAgo);

// The reply to a request for a random target: one of the countries nearest in power that the caller may act against.
Answer randomTarget(Call& call, TargetLoad load);

}  // namespace taldris::server
