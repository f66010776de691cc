#include "host/window/sprite_images.h"

#include <QCryptographicHash>
#include <QFile>
#include <QImageReader>
#include <QTemporaryFile>
#include <QUrl>
#include <array>
#include <optional>
#include <system_error>

namespace taldris {
namespace {

namespace fs = std::filesystem;

constexpr std::array<char, 8> cacheMark{'T', 'S', 'P', 'R', 'I', 'T', 'E', '1'};

// What a kept sprite says of itself and of the file that it was scaled from.
struct KeptHeader {
    std::array<char, 8> mark = cacheMark;
    std::int64_t sourceBytes = 0;
    std::int64_t sourceTime = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t format = 0;
    std::int32_t bytesPerLine = 0;
};

struct SourceStamp {
    std::int64_t bytes = 0;
    std::int64_t time = 0;
};

std::optional<SourceStamp> stampOf(const fs::path& source) {
    std::error_code sizeError;
    std::error_code timeError;
    const auto bytes = fs::file_size(source, sizeError);
    const auto time = fs::last_write_time(source, timeError);
    if (sizeError || timeError) return std::nullopt;
    return SourceStamp{static_cast<std::int64_t>(bytes), time.time_since_epoch().count()};
}

// No sprite is drawn larger than a large screen, so a kept copy that says otherwise is damaged.
constexpr std::int32_t largestSide = 4096;

bool fitsInCache(std::int32_t width, std::int32_t height) {
    return width > 0 && height > 0 && width <= largestSide && height <= largestSide;
}

// The bytes of pixels that a header promises, laid out as QImage lays them, or none when no kept copy could say so.
// It is worked out from the header alone, so that a damaged file never has an image made for it.
std::optional<qint64> pixelBytesOf(const KeptHeader& header) {
    if (!fitsInCache(header.width, header.height) || header.format <= QImage::Format_Invalid ||
        header.format >= QImage::NImageFormats) {
        return std::nullopt;
    }
    // QImage pads each line to whole 32-bit words.
    constexpr qint64 wordBits = 32;
    constexpr qint64 wordBytes = 4;
    const qint64 depth = QImage::toPixelFormat(static_cast<QImage::Format>(header.format)).bitsPerPixel();
    const qint64 lineBytes = (header.width * depth + wordBits - 1) / wordBits * wordBytes;
    if (lineBytes != header.bytesPerLine) return std::nullopt;
    return lineBytes * header.height;
}

QImage readKept(const fs::path& kept, const SourceStamp& stamp) {
    QFile file(QString::fromStdString(kept.string()));
    KeptHeader header;
    if (!file.open(QIODevice::ReadOnly) ||
        file.read(reinterpret_cast<char*>(&header), sizeof header) != qint64(sizeof header) ||
        header.mark != cacheMark || header.sourceBytes != stamp.bytes || header.sourceTime != stamp.time) {
        return {};
    }
    const auto bytes = pixelBytesOf(header);
    if (!bytes || file.size() != qint64(sizeof header) + *bytes) return {};
    QImage image(header.width, header.height, static_cast<QImage::Format>(header.format));
    if (image.sizeInBytes() != *bytes || file.read(reinterpret_cast<char*>(image.bits()), *bytes) != *bytes) return {};
    return image;
}

// Written beside its place and then moved there, so that another game reading at the same time finds the whole of it
// or nothing. It is only a copy, so it is not synced to the disk.
void keep(const QImage& image, const fs::path& kept, const SourceStamp& stamp) {
    if (!fitsInCache(image.width(), image.height())) return;
    KeptHeader header{.sourceBytes = stamp.bytes,
                      .sourceTime = stamp.time,
                      .width = image.width(),
                      .height = image.height(),
                      .format = image.format(),
                      .bytesPerLine = static_cast<std::int32_t>(image.bytesPerLine())};
    QTemporaryFile part(QString::fromStdString(kept.string()) + ".XXXXXX");
    if (!part.open() || part.write(reinterpret_cast<const char*>(&header), sizeof header) != qint64(sizeof header) ||
        part.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()) != image.sizeInBytes() ||
        !part.flush()) {
        return;
    }
    std::error_code error;
    fs::rename(part.fileName().toStdString(), kept, error);
}

}  // namespace

SpriteImages::SpriteImages(fs::path pictures, fs::path cache, Fit fit)
    : QQuickImageProvider(QQuickImageProvider::Image), sprites_(std::move(pictures)), fit_(fit) {
    // Games installed in other places keep their own sprites.
    const QByteArray place = QByteArray::fromStdString(fs::absolute(sprites_).string());
    cache_ = cache / QCryptographicHash::hash(place, QCryptographicHash::Sha1).first(8).toHex().toStdString();
    std::error_code error;
    fs::create_directories(cache_, error);
}

QSize SpriteImages::fittedSize(QSize original, QSize requested, Fit fit) {
    if (original.isEmpty() || (requested.width() <= 0 && requested.height() <= 0)) return original;
    // A side that is not asked for, or for a picture that lies within, one that is asked larger than it is, leaves
    // the scale to the other side.
    const auto ratioOf = [fit](int wanted, int has) {
        return wanted > 0 && (fit == Fit::Cover || wanted < has) ? double(wanted) / has : 0.0;
    };
    const double widthRatio = ratioOf(requested.width(), original.width());
    const double heightRatio = ratioOf(requested.height(), original.height());
    double ratio = std::max(widthRatio, heightRatio);
    if (fit == Fit::Within && widthRatio > 0 && heightRatio > 0) ratio = std::min(widthRatio, heightRatio);
    if (ratio == 0) return original;
    return {qRound(original.width() * ratio), qRound(original.height() * ratio)};
}

QImage SpriteImages::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    const fs::path source = sprites_ / (id.toStdString() + ".png");
    const auto stamp = stampOf(source);
    if (!stamp) return {};
    // A sheet's name has folders in it, and its copy lies in the cache folder itself all the same.
    const QString keptName = QString::fromLatin1(QUrl::toPercentEncoding(id));
    const fs::path kept =
        cache_ / QString("%1-%2x%3").arg(keptName).arg(requestedSize.width()).arg(requestedSize.height()).toStdString();
    QImage image = readKept(kept, *stamp);
    if (image.isNull()) {
        image = scale(source, requestedSize);
        if (!image.isNull()) keep(image, kept, *stamp);
    }
    if (size) *size = image.size();
    return image;
}

QImage SpriteImages::scale(const fs::path& source, QSize requested) const {
    QImageReader reader(QString::fromStdString(source.string()), "png");
    reader.setScaledSize(fittedSize(reader.size(), requested, fit_));
    return reader.read();
}

}  // namespace taldris
