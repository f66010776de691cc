/*
 * Drives the loading display through a director whose services are scripted: one test lets whole
 * frames run and reads the logged percentages, the other feeds progress values straight in.
 */
#include "presentation/loading.h"

#include <gmock/gmock.h>

#include "support/scripted_services.h"

namespace taldris {
namespace {

struct LoadingTest : testing::Test {
    test::ScriptedServices device;
    Director director{device.services()};
};

TEST_F(LoadingTest, CountsUpUntilTheGameSceneTakesOver) {
    const auto addLoader = [&](Scene& scene) { scene.add<Loading>(director, 1U).setActive(true); };
    const auto addObject = [](Scene& scene) { scene.add<SceneObject>("game"); };
    director.start({{addLoader}, {addObject, addObject}});

    director.runFrame(0);
    EXPECT_FALSE(director.isLoading());
    for (int frame = 0; frame < 4; ++frame) director.runFrame(0);

    EXPECT_THAT(device.log.lines, testing::ElementsAre("0%", "50%", "100%"));
    EXPECT_NE(director.scene().findObject("game"), nullptr);
}

TEST_F(LoadingTest, RoundsAHalfToTheEvenNeighborAndStopsAtFull) {
    auto& loading = director.scene().add<Loading>(director, 1U);
    // The expected texts fit a scale on which 0.9 is full: 0.1125 / 0.9 gives 12.5, shown as 12;
    // 0.7875 / 0.9 gives 87.5, shown as 88; and 1 would pass 100 but stops there.
    const std::pair<float, std::string> shown[] = {{0.1125F, "12%"}, {0.7875F, "88%"}, {1, "100%"}};
    for (const auto& [progress, percent] : shown) {
        loading.showProgress(progress);
        EXPECT_EQ(loading.progresstext.text(), percent);
    }
    EXPECT_EQ(loading.slider.value(), 1);
}

}  // namespace
}  // namespace taldris
