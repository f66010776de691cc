#include <gmock/gmock.h>

#include "server/practice_server.h"
#include "server/world.h"
#include "support/loopback_socket.h"
#include "support/scripted_services.h"

namespace taldris::server {
namespace {

using test::LoopbackSocket;

struct PracticeServerLimits : testing::Test {
    test::ScriptedClock clock;
    const Settings settings = Settings::load(test::BuiltAssets{});
    World world{settings, clock, 1};
};

int portOf(const PracticeServer& server) {
    return std::stoi(server.address().substr(server.address().rfind(':') + 1));
}

std::string post(std::string_view action, std::string_view form, std::string_view moreHead = "") {
    return fmt::format(
        "POST /tq/mob_game_{}.php HTTP/1.1\r\nHost: 127.0.0.1\r\n{}"
        "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: {}\r\n\r\n{}",
        action, moreHead, form.size(), form);
}

std::string versionCheck() {
    return post("user_version_code_check", "gameVersionNum=1.9.0");
}

// The refusal comes before the request has all been sent. Were it closed unread, the client would see a reset.
TEST_F(PracticeServerLimits, AnOversizedRequestIsRefusedEveryTimeWhileTheClientStillSends) {
    const PracticeServer server(world);
    const std::string hugeForm = "filler=" + std::string(2'000'000, 'a');
    const std::string hugeHead = "X-Filler: " + std::string(20'000, 'a') + "\r\n";
    const struct {
        std::string request;
        std::string_view status;
    } cases[] = {
        {post("user_version_code_check", hugeForm), "HTTP/1.1 413"},
        {post("user_version_code_check", "gameVersionNum=1.9.0", hugeHead), "HTTP/1.1 431"},
    };
    constexpr int rounds = 5;
    for (const auto& test : cases) {
        for (int round = 0; round < rounds; ++round) {
            LoopbackSocket client(portOf(server));
            EXPECT_TRUE(client.send(test.request)) << test.status << ", round " << round;
            EXPECT_THAT(client.replyToEnd(), testing::StartsWith(test.status)) << "round " << round;
        }
    }
}

// Every connection comes from this machine, so none can be told from another by its address: when they are all taken,
// the one that has been silent longest makes room, and a holder that opens them again shuts nobody out.
TEST_F(PracticeServerLimits, SlowConnectionsThatFillEverySlotMakeRoomForANewOne) {
    const PracticeServer server(world);
    const int port = portOf(server);
    constexpr int heldOpen = 130;
    const auto openSlow = [port] {
        auto slow = std::make_unique<LoopbackSocket>(port);
        slow->send("POST /tq/mob_game_user_load_data.php HTTP/1.1\r\nHost: x\r\n");
        return slow;
    };
    std::vector<std::unique_ptr<LoopbackSocket>> slow;
    for (int count = 0; count < heldOpen; ++count) slow.push_back(openSlow());

    constexpr int rounds = 3;
    for (int round = 0; round < rounds; ++round) {
        LoopbackSocket normal(port);
        ASSERT_TRUE(normal.send(versionCheck()));
        EXPECT_THAT(normal.replyToEnd(), testing::HasSubstr("\"success\":1")) << "round " << round;
        for (auto& one : slow) {
            if (one->isClosedByServer()) one = openSlow();
        }
    }
}

}  // namespace
}  // namespace taldris::server
