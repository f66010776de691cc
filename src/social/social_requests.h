#pragma once

#include "core/reply_keys.h"
#include "core/request.h"

namespace taldris {

// The values of `powerSelection`.
enum class Ranking { Total = 1, Military = 2, Economic = 3 };

// The values of `rankAndPowerScreen`: the list that the rankings menu goes back to.
enum class RankingList { None = 0, Power = 1, HallOfFame = 2 };

// The first in the world enters the Hall of Fame after this long at the top.
inline constexpr int secondsAtTheTop = 604'800;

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
