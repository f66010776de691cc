/*
 * Pins down the order in which a scene calls the hooks of its objects. Two probes, a and b, write
 * each hook into one list; a test switches them on and off, sometimes from within a hook, and
 * compares the list after each step. Create and enable come during the activation itself, while
 * start and update wait for a frame. The last test watches the same hooks while a Director
 * replaces one scene with another.
 */
#include "engine/director.h"
#include "engine/probe.h"

namespace taldris::test {
namespace {

using Lifecycle = SceneTest;

TEST_F(Lifecycle, CreateAndStartRunOnceAndRepeatedActivationDoesNothing) {
    a.setActive(false);
    a.setActive(true);
    a.setActive(true);
    EXPECT_EQ(happened(), (Events{"a.create", "a.enable"}));
    EXPECT_EQ(frame(), (Events{"a.start", "a.update"}));

    a.setActive(false);
    a.setActive(true);
    EXPECT_EQ(happened(), (Events{"a.disable", "a.enable"}));
    EXPECT_EQ(frame(), Events{"a.update"});

    scene.reset();
    EXPECT_EQ(happened(), (Events{"a.disable", "a.destroy"})) << "b was never created";
}

TEST_F(Lifecycle, AnUpdateThatOpensAnotherObjectRunsToItsEnd) {
    a.on["update"] = [&] {
        b.setActive(true);
        a.setActive(false);
        events.push_back("a.rest");
    };
    a.setActive(true);
    // b is created and enabled inside a's update, yet its start is left to the next frame. Hiding
    // a does not cut its running hook short.
    EXPECT_EQ(frame(), (Events{"a.start", "a.update", "b.create", "b.enable", "a.disable", "a.rest"}));
    EXPECT_EQ(frame(), (Events{"b.start", "b.update"}));
}

TEST_F(Lifecycle, AnObjectMayPassOnAndHideWhileItIsEnabled) {
    a.on["enable"] = [&] {
        b.setActive(true);
        a.setActive(false);
    };
    a.setActive(true);
    EXPECT_EQ(happened(), (Events{"a.create", "a.enable", "b.create", "b.enable", "a.disable"}));
    EXPECT_EQ(frame(), (Events{"b.start", "b.update"}));

    // Without this, a would hide again as soon as it is enabled and would not reach its start.
    a.on.clear();
    a.setActive(true);
    EXPECT_EQ(frame(), (Events{"a.start", "a.update", "b.update"})) << "its start is still owed";
}

TEST_F(Lifecycle, AnObjectThatHidesWhileItIsCreatedIsNotEnabled) {
    a.on["create"] = [&] { a.setActive(false); };
    a.setActive(true);
    EXPECT_FALSE(a.isActive());
    EXPECT_THAT(happened(), testing::Not(testing::Contains("a.enable")));
}

TEST_F(Lifecycle, AnObjectHiddenEarlierInTheFrameIsNotUpdated) {
    a.on["update"] = [&] { b.setActive(false); };
    a.setActive(true);
    b.setActive(true);
    // The starts come before the first update, so b still starts although a then hides it.
    EXPECT_EQ(frame(), (Events{"a.start", "b.start", "a.update", "b.disable"}));
}

TEST_F(Lifecycle, AKeyIsDownForOneFrameAndNeverReachesTheObjectThatItOpened) {
    int seenByA = 0;
    int seenByB = 0;
    a.on["update"] = [&] {
        EXPECT_FALSE(a.keyDown(KeyCode::F1));
        if (!a.keyDown(KeyCode::Escape)) return;
        ++seenByA;
        // On the first press b is new and has its start still ahead. On the second it started long
        // ago, so only the reopening itself can keep the key from it.
        b.setActive(false);
        b.setActive(true);
    };
    b.on["update"] = [&] { seenByB += b.keyDown(KeyCode::Escape); };
    a.setActive(true);

    for (int press = 1; press <= 2; ++press) {  // the second press reopens an object that was already shown
        scene->pressKey(KeyCode::Escape);
        frame();
        frame();
        EXPECT_EQ(seenByA, press);
        EXPECT_EQ(seenByB, 0);
    }
}

TEST_F(Lifecycle, TheNextSceneIsBuiltAStepAFrameWhileTheCurrentOneRuns) {
    const auto adding = [&](std::string name) {
        // The name is copied because the step runs after this call has returned.
        return [this, name](Scene& target) { target.add<Probe>(name, events).setActive(true); };
    };
    Director director(scripted.services());
    director.start({{adding("loader")}, {adding("first"), adding("second")}});

    director.loadSceneAsync(1);
    // The two building steps share the first 0.9, so one step makes 0.9 / 2 = 0.45. The third
    // frame makes the switch.
    for (const float progress : {0.0F, 0.45F, 0.9F}) {
        EXPECT_FLOAT_EQ(director.loadProgress(), progress);
        EXPECT_TRUE(director.scene().findObject("loader"));
        events.clear();
        director.runFrame(0);
    }
    EXPECT_FALSE(director.isLoading());
    EXPECT_EQ(director.loadProgress(), 1);
    // The new scene runs its first frame in the same call that destroys the old one. Its objects
    // were created and enabled during the building, and those events have been cleared.
    EXPECT_EQ(happened(), (Events{"loader.disable", "loader.destroy", "first.start", "second.start", "first.update",
                                  "second.update"}));
}

}  // namespace
}  // namespace taldris::test
