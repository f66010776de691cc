#pragma once

#include "core/spy_codes.h"
#include "server/call.h"

// What the espionage area offers the others.
//
// Every spy mission is a row of `spy_news`, whose columns idNews, attackerID, defenderID, missionType, missionData and
// timeSent are named as the client reads them. A row counts among the defender's new items until its `seen` is set.
namespace taldris::server {

struct PastSpyMission {
    int spyId;
    int targetId;  // the spy again, for infiltrating the rebels
    SpyMission mission;
    int secondsAgo = 0;
};

// Draws a mission as a device would, and gives the number of its news row. It is history: the two countries' figures
// count as what it left, and do not change.
int recordSpyMission(Transaction& world, const PastSpyMission& past);

}  // namespace taldris::server
