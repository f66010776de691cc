#pragma once

#include <filesystem>

namespace taldris {

// Qt keeps each compiled QML file under the path of its source and checks only that source's time. A component that
// others build on, changed by an update, would leave them compiled against its old shape, and the engine crashes on
// them. So each set of the game's QML files is compiled into a folder of its own below `cacheRoot`, named after the
// files' place, sizes and times; the folders of earlier sets in the same place are removed.
std::filesystem::path qmlCacheFolder(const std::filesystem::path& cacheRoot, const std::filesystem::path& assets);

// Has the engine keep its compiled QML in that folder, unless QML_DISK_CACHE_PATH already says where.
void useQmlCacheFolder(const std::filesystem::path& cacheRoot, const std::filesystem::path& assets);

}  // namespace taldris
