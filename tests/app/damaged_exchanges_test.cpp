/*
 * Sends every request of the shared table through the game and the practice world, with the damage
 * on one side at a time. The client tests damage the reply and check that a refused one leaves the
 * game, its save data and its files as they were. The server test damages the posted form and
 * looks for changed tables. The last test lets a random player go on while numbers in the replies
 * turn extreme. The variants of a request start from one saved copy, which is restored between
 * them.
 */
#include <gmock/gmock.h>

#include <set>

#include "core/save_format.h"
#include "damage.h"
#include "every_request.h"
#include "server/areas.h"
#include "support/random_player.h"

namespace taldris::test {
namespace {

using server::Json;
using testing::IsEmpty;

// Sitting brings the game, the device and the practice world, with an account already joined and
// its country loaded.
struct DamagedExchanges : testing::Test, Sitting {
    // What the client would post now. The post itself is lost.
    Form formOf(const Request& request) {
        // The form is built from the game's present choices, so any preparing steps must have run
        // before.
        const Post post = launch(request);
        post.fail();
        play.runFrames(1);
        // The failure was made on purpose. Its flag is cleared so that it is not taken for the
        // outcome of the next exchange.
        game.serverCallErrorCheck = false;
        return post.form;
    }

    std::string answerTo(const Request& request, const Form& form) {
        // A script that the world does not handle gives an empty object, which codeIn reads as 0.
        return practice.world.handle(request.script, form).value_or("{}");
    }

    static int codeIn(const std::string& body) { return Json::parse(body).value("success", 0); }

    // Whether the client takes a reply. One that it refuses must leave nothing but the report of the failure.
    bool accepts(const Request& request, const std::string& body) {
        const Post post = launch(request);
        // The copy is taken after the launch, so that what launching itself changes in the game
        // does not count as a change made by the reply.
        DeviceCopy before(play);
        post.answer(body);
        play.runFrames(1);
        if (!game.serverCallErrorCheck) return true;

        // These three fields are the report that a refusal may leave. They are carried over into
        // the copy, and after that the whole states must be equal.
        before.state.serverCallErrorCheck = true;
        before.state.errorMessage = game.errorMessage;
        before.state.connectionFailureCause = game.connectionFailureCause;
        EXPECT_TRUE(before.state == game);
        EXPECT_EQ(serialiseSaveData(game.saveManager.data()), serialiseSaveData(before.saveData));
        EXPECT_EQ(play.device.files.contents, before.files);
        return false;
    }

    // Shows a screen, and then whatever its first row opens.
    void lookAt(ScreenId screen) {
        // What the screen asks for by itself fails at once, so only the damaged reply feeds it.
        // The usual responder must be put back at the end, or later requests would fail too.
        const auto world = std::exchange(play.device.http.responder, [](const Post& post) { post.fail(); });
        play.show(screen);
        // Where there is no such row, or it is no button, the cast gives null and nothing is
        // clicked.
        if (auto* first = dynamic_cast<Button*>(play.scene.findNode("rows/0/action"))) first->click();
        play.runFrames();
        EXPECT_EQ(play.scene.shownViews().size(), 1U) << play.screen();
        play.hideAll();
        play.device.http.responder = world;
    }

    void expectNoSecretInTheLogOrAFile() {
        const auto holdsASecret =
            testing::AnyOf(testing::HasSubstr(password), testing::HasSubstr(game.settings.baKey),
                           testing::HasSubstr(game.settings.secretKey), testing::HasSubstr(game.settings.IV),
                           testing::HasSubstr(game.cipher.sealClientKey(game.settings.baKey)),
                           testing::HasSubstr(game.deviceUniqueID));
        // Saving first brings the file up to date with the game, so that the check below sees what
        // would be stored now.
        game.saveManager.Save();
        // The lines are taken out of the log, so each call judges only what was logged since the
        // last one.
        EXPECT_THAT(std::exchange(play.device.log.lines, {}), testing::Each(testing::Not(holdsASecret)));
        EXPECT_THAT(play.device.files.contents, testing::Each(testing::Pair(testing::_, testing::Not(holdsASecret))));
    }
};

TEST(EveryRequest, HasItsScriptInThePracticeWorldAndNoScriptIsLeftOver) {
    std::set<std::string_view> requested;
    std::set<std::string_view> answered;
    for (const RequestCase& row : everyRequest()) requested.insert(row.request.script);
    for (const server::Area& area : server::allAreas()) {
        for (const server::Script& script : area.scripts) answered.insert(script.action);
    }
    // The sets hold a script once, however many rows use it. The count catches a script that
    // vanishes from both sides, which the comparison below would let pass.
    EXPECT_EQ(requested.size(), 96U);
    EXPECT_EQ(requested, answered);
}

TEST_F(DamagedExchanges, ARefusedReplyChangesNothingAndAnAcceptedOneCanBeShown) {
    forEveryRequest([&](const RequestCase& row) {
        const Request& request = row.request;
        // The world handles the sound form once, and its answer is what all the damage below is
        // done to.
        const std::string sound = answerTo(request, formOf(request));
        // Only a success carries what there is to damage.
        ASSERT_TRUE(request.read ? codeIn(sound) == successCode : codeIn(sound) >= successCode) << sound;
        // A failed ASSERT leaves only this lambda. forEveryRequest then restores everything and
        // goes on with the next request.
        ASSERT_TRUE(accepts(request, sound)) << game.errorMessage;
        if (request.status) game.*request.status = 0;
        // Every damaged reply starts from here, with the sound reply taken in and the status back
        // at zero.
        const DeviceCopy start(play);

        for (const auto& [how, body] : unreadableBodies(sound)) {
            SCOPED_TRACE(how);
            start.restore(play);
            EXPECT_FALSE(accepts(request, body));
        }
        for (const auto& [how, body] : oddBodies(sound, game.cipher)) {
            SCOPED_TRACE(how);
            start.restore(play);
            // A refused reply has been checked inside accepts, so only an accepted one is worth
            // showing.
            if (accepts(request, body) && row.shownOn) lookAt(*row.shownOn);
        }
        expectNoSecretInTheLogOrAFile();
    });
}

TEST_F(DamagedExchanges, TheWorldAnswersAnyFormAndARefusalChangesNothing) {
    // These two answer with a code of their own after doing their work.
    const std::set<std::string_view> workBeforeRefusing{"user_register", "account_forgot_two_mob"};
    // These post fields for which the practice world has no use.
    const std::set<std::string_view> needNoFields{"user_load_data",           "country_get_data",
                                                  "alliance_leave",           "friends_requests_get",
                                                  "war_get_random_countries", "spy_get_random_countries"};

    forEveryRequest([&](const RequestCase& row) {
        const Request& request = row.request;
        const Form sound = formOf(request);
        const WorldCopy before(practice.world);

        if (!request.form.empty() && !needNoFields.contains(request.script)) {
            // The request's own fields stand at the end of the form, after those that every post
            // carries. With 8 fields of which 3 are its own, the first 5 remain.
            const Form bare(sound.begin(), sound.end() - std::ssize(request.form));
            EXPECT_GT(codeIn(answerTo(request, bare)), successCode);
            EXPECT_THAT(before.changedTables(), IsEmpty());
        }
        for (const auto& [how, form] : oddForms(sound, game.cipher)) {
            SCOPED_TRACE(how);
            const std::string body = answerTo(request, form);
            EXPECT_GE(codeIn(body), successCode);
            const std::vector<std::string> changed = before.changedTables();
            // With no table changed there is nothing to judge or to put back.
            if (changed.empty()) continue;
            EXPECT_TRUE(codeIn(body) == successCode || workBeforeRefusing.contains(request.script))
                << body << testing::PrintToString(changed);
            // The next odd form must meet the same world, or its changes would be mixed with those
            // of this one.
            before.restore();
        }
    });
}

// Odd figures that a screen merely shows above go on into trades, battles and missions here.
TEST_F(DamagedExchanges, PlayGoesOnAmongExtremeFiguresAndOnAFullDisk) {
    // One seed drives both the damage and the moves, and TALDRIS_SEED selects another run.
    const int seed = fromEnvironment("TALDRIS_SEED", 1);
    SeededRandom random(seed);
    RandomPlayer player(play.scene, seed, [&](std::int64_t seconds) { play.device.clock.now += seconds; });
    play.device.http.responder = [&](const Post& post) {
        const std::string_view action = server::actionOf(post.url);
        const std::string body = practice.world.handle(action, post.form).value_or("{}");
        // With another account number or status there would be no game to play.
        post.answer(action == "user_load_data" ? body : withExtremeNumbers(body, random));
    };
    play.device.files.diskFull = true;
    play.show(ScreenId::showGameMainScreen);

    for (int move = fromEnvironment("TALDRIS_MOVES", 2000); move > 0; --move) {
        const std::string made = player.move();
        play.runFrames(4, 0.1F);
        ASSERT_EQ(play.scene.shownViews().size(), 1U) << made << " led to " << play.screen();
        // The posts are dropped after each move, so that they do not pile up over the 2000 moves
        // of a usual run.
        play.device.http.posts.clear();
    }
    // The check saves the game, and needs room on the disk for that file to be written.
    play.device.files.diskFull = false;
    expectNoSecretInTheLogOrAFile();
}

}  // namespace
}  // namespace taldris::test
