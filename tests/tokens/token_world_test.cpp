/*
 * Plays token traffic against a practice server world and compares the books on both sides. The
 * TokenWorld tests send single requests and check their reply codes. The last test puts a lossy
 * network between an impatient player and the world, lets every open message finish, and then adds
 * up what was earned, given and spent. A second game started from the device's files must show the
 * balance that the server holds.
 */
#include <gmock/gmock.h>

#include <list>

#include "support/practice_world.h"
#include "support/test_game.h"

namespace taldris::test {
namespace {

constexpr int receiver = 7;

struct TokenWorld : testing::Test {
    ScriptedServices services;
    // The order of these members matters: the world is built on the services, and the player joins
    // that world.
    PracticeWorld practice{services};
    const int player = practice.join();

    int give(int tokens, int to) {
        return practice.codeOf("send_tokens",
                               {{"selectedPlayerID", std::to_string(to)}, {"selectedTokens", std::to_string(tokens)}});
    }
};

TEST_F(TokenWorld, AGiftMovesTokensWithinTheAllowance) {
    const int before = practice.account(receiver).tokensNum;
    // The braces run the calls from left to right, and the last one depends on it: 600 is
    // accepted, so 401 more would make 1001 and pass the allowance of 1000.
    EXPECT_THAT((std::array{give(-5, receiver), give(1001, receiver), give(1, player), give(1, 999),
                            give(600, receiver), give(401, receiver)}),
                testing::ElementsAre(2, 2, 3, 4, 1, 2));
    EXPECT_EQ(practice.account(player).tokensNum, 9400);
    EXPECT_EQ(practice.account(receiver).tokensNum, before + 600);
}

TEST_F(TokenWorld, OnlyAPlayerWithACountryMayTakeALoan) {
    EXPECT_EQ(practice.payloadOf("user_load_data").at("reasonCheck"), 0);
    EXPECT_EQ(practice.payloadOf("user_load_data", {}, "other-device").at("reasonCheck"), 3);
}

TEST_F(TokenWorld, FiveVideosADayPayTwentyMinutesApart) {
    constexpr int day = 86'400;
    // Moves to the start of the next day, so that five videos 1200 seconds apart, 6000 seconds in
    // all, stay within a single day.
    services.clock.now += day - services.clock.now % day;
    for (int video = 1; video <= 5; ++video) {
        EXPECT_EQ(practice.codeOf("reward_ads"), 1);
        EXPECT_EQ(practice.payloadOf("user_load_data").at("totalVideoCool"), services.clock.now);
        services.clock.now += 1199;
        EXPECT_EQ(practice.codeOf("reward_ads"), 2);
        services.clock.now += 1;
    }
    // The twenty minutes are over here, so this refusal comes from the daily limit. Five videos at
    // 20 tokens make the 100 above the starting 10,000.
    EXPECT_EQ(practice.codeOf("reward_ads"), 2);
    EXPECT_EQ(practice.account(player).tokensNum, 10'100);
    services.clock.now += day;
    EXPECT_EQ(practice.codeOf("reward_ads"), 1);
}

// Carries requests and replies late and in any order, and loses some of each.
class UnreliableNetwork {
public:
    UnreliableNetwork(ScriptedHttp& http, server::World& world, RandomSource& random) : world_(world), random_(random) {
        // The responder keeps a pointer to this object and only queues the post, so nothing is
        // answered until moveOne() picks it.
        http.responder = [this](const Post& post) { underWay_.push_back({post, {}}); };
    }

    bool isIdle() const { return underWay_.empty(); }

    void moveOne() {
        if (isIdle()) return;
        const auto message = std::next(underWay_.begin(), random_.between(0, std::ssize(underWay_) - 1));
        // One pick in ten is lost. Without a reply yet, the world never saw the request; with one,
        // the world has acted and the player is not told. To the player both look like the same
        // failure.
        if (random_.between(1, 10) == 1) {
            message->post.fail();
        } else if (message->reply) {
            message->post.answer(*message->reply);
        } else {
            // The request has reached the world, but its reply stays in the list and needs another
            // pick to arrive.
            message->reply = world_.handle(server::actionOf(message->post.url), message->post.form).value();
            return;
        }
        underWay_.erase(message);
    }

private:
    struct Exchange {
        Post post;
        std::optional<std::string> reply;
    };

    server::World& world_;
    RandomSource& random_;
    // Answering or failing a post may make the game post again, which appends here while moveOne()
    // still holds its iterator. A list keeps that iterator valid.
    std::list<Exchange> underWay_;
};

// A player who spends, earns and gives tokens without waiting for any reply.
struct ImpatientPlayer : TestGame {
    void act(RandomSource& random) {
        if (isOn(ScreenId::showGamePackages)) {
            // A path that is named twice is twice as likely to be picked.
            pressOneOf(random, {"rows/25/buy", "rows/8/buy", "rows/2/buy", "showFreeTokens", "showFreeTokens", "reload",
                                "cornerButton"});
        } else if (isOn(ScreenId::menuFreeTokens)) {
            device.adverts.raise(AdvertKind::RewardedVideo, AdvertEvent::Loaded);
            pressOneOf(random, {"options/1/choose", "options/2/choose", "options/7/choose", "options/777/choose",
                                "options/888/choose"});
            finishVideo();
        } else if (isOn(ScreenId::showAchievementsScreen)) {
            pressOneOf(random, {"rows/1/claim", "cornerButton"});
        } else if (isOn(ScreenId::showGameTokensSend)) {
            game.selectedPlayerID = receiver;
            game.selectedTokens = 33;
            pressOneOf(random, {"sendButton", "sendButton", "links/backToPackages/choose"});
        } else {
            // Any other screen, such as a message, is left for the options, so the player never
            // gets stuck.
            game.showRewardCoolDown = false;
            show(ScreenId::showGamePackages);
        }
    }

    void pressOneOf(RandomSource& random, const std::vector<std::string>& paths) {
        const std::string& path = paths[static_cast<std::size_t>(random.between(0, std::ssize(paths) - 1))];
        if (isEnabled(path)) press(path);
    }

    void finishVideo() {
        // Resets the count of shown videos, so one showing is rewarded once, and a press that
        // showed none earns nothing.
        if (std::exchange(device.adverts.byKind[AdvertKind::RewardedVideo].shows, 0) == 0) return;
        device.adverts.raise(AdvertKind::RewardedVideo, AdvertEvent::RewardEarned);
        device.adverts.raise(AdvertKind::RewardedVideo, AdvertEvent::Closed);
    }
};

void expectBooksToBalance(PracticeWorld& practice, int player, const GameState& startingCountry) {
    const GameState account = practice.account(player);
    const int videos = practice.payloadOf("user_load_data").at("totalVideoRewards");
    const int claimed = practice.payloadOf("achievements_get").at("achievement1");
    // Two gifts of 33 would leave an allowance of 934, so given is 1000 - 934 = 66.
    const int earned = 100 * (account.facebookCheck + account.instagramCheck) + 20 * videos + 500 * claimed;
    const int given = 1000 - account.tokensCanSendToFriends;
    EXPECT_EQ(account.tokensNum, 10'000 + earned - given - account.tokensUsed);

    // Each loan adds 50 of land, which counts the loans apart from the token figures: 100 more
    // land means two loans, or 1000 tokens. The two options cost 500 each, whether they are on or
    // paused.
    const int loansPaid = (practice.country(player).LandX - startingCountry.LandX) / 50;
    EXPECT_EQ(account.tokensUsed, 500 * (loansPaid + (account.warOption1 != 0) + (account.spyOption1 != 0)));
    // Keeps the sums from passing on a sitting in which nothing was bought.
    EXPECT_GT(account.tokensUsed, 0);
}

// Gives the files that the sitting leaves on the device.
auto playOverUnreliableNetwork(server::World& world, std::uint64_t seed) {
    SeededRandom random(seed);
    ImpatientPlayer play;
    play.game.deviceUniqueID = play.device.device.id;
    // A returning player is not asked for a language, and keeps the stored token record.
    play.game.playerSettings().login = 5;
    play.game.LandX = 1500;  // enough for the first achievement
    play.game.playerSettings().gameParametersAdded = tokenTableIsCurrent;

    UnreliableNetwork network(play.device.http, world, random);
    for (int step = 0; step < 500; ++step) {
        // The player acts in about half of the steps while the network moves in each, so replies
        // land in the middle of other actions.
        if (random.between(0, 1) == 0) play.act(random);
        network.moveOne();
        play.runFrames(1);
    }
    while (!network.isIdle()) network.moveOne();
    return play.device.files.contents;
}

TEST(UnreliableReplies, NoTokenIsTakenOrGrantedTwiceAndARestartShowsTheServersBalance) {
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        ScriptedServices services;
        PracticeWorld practice(services);
        const int player = practice.join();
        const GameState startingCountry = practice.country(player);
        const auto files = playOverUnreliableNetwork(practice.world, seed);
        expectBooksToBalance(practice, player, startingCountry);

        TestGame restarted(TestGame::Start::Launch);
        restarted.device.files.contents = files;
        restarted.game.saveManager.Load();
        // The restarted game talks to the world directly, without the lossy network.
        restarted.device.http.responder = services.http.responder;
        restarted.runFrames(20);
        EXPECT_EQ(restarted.screen(), "showGameStartScreen");
        EXPECT_EQ(restarted.game.tokensNum, practice.account(player).tokensNum);
    }
}

}  // namespace
}  // namespace taldris::test
