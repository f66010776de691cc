/*
 * Finds a sheet by name in the index and steps through its grid in a task that runs while the
 * image is shown. Starting and hiding both raise `latestRun_`, and a task whose number is no
 * longer the latest ends when it next wakes. That is how an old loop is kept from drawing over a
 * new one.
 */
#include "presentation/sprite_sheet_player.h"

#include <algorithm>
#include <sstream>

#include "engine/scene.h"

namespace taldris {
namespace {

// One line for each sheet: texture, columns, rows, skipLast, and the texture's width and height in pixels.
const std::string sheetIndex = "Animations/index.txt";

// With 4 columns, 3 rows and a skipLast of 2, rows 0 and 1 have four frames and row 2 has two. A
// sheet without rows or columns has no frame, which keeps `show` from dividing by zero.
bool hasFrame(const GifData& sheet, int row, int column) {
    const int framesInRow = row + 1 == sheet.rows ? sheet.columns - sheet.skipLast : sheet.columns;
    return row < sheet.rows && column < std::min(framesInRow, sheet.columns);
}

SceneObject& ownerOf(Node& widget) {
    Node* root = &widget;
    while (root->parent()) root = root->parent();
    // The cast is to a reference, so a root that is no SceneObject throws std::bad_cast.
    return dynamic_cast<SceneObject&>(*root);
}

}  // namespace

GifDataContainer::GifDataContainer(const Assets& assets) {
    // A missing index reads as an empty one and gives no sheets; reading also stops at the first
    // entry that does not parse.
    std::istringstream index(assets.read(sheetIndex).value_or(""));
    for (GifData sheet;
         index >> sheet.texture >> sheet.columns >> sheet.rows >> sheet.skipLast >> sheet.width >> sheet.height;) {
        gifDatas.push_back(sheet);
    }
}

std::optional<GifData> GifDataContainer::find(std::string_view animationName) const {
    for (const GifData& sheet : gifDatas) {
        if (sheet.texture.find(animationName) != std::string::npos) return sheet;
    }
    return std::nullopt;
}

void GifPlayer::play(std::string_view animationName) {
    gifData = GifDataContainer(scene().services().assets).find(animationName);
    // While hidden, only the sheet is stored; `onShownChanged` starts it later.
    if (isShown()) restart();
}

void GifPlayer::onShownChanged(bool shown) {
    if (shown) return restart();
    // Whatever the task is waiting for, it is over; and a hidden image must not keep its texture in memory.
    ++latestRun_;
    clear();
}

void GifPlayer::restart() {
    ownerOf(*this).startTask(animate(++latestRun_));
}

Task GifPlayer::animate(std::uint64_t run) {
    int row = 0;
    int column = 0;
    while (run == latestRun_) {
        if (!gifData || !hasFrame(*gifData, 0, 0)) {
            row = column = 0;
            clear();
            // Waiting here gives control back each frame; the loop would otherwise never yield,
            // and a sheet set later could not be picked up.
            co_await nextFrame();
            continue;
        }
        // True past the end of a row, and also when a smaller sheet has replaced the last one.
        // After the last row that has frames, it goes back to row 0.
        if (!hasFrame(*gifData, row, column)) {
            row = hasFrame(*gifData, row + 1, 0) ? row + 1 : 0;
            column = 0;
        }
        show(*gifData, row, column++);
        co_await seconds(frameLength);
    }
}

void GifPlayer::show(const GifData& sheet, int row, int column) {
    const auto share = [](int part, int whole) { return static_cast<float>(part) / static_cast<float>(whole); };
    setTexture(sheet.texture);
    const float frameWidth = share(sheet.width, sheet.columns);
    const float frameHeight = share(sheet.height, sheet.rows);
    // The longer side fills the box and the other keeps the proportion: a frame of 200 by 100 is
    // shown at 400 by 200.
    if (frameWidth == frameHeight) {
        setSize({boxSide, boxSide});
    } else if (frameWidth > frameHeight) {
        setSize({boxSide, boxSide * frameHeight / frameWidth});
    } else {
        setSize({boxSide * frameWidth / frameHeight, boxSide});
    }
    // Rows count from the top but y from the bottom, so row 0 of 4 starts at y = 0.75.
    setUvRect({.x = share(column, sheet.columns),
               .y = 1 - share(row + 1, sheet.rows),
               .width = share(1, sheet.columns),
               .height = share(1, sheet.rows)});
}

void GifPlayer::clear() {
    setTexture({});
    setUvRect({});
}

}  // namespace taldris
