#pragma once

#include <string>

#include "core/war_operation.h"
#include "server/call.h"

// What the war area offers the others.
//
// Every battle is a row of `war_news`, whose columns idNews, attackerID, defenderID, missionType, missionWin,
// missionData, statusNews and timeSent are named as the client reads them. A row counts among the defender's new
// items until its `seen` is set.
namespace taldris::server {

struct WarNews {
    int attackerId = 0;
    int defenderId = 0;  // the attacker again, in a fight against rebels
    WarOperation operation = WarOperation::None;
    bool won = false;
    std::string sealedResult;
};

// Gives the row's number.
int addWarNews(Transaction& world, const WarNews& news);

struct WarOrder {
    int attackerId = 0;
    int defenderId = 0;
    WarOperation operation = WarOperation::None;
    int missiles = 0;
};

// Has a computer country fight a real battle, at its usual cost and with its losses for both sides. Gives the number
// of its news row, or 0 when the war room's checks refuse it; only the range of the target is not checked.
int wageWar(Transaction& world, const WarOrder& order);

// The reply to a request for a random target: one of the countries nearest in power that the caller may act against.
Answer randomTarget(Call& call, TargetLoad load);

}  // namespace taldris::server
