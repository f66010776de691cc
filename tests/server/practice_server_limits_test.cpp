/*
 * Puts a real PracticeServer under strain over loopback sockets: requests that are too large,
 * connections that never finish and password checks that take long. Each test starts its own
 * server on the fixture's world and writes raw HTTP, because an ordinary client would not send
 * such requests. What is checked is that other clients still get their replies meanwhile.
 * GatedHash replaces the slow password hash in the last test, so that the test and not the
 * processor decides how long a hash takes.
 */
#include <gmock/gmock.h>

#include <condition_variable>
#include <mutex>

#include "server/practice_server.h"
#include "server/transaction.h"
#include "server/world.h"
#include "support/loopback_socket.h"
#include "support/scripted_services.h"

namespace taldris::server {
namespace {

using test::LoopbackSocket;

struct PracticeServerLimits : testing::Test {
    // The order of the members matters: the world is built from the settings and the clock, so
    // both must exist before it.
    test::ScriptedClock clock;
    const Settings settings = Settings::load(test::BuiltAssets{});
    World world{settings, clock, 1};
};

// Takes what follows the last colon, so "host:8080" gives 8080. The port is read from the running
// server because it is not fixed beforehand.
int portOf(const PracticeServer& server) {
    return std::stoi(server.address().substr(server.address().rfind(':') + 1));
}

// Whatever is passed as moreHead must be whole header lines, each with its own line end, as it is
// placed between two others.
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
        // Whether a reset would overtake the reply depends on timing, so a single round would
        // prove little.
        for (int round = 0; round < rounds; ++round) {
            LoopbackSocket client(portOf(server));
            // The whole request must go out, which it can only do if the server goes on reading
            // after it has decided to refuse.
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
    // Has to be more than the server has slots for, or the new connection would find a free one
    // and prove nothing.
    constexpr int heldOpen = 130;
    const auto openSlow = [port] {
        auto slow = std::make_unique<LoopbackSocket>(port);
        // The blank line that ends the head is never sent, so the server keeps waiting for the
        // rest.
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
            // Opens again whatever was shut to make room, so the next round meets a full server
            // too.
            if (one->isClosedByServer()) one = openSlow();
        }
    }
}

// A stand-in for the slow hash, which holds every caller until it is opened.
class GatedHash {
public:
    // Counts the caller before it waits, and waiting releases the mutex, so further callers can
    // enter and be counted. The result is the salt, a colon and the secret, a form that the test
    // can write down by hand.
    std::string operator()(std::string_view salt, std::string_view secret) {
        std::unique_lock lock(mutex_);
        ++callers_;
        changed_.notify_all();
        changed_.wait(lock, [this] { return isOpen_; });
        return fmt::format("{}:{}", salt, secret);
    }
    // The condition is also checked before the first wait, so callers who came earlier count. It
    // has no time limit and blocks until enough have come.
    void waitForCallers(int count) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return callers_ >= count; });
    }
    int callers() {
        const std::scoped_lock lock(mutex_);
        return callers_;
    }
    // Opens for good: those waiting go on, and later callers pass straight through. All are woken,
    // since callers of the hash and of waitForCallers share one condition.
    void open() {
        const std::scoped_lock lock(mutex_);
        isOpen_ = true;
        changed_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    // Guarded by the mutex like isOpen_. It only grows, so it gives all calls so far and not those
    // still waiting.
    int callers_ = 0;
    bool isOpen_ = false;
};

TEST_F(PracticeServerLimits, ACheapRequestIsAnsweredWhilePasswordChecksWaitForTheirHashes) {
    GatedHash gate;
    world.transact([](Transaction& world) {
        const int player = world.openAccount("linked");
        // The stored hash has the form that GatedHash returns: "right" would match, while the
        // "wrong-password" sent below gives another text.
        world.sql.run("INSERT INTO logins (uID, email, passwordHash) VALUES (?, 'leader@example.com', 'salt:right')",
                      player);
    });
    // The gate is captured by reference and so is declared before the server. The server is held
    // by pointer so that the test can end it before the last check.
    auto server = std::make_unique<PracticeServer>(world, PracticeServer::anyFreePort, PracticeServer::requestDeadline,
                                                   [&gate](auto salt, auto secret) { return gate(salt, secret); });
    const int port = portOf(*server);
    const std::string check =
        post("account_load_mob", fmt::format("deviceUniqueID=guesser&cSecretKey={}&email=leader"
                                             "%40example.com&password=wrong-password",
                                             MCrypt(settings.secretKey, settings.IV).sealClientKey(settings.baKey)));
    constexpr int checks = 8;
    std::vector<std::unique_ptr<LoopbackSocket>> guessers;
    for (int count = 0; count < checks; ++count) {
        guessers.push_back(std::make_unique<LoopbackSocket>(port));
        guessers.back()->send(check);
    }
    // One caller is enough to know that a hash is being held. Waiting for all eight would demand
    // that they run at once, which this test does not require.
    gate.waitForCallers(1);

    // Generous: held up behind a hash, it would wait until the gate opened, which it does only after.
    LoopbackSocket cheap(port, std::chrono::seconds(5));
    cheap.send(versionCheck());
    EXPECT_THAT(cheap.replyToEnd(), testing::HasSubstr("\"success\":1"));

    gate.open();
    // A wrong password is still an ordinary reply with status 200; the refusal lies in its body.
    for (auto& guesser : guessers) EXPECT_THAT(guesser->replyToEnd(), testing::StartsWith("HTTP/1.1 200"));
    // Ends the server first, so that the number of hashes is read when no request is being handled
    // any more.
    server.reset();
    EXPECT_EQ(gate.callers(), checks);  // each guess still costs a whole hash
}

}  // namespace
}  // namespace taldris::server
