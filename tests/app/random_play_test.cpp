/*
 * Plays the game with seeded random moves against a practice world whose replies arrive late or
 * fail. After every frame exactly one screen must be shown, and no screen may hold the player for
 * too many moves. What the run gathers on its way, the screens visited, the buttons without a name
 * and the device's log, is judged once the moves are over.
 */
#include <gmock/gmock.h>

#include <deque>
#include <set>

#include "support/practice_world.h"
#include "support/random_player.h"
#include "support/test_game.h"

namespace taldris::test {
namespace {

// So many moves on one screen mean that nothing leaves it.
constexpr int mostMovesOnOneScreen = 1500;

// Holds the practice world's replies back for a while, and loses a few.
class UnsteadyNetwork {
public:
    // Takes over the responder that is installed at this moment, so the practice world has to be
    // set up first. The new responder captures this object, which must therefore stay in place
    // while requests can still come.
    UnsteadyNetwork(ScriptedHttp& http, std::uint64_t seed) : http_(http), world_(http.responder), random_(seed) {
        http.responder = [this](const Post& post) { held_.push_back(post); };
    }

    void deliverSome() {
        // The list is emptied before the loop, so a post that is held again, or one that a reply
        // sets off, joins the next round and does not change the list being walked.
        for (const Post& post : std::exchange(held_, {})) {
            // About one post in twenty waits for another round, and about one in four hundred
            // fails.
            const auto fate = random_.between(1, 400);
            if (fate <= 20) {
                held_.push_back(post);
            } else if (fate == 21) {
                post.fail();
            } else {
                world_(post);
            }
        }
        http_.posts.clear();
    }

private:
    ScriptedHttp& http_;
    std::function<void(const Post&)> world_;
    SeededRandom random_;
    std::vector<Post> held_;
};

// The reader and other assistive tools call a button by its spoken label, or else by its caption.
void collectNamelessButtons(const Node& view, std::set<std::string>& paths) {
    view.forEachDescendant([&](const Node& node) {
        const auto* button = dynamic_cast<const Button*>(&node);
        if (button && button->isShown() && button->spoken().empty() && button->text().empty()) {
            paths.insert(button->path());
        }
    });
}

// TALDRIS_MOVES and TALDRIS_SEED make a longer or another run.
TEST(RandomPlay, AlwaysLeavesExactlyOneScreenThatCanBeLeft) {
    // One seed drives both the network and the player, so a failing run can be repeated by its
    // seed.
    const int seed = fromEnvironment("TALDRIS_SEED", 1);
    TestGame play(TestGame::Start::Launch);
    const PracticeWorld practice(play.device);
    UnsteadyNetwork network(play.device.http, seed);
    RandomPlayer player(play.scene, seed, [&](std::int64_t seconds) { play.device.clock.now += seconds; });
    play.runFrames();

    std::deque<std::string> lastMoves;
    std::set<std::string> visited;
    std::set<std::string> namelessButtons;
    int movesOnThisScreen = 0;
    for (int move = fromEnvironment("TALDRIS_MOVES", 4000); move > 0; --move) {
        const std::string before = play.screen();
        lastMoves.push_back(player.move());
        if (lastMoves.size() > 12) lastMoves.pop_front();
        for (int frame = 0; frame < 4; ++frame) {
            // Replies come before the frame, so that the check after it sees what they did to the
            // screen.
            network.deliverSome();
            play.runFrames(1, 0.1F);
            ASSERT_EQ(play.scene.shownViews().size(), 1U) << play.screen() << testing::PrintToString(lastMoves);
        }
        // Compares only the names before and after the four frames, so a move that leaves a screen
        // and comes back within them counts as staying.
        movesOnThisScreen = play.screen() == before ? movesOnThisScreen + 1 : 0;
        ASSERT_LT(movesOnThisScreen, mostMovesOnOneScreen) << before << " cannot be left";
        visited.insert(play.screen());
        // The check in the loop above has just proved that there is exactly one shown view, so
        // front() has something to return.
        collectNamelessButtons(*play.scene.shownViews().front(), namelessButtons);
        play.device.random.bounds.clear();
    }

    std::string unvisited;
    for (const std::string_view name : screenNames) {
        if (!visited.contains(std::string(name))) unvisited.append(" ").append(name);
    }
    // Unvisited screens are only printed, since a random run need not reach them all; the main
    // screen alone is required.
    std::cout << "Visited " << visited.size() << " screens; not:" << unvisited << '\n';
    EXPECT_TRUE(visited.contains("showGameMainScreen"));
    EXPECT_THAT(namelessButtons, testing::IsEmpty());

    // The keys are read after the run, so the log is searched for the values that the game holds
    // at its end.
    const auto leaksASecret =
        testing::AnyOf(testing::HasSubstr("secret-password"), testing::HasSubstr(play.game.settings.baKey),
                       testing::HasSubstr(play.game.settings.secretKey), testing::HasSubstr(play.game.cSecretKey));
    EXPECT_THAT(play.device.log.lines, testing::Each(testing::Not(leaksASecret)));
}

}  // namespace
}  // namespace taldris::test
