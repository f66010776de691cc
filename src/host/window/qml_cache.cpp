/*
 * Names a folder for compiled QML after the asset path and a fingerprint of the QML files, and
 * points Qt at it through an environment variable. The same files in the same place lead to the
 * same folder again. When the fingerprint is new, the place's other folders are removed before the
 * new one is made.
 */
#include "host/window/qml_cache.h"

#include <QCryptographicHash>
#include <QtGlobal>
#include <algorithm>
#include <string>
#include <system_error>
#include <vector>

namespace taldris {
namespace {

namespace fs = std::filesystem;

constexpr const char* folderVariable = "QML_DISK_CACHE_PATH";
constexpr int fingerprintBytes = 8;

QByteArray shortHash(const QByteArray& data) {
    // Eight bytes become 16 hex digits, so a folder's name is 16 digits, a dash and 16 more.
    return QCryptographicHash::hash(data, QCryptographicHash::Sha1).first(fingerprintBytes).toHex();
}

// What changes whenever an update changes a QML file: its path, its size and its time.
QByteArray fingerprint(const fs::path& assets) {
    std::vector<std::string> files;
    std::error_code error;
    for (const char* folder : {"qml", "layouts"}) {
        for (auto entry = fs::recursive_directory_iterator(assets / folder, error); !error && entry != fs::end(entry);
             entry.increment(error)) {
            if (entry->path().extension() != ".qml") continue;
            const auto time = entry->last_write_time(error).time_since_epoch().count();
            files.push_back(fs::relative(entry->path(), assets).string() + ' ' +
                            std::to_string(entry->file_size(error)) + ' ' + std::to_string(time));
        }
        error.clear();
    }
    // Directories are walked in no particular order, so without sorting the same files could give
    // another hash.
    std::ranges::sort(files);
    QByteArray all;
    // The extra byte is the string's closing null, which keeps neighbouring entries apart: "ab",
    // "c" and "a", "bc" would otherwise hash alike.
    for (const std::string& file : files) all.append(file.c_str(), qsizetype(file.size() + 1));
    return shortHash(all);
}

}  // namespace

fs::path qmlCacheFolder(const fs::path& cacheRoot, const fs::path& assets) {
    // Games installed in other places keep their folders.
    const std::string place = shortHash(QByteArray::fromStdString(fs::absolute(assets).string())).toStdString() + '-';
    const fs::path folder = cacheRoot / (place + fingerprint(assets).toStdString());
    std::error_code error;
    if (fs::exists(folder, error)) return folder;
    for (auto entry = fs::directory_iterator(cacheRoot, error); !error && entry != fs::end(entry);
         entry.increment(error)) {
        std::error_code ignored;
        // The current folder does not exist yet, so whatever starts with this place's prefix
        // belongs to another set of files.
        if (entry->path().filename().string().starts_with(place)) fs::remove_all(entry->path(), ignored);
    }
    fs::create_directories(folder, error);
    return folder;
}

void useQmlCacheFolder(const fs::path& cacheRoot, const fs::path& assets) {
    // A variable that is set but empty counts as unset and is overwritten.
    if (!qEnvironmentVariableIsEmpty(folderVariable)) return;
    qputenv(folderVariable, QByteArray::fromStdString(qmlCacheFolder(cacheRoot, assets).string() + '/'));
}

}  // namespace taldris
