#pragma once

#include <QQuickImageProvider>
#include <filesystem>

namespace taldris {

// `image://sprite/NAME` in QML: a sprite read at the size that its picture asks for, as QML reads a file. Reading and
// scaling one of the large sprites takes most of a millisecond, and a screen shows a dozen, so each size of each sprite
// is scaled once and kept in the cache folder, where a sprite that changed is scaled anew.
// Where the sprites lie among the assets.
constexpr const char* spriteFolder = "Sprites/drawable-xxxhdpi";

class SpriteImages : public QQuickImageProvider {
public:
    static constexpr const char* scheme = "sprite";

    // `sprites` holds NAME.png.
    SpriteImages(std::filesystem::path sprites, std::filesystem::path cache);

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

    // The size at which a picture of `original` pixels that asks for `requested` is read: stretched or shrunk with its
    // proportions until it covers the size asked for, or as it is when nothing is asked.
    static QSize fittedSize(QSize original, QSize requested);

private:
    QImage scale(const std::filesystem::path& source, QSize requested) const;

    std::filesystem::path sprites_;
    std::filesystem::path cache_;
};

}  // namespace taldris
