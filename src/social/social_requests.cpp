/*
 * Defines the requests of the social screens: the script each one calls, the status field it uses
 * and the log text for its reply codes. Form entries are pointers to GameState members, so callers
 * must write those fields before they launch a request. The lists are built by listRequest from a
 * record type, together with their screen and total; the others are plain Request values.
 * launchAchievementClaim wraps UpdateAchievementsData with the step that pays the reward.
 */
#include "social/social_requests.h"

#include <fmt/format.h>

#include "core/list_request.h"
#include "core/numbers.h"
#include "social/achievements.h"

namespace taldris {

// Serves as the header of the PowerGetData reply; the ranking screen takes timeEnterHallOfFame
// from these values for its countdown.
ReplyKeys seasonKeys() {
    return {TALDRIS_KEY(registerActive),   TALDRIS_KEY(timeEnterHallOfFame), TALDRIS_KEY(resetDate),
            TALDRIS_KEY(worldRewardsPool), TALDRIS_KEY(worldRewardsNow),     TALDRIS_KEY(worldRewardsGive),
            TALDRIS_KEY(worldSeason)};
}

ReplyKeys achievementKeys() {
    // As many flags are read as there are achievementInfos, so the achievements array must be at
    // least that long; with a shorter one, first() would be undefined behaviour. enterToHallOfFame
    // is not part of the numbered keys and is added by name.
    return joined({numberedKeys("achievement", std::span(achievements).first(achievementInfos.size())),
                   {TALDRIS_KEY(enterToHallOfFame)}});
}

// The callback keeps a reference to the game, which must therefore outlive the request.
void launchAchievementClaim(Vek_Handler& game) {
    // `achievementID` may have changed by the time of the reply.
    const AchievementInfo* achievement = findAchievement(game.achievementID);
    game.launch(requests::UpdateAchievementsData, [&game, achievement](bool accepted) {
        if (!accepted) return;
        // An unknown achievement pays nothing. The flag must still be 0, so a second success for
        // the same achievement adds nothing: with 50 tokens and a reward of 10, the first reply
        // gives 60 and the second leaves 60.
        if (achievement && game.*achievement->claimed == 0) {
            game.*achievement->claimed = 1;
            addTo(game.tokensNum, achievement->reward);
        }
        // Runs after every accepted reply, even when nothing was paid.
        game.updateTokensInformation();
    });
}

}  // namespace taldris

namespace taldris::requests {
namespace {

// Neither ranking has a line of its own for an empty list, nor the usual one for success.
std::vector<Outcome> rankingOutcomes() {
    return {{successCode, ""},
            {2, "Case did not find the uID"},
            {3, "Case security code not good"},
            {anyOtherCode, "Problem with data"}};
}

// Takes its lines from the game's own fields and not from the reply, so the log shows what the
// game holds.
void logHallOfFame(Vek_Handler& game, const Reply& /*reply*/) {
    const auto log = [&](const std::string& line) {
        game.services().log.write("PowerGetHallOfFameDataRequest - " + line);
    };
    log("Success");
    log(fmt::format("totalPlayers: {}, howManyShowingNow: {}", game.totalPlayers, game.howManyShowingNow));
    // The totals are logged before this return, so an empty Hall of Fame still leaves a trace.
    if (game.totalPlayers < 1) return;
    for (std::size_t position = 0; position < game.uIDZX.size(); ++position) {
        // Zero marks a slot without a player. With 0, 12 and 7 in uIDZX, position 0 is skipped and
        // positions 1 and 2 are logged.
        if (game.uIDZX[position] != 0) log(fmt::format("after x: {}, uIDZX: {}", position, game.uIDZX[position]));
    }
}

}  // namespace

// Two fields choose the page, powerSelection and cPage; both must be set first, as the rankings
// menu does.
const Request PowerGetData = listRequest<TblRanksAndPower>(
    {.screen = ScreenId::showGameRanksAndPower,
     .total = &GameState::totalPlayers,
     .totalKey = "totalPlayers",
     .header = seasonKeys()},
    {.name = "PowerGetData",
     .script = "power_get_data",
     .status = &GameState::PowerGetDataStatus,
     .form = {{"powerSelection", &GameState::powerSelection}, {"cPage", &GameState::cPage}},
     .outcomes = rankingOutcomes()});

// Has no season header, unlike PowerGetData, and adds logHallOfFame as its read step.
const Request PowerGetHallOfFameData = listRequest<TblHallOfFame>(
    {.screen = ScreenId::showGameHallOfFame, .total = &GameState::totalPlayers, .totalKey = "totalPlayers"},
    {.name = "PowerGetHallOfFameData",
     .script = "power_hall_of_fame_get_data",
     .status = &GameState::PowerGetHallOfFameDataStatus,
     .form = {{"cPage", &GameState::cPage}},
     .read = logHallOfFame,
     .outcomes = rankingOutcomes()});

const Request GetAchievementsData{
    .name = "GetAchievements",
    .script = "achievements_get",
    .status = &GameState::GetAchievementsDataStatus,
    .read = payloadInto(achievementKeys()),
    .outcomes = {{successCode, "Success"}, {anyOtherCode, "Problem with data"}},
};

const Request UpdateAchievementsData{
    .name = "UpdateAchievements",
    .script = "achievements_update",
    .status = &GameState::UpdateAchievementsDataStatus,
    .form = {{"achievementID", &GameState::achievementID}},
    .outcomes = {{successCode, "Success"},
                 {2, "player lost in the game"},
                 {3, "player is locked"},
                 {4, "security code not good"},
                 {anyOtherCode, "Problem with data"}},
};

// Codes 2 to 4 match the reactions listed in inviteFriend, so a change to a code has to be made in
// both places.
const Request SendFriendsInvite{
    .name = "SendFriendsInvite",
    .script = "friends_send_invite",
    .status = &GameState::SendFriendsInviteStatus,
    .form = {{"checkPlayerID", &GameState::selectedPlayerID}},
    .outcomes = {{successCode, "Success"},
                 {2, "Case invite friends sent before"},
                 {3, "Case did not find player"},
                 {4, "Case security code not good"},
                 {anyOtherCode, "Problem with data"}},
};

const Request FriendsGetApprovedList = listRequest<TblFriendsApproved>(
    {.screen = ScreenId::showGameFriendsApprovedList, .total = &GameState::totalApprovedFriends, .paged = false},
    {.name = "FriendsGetApproved",
     .script = "friends_approved_get",
     .status = &GameState::FriendsGetApprovedStatus,
     .outcomes = listOutcomes("Case did not find approved gift partners")});

const Request FriendsGetRequestsList = listRequest<TblFriendsRequests>(
    {.screen = ScreenId::showGameFriendsRequestsList, .total = &GameState::totalRequestsFriends, .paged = false},
    {.name = "FriendsGetRequests",
     .script = "friends_requests_get",
     .status = &GameState::FriendsGetRequestsListStatus,
     .form = {{"offerSelectedType", &GameState::offerSelectedType}, {"cPage", &GameState::cPage}},
     .outcomes = listOutcomes("Case did not find requests")});

const Request FriendsCancel{
    .name = "FriendsCancel",
    .script = "friends_cancel",
    .status = &GameState::FriendsCancelStatus,
    .form = {{"idPartner", &GameState::idPartner}},
    .outcomes = {{successCode, "Success"},
                 {2, "Did not find friendship"},
                 {3, "Case did not find the playerID"},
                 {4, "Need to wait 7 days"},
                 {5, "Case security code not good"},
                 {anyOtherCode, "Problem with data"}},
};

// Sends no form fields, as the gifts go to all friends and there is nothing to choose.
const Request FriendsSendAllGifts{
    .name = "FriendsSendAllGifts",
    .script = "friends_send_all_gifts",
    .status = &GameState::FriendsSendAllGiftsStatus,
    .outcomes = {{successCode, "Success"},
                 {2, "Case did not find the playerID"},
                 {3, "Case do not have friends"},
                 {4, "Problem with data A"},
                 {5, "Case security code not good"},
                 {anyOtherCode, "Problem with data B"}},
};

// The popup that sends this sets sendOfferRespond but not idOffer, so idOffer must already name
// the request when the popup opens.
const Request FriendsSendRequestAnswer{
    .name = "FriendsSendAnswer",
    .script = "friends_send_request_respond",
    .status = &GameState::FriendsSendRequestAnswerStatus,
    .form = {{"idRequest", &GameState::idOffer}, {"requestAnswer", &GameState::sendOfferRespond}},
    .outcomes = {{successCode, "Success"},
                 {2, "Case did not get the data"},
                 {3, "Case did not find the playerID"},
                 {4, "Have more then 7 friends"},
                 {5, "Case security code not good"},
                 {anyOtherCode, "Problem with data B"}},
};

}  // namespace taldris::requests
