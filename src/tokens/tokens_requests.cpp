/*
 * Defines the requests that give tokens away and report a video reward, and decides when the
 * player's data may be loaded around them. A load waits until no request that touches the balance
 * is out, and its wish is kept in two flags meanwhile. The reply to a gift is only logged, while a
 * refused reward is subtracted from the stored balance.
 */
#include "tokens/tokens_requests.h"

#include "core/account_requests.h"
#include "core/constants.h"
#include "core/numbers.h"
#include "social/social_requests.h"

namespace taldris {
namespace {

constexpr int rewardRefusedCode = 2;

// By result code, from 1. These lines carry no request name.
constexpr std::array giftOutcomes{"Success", "Case have issues with tokens", "Case have issue with target country",
                                  "Case did not find player"};

void logGift(Vek_Handler& game, const Reply& reply) {
    // With success as 1, code 4 reads the last text, and 0 or 5 gets the general line.
    const bool isKnown = reply.code >= successCode && reply.code <= std::ssize(giftOutcomes);
    game.services().log.write(isKnown ? giftOutcomes[reply.code - successCode] : "Problem with data");
}

void takeBackRefusedReward(Vek_Handler& game, const Reply& reply) {
    if (reply.code == rewardRefusedCode) addToStoredBalance(game, -Constants::RewardVideoBonus);
}

}  // namespace

bool isServerBalanceChanging(const Vek_Handler& game) {
    using namespace requests;
    // A further request that moves tokens on the server belongs in this list, or a player load
    // could be launched while it is out.
    const std::array changes{&PostGameTokensUpdateData, &PostGameRewardAds, &PostSendTokensToFriend,
                             &UpdateAchievementsData};
    return std::ranges::any_of(changes, [&](const Request* request) { return game.isOut(*request); });
}

bool isBalanceUnsettled(const Vek_Handler& game) {
    return isServerBalanceChanging(game) || game.isOut(requests::PostGameLoadUserData);
}

void loadPlayerWhenSettled(Vek_Handler& game) {
    // Returns before the flags are touched, so the wish to load survives for a later call.
    if (isBalanceUnsettled(game)) return;
    // Each exchange clears its flag while reading it, so one wish launches at most one load. If
    // the first flag is not set, the second keeps its value.
    if (!std::exchange(game.signalsOf(ScreenId::showGamePackages).runConnectionToServer, false)) return;
    if (std::exchange(game.finishToRunServer, false)) game.launch(requests::PostGameLoadUserData);
}

void addToStoredBalance(Vek_Handler& game, int tokens) {
    // Fetches the stored figures first, so that the amount is added to them and not to an older
    // copy in `game`.
    game.getTokensInformation();
    addTo(game.tokensNum, tokens);
    game.updateTokensInformation();
}

namespace requests {

const Request PostSendTokensToFriend{
    .name = "PostSendTokensToFriend",
    .script = "send_tokens",
    .status = &GameState::PostSendTokensToFriendStatus,
    .envelope = Envelope::Device,
    .form = {{"selectedPlayerID", &GameState::selectedPlayerID}, {"selectedTokens", &GameState::selectedTokens}},
    .onReply = logGift,
    .failureLog = FailureLog::WithoutScriptName,
};

const Request PostGameRewardAds{
    .name = "PostGameRewardAds",
    .script = "reward_ads",
    .envelope = Envelope::Device,
    .onReply = takeBackRefusedReward,
    .outcomes = {{successCode, "Got reward"}, {rewardRefusedCode, "Remove reward"}},
    .failureLog = FailureLog::WithoutScriptName,
};

}  // namespace requests
}  // namespace taldris
