// Gifts of tokens and the rewards for videos. What tokens buy is in tokens_sync.cpp.

#include "core/constants.h"
#include "core/numbers.h"
#include "server/areas.h"
#include "server/countries.h"

namespace taldris::server {
namespace {

// One row for each paid video. The daily count and the cooldown are both read from here, and the
// rows belong to the account, so they outlive a country.
constexpr auto schema = R"(
    CREATE TABLE video_rewards (
        playerID INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
        paidAt INTEGER NOT NULL);)";

constexpr int secondsPerDay = 24 * 60 * 60;

// Denied is used only where `tokensArea` registers the script; `sendTokens` itself refuses with
// the other three.
enum class Gift { NotEnoughTokens = 2, BadReceiver = 3, NoSuchPlayer = 4, Denied = 5 };
enum class Video { Refused = 2 };

Answer sendTokens(Call& call) {
    const int receiverId = call.integer("selectedPlayerID");
    const int amount = call.integer("selectedTokens");
    GameState& giver = call.ownAccount();
    // With 50 tokens and 20 left to give, 1 to 20 pass. A negative amount would otherwise raise
    // the giver's own balance.
    require(amount >= 1 && amount <= std::min(giver.tokensNum, giver.tokensCanSendToFriends), Gift::NotEnoughTokens);
    GameState* receiver = call.findAccount(receiverId);
    require(receiver != nullptr, Gift::NoSuchPlayer);
    const GameState* country = call.findCountry(receiverId);
    // An account may exist without a country, so this is checked apart from the account.
    require(receiverId != call.playerId && country && !isFinished(*country), Gift::BadReceiver);

    giver.tokensNum -= amount;
    giver.tokensCanSendToFriends -= amount;
    addTo(receiver->tokensNum, amount);
    return {};
}

struct VideoRecord {
    int paidToday;      // days begin at midnight, UTC
    int cooldownStart;  // 0 when none runs
};

VideoRecord videosOf(Transaction& world, int playerId) {
    // Subtracting the remainder gives the last midnight: 200000 - 27200 = 172800, the start of the
    // third day.
    return {world.sql.value("SELECT COUNT(*) FROM video_rewards WHERE playerID = ? AND paidAt >= ?", playerId,
                            world.now - world.now % secondsPerDay),
            saturate(world.sql.value<std::int64_t>("SELECT paidAt FROM video_rewards WHERE playerID = ? AND paidAt > ?",
                                                   playerId, world.now - Constants::CooldownRewardAds))};
}

Answer rewardVideo(Call& call) {
    const VideoRecord videos = videosOf(call, call.playerId);
    require(videos.paidToday < Constants::RewardVideoBonusAllowedPerDay && videos.cooldownStart == 0, Video::Refused);
    // Clears old rows of all players. Today's always stay, but a cooldown longer than a day would
    // lose its row here and end early.
    call.sql.run("DELETE FROM video_rewards WHERE paidAt < ?", call.now - secondsPerDay);
    call.sql.run("INSERT INTO video_rewards VALUES (?, ?)", call.playerId, call.now);
    addTo(call.ownAccount().tokensNum, Constants::RewardVideoBonus);
    return {};
}

// Uses the same record as `rewardVideo`, so what the account shows agrees with what is refused.
void describeVideos(Transaction& world, GameState& account) {
    const VideoRecord videos = videosOf(world, account.uID);
    account.totalVideoRewards = videos.paidToday;
    account.totalVideoCool = videos.cooldownStart;
}

}  // namespace

Area tokensArea() {
    return {.schema = schema,
            .scripts = {{"send_tokens", sendTokens, {Gift::Denied, Gift::Denied}, Caller::Account},
                        {"reward_ads", rewardVideo, {Video::Refused, Video::Refused}, Caller::Account}},
            .describeAccount = describeVideos};
}

}  // namespace taldris::server
