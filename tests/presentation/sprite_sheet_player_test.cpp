/*
 * Drives a sprite sheet player through a scene and reads back the texture and the part of it that
 * is shown. A scripted index supplies the sheets, the screen and panel above the player supply the
 * showing and hiding, and runFrame supplies the time. Several tests turn the shown rectangle back
 * into a cell number, so that an animation reads as a list such as 1, 2, 3.
 */
#include "presentation/sprite_sheet_player.h"

#include <gmock/gmock.h>

#include "engine/scene.h"
#include "support/scripted_services.h"

namespace taldris::test {
namespace {

struct GifPlayerTest : testing::Test {
    GifPlayerTest() {
        // The line for walk.png gives 4 columns, 2 rows and 2 empty cells, so cells 0 to 5 are
        // played, and then the size of the image. In hollow.png all 3 cells are empty, which
        // leaves no frame.
        device.assets.replaced["Animations/index.txt"] =
            "walk.png 4 2 2 400 200\nshort.png 2 2 2 50 50\nhollow.png 3 1 3 30 10\nflat.png 0 0 0 0 0\n"
            "wide.png 2 1 0 400 100\ntall.png 1 2 0 100 400\n";
        screen.setActive(true);
    }

    // The cell that is shown, counted in rows from the top left.
    int cell() const {
        // The y of the rectangle counts from the bottom, so it is turned over first. In "walk" the
        // rectangle at x 0.25 and y 0 gives (1 / 0.5 - 1) / 0.25 + 1 = cell 5.
        const UvRect uv = player.uvRect();
        return static_cast<int>(std::lround(((1 - uv.y) / uv.height - 1) / uv.width + uv.x / uv.width));
    }

    std::vector<int> nextCells(int count) {
        std::vector<int> cells;
        while (std::ssize(cells) < count) {
            scene.runFrame(0.16F);
            cells.push_back(cell());
        }
        return cells;
    }

    struct Screen : SceneObject {
        using SceneObject::SceneObject;
        Panel panel{this, "panel"};
        GifPlayer player{&panel, "player"};
    };

    ScriptedServices device;
    Scene scene{device.services()};
    Screen& screen = scene.add<Screen>("screen");
    GifPlayer& player = screen.player;
};

TEST_F(GifPlayerTest, LoopsOverTheFramesFromTheTopRowAndSkipsEmptyCells) {
    player.play("walk");
    // A frame of 0.14 seconds is too short to leave the first cell, while the 0.16 of nextCells
    // moves on by one.
    scene.runFrame(0.14F);
    EXPECT_EQ(player.texture(), "walk.png");
    EXPECT_EQ(player.uvRect(), (UvRect{0, 0.5F, 0.25F, 0.5F}));
    EXPECT_THAT(nextCells(7), testing::ElementsAre(1, 2, 3, 4, 5, 0, 1));

    player.play("short");
    EXPECT_THAT(nextCells(3), testing::ElementsAre(1, 0, 1));
}

TEST_F(GifPlayerTest, WithoutAFrameItShowsNothingUntilItIsGivenASheet) {
    for (const char* name : {"unknown", "hollow", "flat"}) {
        player.play("walk");
        player.play(name);
        scene.runFrame(1);
        EXPECT_EQ(player.texture(), "") << name;
    }
    // Data set directly needs no call of play, and even a frame that takes no time shows it.
    player.gifData = GifData{"given.png", 1, 1};
    scene.runFrame(0);
    EXPECT_EQ(player.texture(), "given.png");
}

TEST_F(GifPlayerTest, AFrameIsFittedIntoItsBoxKeepingItsShape) {
    // A cell of "wide" measures 200 by 100 and grows to 400 by 200, so the shape comes from the
    // cell and not from the whole image.
    const std::pair<const char*, ImageSize> cases[] = {
        {"walk", {400, 400}}, {"wide", {400, 200}}, {"tall", {200, 400}}};
    for (const auto& [name, size] : cases) {
        player.play(name);
        EXPECT_EQ(player.size(), size) << name;
    }
}

TEST_F(GifPlayerTest, HidingClearsTheImageAtOnce) {
    player.play("walk");
    nextCells(2);
    screen.panel.setActive(false);
    EXPECT_EQ(player.texture(), "");
    EXPECT_EQ(player.uvRect(), UvRect{});
    scene.runFrame(1);
    EXPECT_EQ(player.texture(), "");

    screen.panel.setActive(true);
    nextCells(2);
    screen.setActive(false);
    EXPECT_EQ(player.texture(), "");
    EXPECT_EQ(player.uvRect(), UvRect{});
}

TEST_F(GifPlayerTest, APanelHiddenAndShownWithinOneFrameStartsOnceFromTheFirstFrame) {
    player.play("walk");
    nextCells(2);
    screen.panel.setActive(false);
    screen.panel.setActive(true);
    EXPECT_EQ(cell(), 0);
    // Steps of one show that the animation from before the hiding does not run on beside the new
    // one.
    EXPECT_THAT(nextCells(3), testing::ElementsAre(1, 2, 3));
}

// As a screen does, which plays its animation each time it is shown.
TEST_F(GifPlayerTest, AScreenHiddenAndShownWithinOneFramePlaysOnceFromTheFirstFrame) {
    player.play("walk");
    nextCells(2);
    screen.setActive(false);
    screen.setActive(true);
    player.play("walk");
    EXPECT_EQ(cell(), 0);
    EXPECT_THAT(nextCells(3), testing::ElementsAre(1, 2, 3));
    EXPECT_EQ(player.texture(), "walk.png");
}

}  // namespace
}  // namespace taldris::test
