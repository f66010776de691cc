#pragma once

#include "core/reply_keys.h"
#include "core/request.h"

namespace taldris {

// The season and reward values that come with a page of a ranking.
ReplyKeys seasonKeys();
// The flags of the achievements load.
ReplyKeys achievementKeys();

// Launches `UpdateAchievementsData` for `achievementID`, and on success pays that achievement's reward, once.
void launchAchievementClaim(Vek_Handler& game);

}  // namespace taldris

namespace taldris::requests {

// Page `cPage` of the ranking `powerSelection`, and of the Hall of Fame.
extern const Request PowerGetData;
extern const Request PowerGetHallOfFameData;

extern const Request GetAchievementsData;
// Start it with `launchAchievementClaim`.
extern const Request UpdateAchievementsData;

// Invites `selectedPlayerID`.
extern const Request SendFriendsInvite;
extern const Request FriendsGetApprovedList;
extern const Request FriendsGetRequestsList;
// Ends the friendship `idPartner`.
extern const Request FriendsCancel;
extern const Request FriendsSendAllGifts;
// Answers the request `idOffer` with `sendOfferRespond`.
extern const Request FriendsSendRequestAnswer;

}  // namespace taldris::requests
