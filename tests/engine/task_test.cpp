/*
 * Checks when a scene resumes the coroutines that its objects run as tasks, and when it drops
 * them. The fixture's coroutines write to the shared event list or count their steps, and the
 * tests drive them frame by frame. A task belongs to the object whose startTask took it: hiding
 * that object ends the task, and showing it again does not bring it back.
 */
#include "engine/probe.h"

namespace taldris::test {
namespace {

struct Tasks : SceneTest {
    int steps = 0;

    Tasks() {
        // Gets a's create, enable and start out of the way, so that they don't turn up in the
        // events of the tests.
        a.setActive(true);
        frame();
    }

    Task waitingFor(Wait wait) {
        events.push_back("began");
        co_await wait;
        events.push_back("resumed");
    }

    // The unused parameter lives in the coroutine's own frame, so a use count back at 1 shows that
    // this frame has been freed.
    Task counting(std::shared_ptr<int> /*held*/ = {}) {
        while (true) {
            ++steps;
            co_await nextFrame();
        }
    }

    Task hidingItsOwner() {
        co_await nextFrame();
        a.setActive(false);
        events.push_back("rest of the step");
        co_await nextFrame();
        events.push_back("next step");
    }

    Task startingAnotherAtTheEnd() {
        co_await endOfFrame();
        a.startTask(waitingFor(endOfFrame()));
    }

    bool resumesInAFrameOf(float duration) { return std::ranges::count(frame(duration), "resumed") == 1; }
};

TEST_F(Tasks, TheFirstStepRunsAtOnceAndTheEndOfTheFrameFollowsTheUpdates) {
    a.startTask(waitingFor(endOfFrame()));
    EXPECT_EQ(happened(), Events{"began"});
    EXPECT_EQ(frame(), (Events{"a.update", "resumed"}));

    a.on["update"] = [&] { a.startTask(waitingFor(endOfFrame())); };
    EXPECT_EQ(frame(), (Events{"a.update", "began", "resumed"}));
}

TEST_F(Tasks, ATaskStartedAtTheEndOfAFrameWaitsForTheEndOfTheNext) {
    a.startTask(startingAnotherAtTheEnd());
    // The end of this frame is already being handled when the second task begins, so its own wait
    // runs to the end of the next.
    EXPECT_EQ(frame(), (Events{"a.update", "began"}));
    EXPECT_EQ(frame(), (Events{"a.update", "resumed"}));
}

TEST_F(Tasks, ATaskStartedInsideAFrameTakesOneStepInEach) {
    b.on["start"] = [&] { b.startTask(counting()); };
    b.setActive(true);
    for (int frames = 1; frames <= 3; ++frames) {
        frame();
        // The first step ran inside b's start; if the task were resumed in that same frame, the
        // count would be 2 here.
        EXPECT_EQ(steps, frames);
    }
}

TEST_F(Tasks, SecondsAreCountedInFrameTime) {
    a.startTask(waitingFor(seconds(1)));
    // 0.5 + 0.25 + 0.25 reaches the second exactly, as binary floats hold these fractions without
    // rounding.
    EXPECT_FALSE(resumesInAFrameOf(0.5F));
    EXPECT_FALSE(resumesInAFrameOf(0.25F));
    EXPECT_TRUE(resumesInAFrameOf(0.25F));
}

TEST_F(Tasks, ATransferIsAwaitedHoweverLongItTakes) {
    a.startTask(waitingFor(completion(scripted.http.post("https://example.org/", {}))));
    EXPECT_FALSE(resumesInAFrameOf(1000));
    // A failed transfer is a finished one too, and the next frame resumes the task even with a
    // length of 0.
    scripted.http.posts.back().fail();
    EXPECT_TRUE(resumesInAFrameOf(0));
}

TEST_F(Tasks, HidingTheOwnerEndsATaskForGoodAndFreesWhatItHolds) {
    const auto held = std::make_shared<int>();
    a.startTask(counting(held));
    a.setActive(false);
    // A hidden owner takes no task: not even the first step runs, and steps stays at 1.
    a.startTask(counting(held));
    a.setActive(true);
    frame();
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(Tasks, ATaskOutlivesTheObjectThatStartedItOnAnother) {
    b.on["enable"] = [&] { a.startTask(counting()); };
    b.setActive(true);
    b.setActive(false);
    frame();
    EXPECT_EQ(steps, 2);
}

// Its owner may be gone before the task would end.
TEST_F(Tasks, NoTaskStartsOnceTheSceneIsTornDown) {
    const auto held = std::make_shared<int>();
    b.setActive(true);
    b.on["disable"] = [&] { a.startTask(counting(held)); };
    scene.reset();
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(Tasks, AStepThatHidesItsOwnerRunsToItsEndAndIsTheLast) {
    a.startTask(hidingItsOwner());
    // Tasks waiting for the next frame resume before the updates, so a, hidden in this step, has
    // no update here.
    EXPECT_EQ(frame(), (Events{"a.disable", "rest of the step"}));
    a.setActive(true);
    EXPECT_EQ(frame(), Events{"a.update"});
}

}  // namespace
}  // namespace taldris::test
