#pragma once

#include <QQuickImageProvider>
#include <filesystem>

namespace taldris {

// `image://sprite/NAME` in QML: a sprite read at the size that its picture asks for, as QML reads a file. Reading and
// scaling one of the large sprites takes most of a millisecond, and a screen shows a dozen, so each size of each sprite
// is scaled once and kept in the cache folder, where a sprite that changed is scaled anew.
// `image://sheet/PATH` serves an animation's sheet in the same way: its image is not cached in memory, so that a hidden
// one holds none, and decoding the PNG again took some five milliseconds of every opening of a screen that shows one.
// Where the sprites lie among the assets.
constexpr const char* spriteFolder = "Sprites/drawable-xxxhdpi";

class SpriteImages : public QQuickImageProvider {
public:
    static constexpr const char* scheme = "sprite";
    static constexpr const char* sheetScheme = "sheet";

    // How a picture is fitted to the size that its item asks for, with its proportions, as QML reads a file for an
    // Image that keeps its aspect (a sprite) or for one that stretches (a sheet).
    enum class Fit {
        Cover,   // stretched or shrunk until it covers the size asked for
        Within,  // shrunk until it lies within that size, and never enlarged
    };

    // `pictures` holds NAME.png, where NAME may name a folder below it.
    SpriteImages(std::filesystem::path pictures, std::filesystem::path cache, Fit fit = Fit::Cover);

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

    // The size at which a picture of `original` pixels that asks for `requested` is read, or as it is when nothing
    // is asked.
    static QSize fittedSize(QSize original, QSize requested, Fit fit = Fit::Cover);

private:
    QImage scale(const std::filesystem::path& source, QSize requested) const;

    std::filesystem::path sprites_;
    std::filesystem::path cache_;
    Fit fit_;
};

}  // namespace taldris
