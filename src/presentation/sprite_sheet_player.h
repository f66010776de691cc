#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services.h"
#include "engine/task.h"
#include "engine/widgets.h"

namespace taldris {

// A sprite sheet: one texture with the frames in a grid, read in rows from the top left.
struct GifData {
    std::string texture;  // its path below the assets folder
    int columns = 0;
    int rows = 0;
    int skipLast = 0;  // empty cells at the end of the last row
    int width = 0;     // of the whole texture, in pixels
    int height = 0;
};

// The sheets that the build made.
struct GifDataContainer {
    std::vector<GifData> gifDatas;

    explicit GifDataContainer(const Assets& assets);

    // The first sheet whose texture has the name in it.
    std::optional<GifData> find(std::string_view animationName) const;
};

// Shows a looping animation, as a member of a screen:
//     GifPlayer gifPlayer{this, "gifPlayer"};
// Whenever it appears, with its screen or its panel, it starts again from the first frame; whenever it disappears,
// its image is cleared at once.
class GifPlayer : public RawImage {
public:
    using RawImage::RawImage;

    static constexpr float boxSide = 400;  // a frame is fitted into a square of this side

    // Both are read afresh for every frame. Without a sheet, or with one that has no frames, nothing is shown.
    std::optional<GifData> gifData;
    float frameLength = 0.15F;  // seconds

    // Plays a name from `Animations`, from its first frame.
    void play(std::string_view animationName);

private:
    void onShownChanged(bool shown) override;
    void restart();
    Task animate(std::uint64_t run);
    void show(const GifData& sheet, int row, int column);
    void clear();

    // Counts the starts and the stops; only the task of the latest start may touch the image.
    std::uint64_t latestRun_ = 0;
};

}  // namespace taldris
