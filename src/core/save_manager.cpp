/*
 * Keeps one save document in memory and moves it between a file and its callers. The accessors go
 * through data(), which loads on first need, so any method may be called first. The references
 * they hand out point into the held document and end when Load() replaces it.
 */
#include "core/save_manager.h"

#include <fmt/format.h>

#include "core/save_data.h"
#include "core/save_format.h"
#include "engine/services.h"

namespace taldris {

SaveManager::SaveManager(Files& files, Log& log) : files_(files), log_(log) {}

// Defined here, where SaveData is complete: the header only forward-declares it, and unique_ptr
// needs the full type to delete it.
SaveManager::~SaveManager() = default;

SaveData& SaveManager::data() {
    if (!saveData_) Load();
    return *saveData_;
}

PlayerSettingsData& SaveManager::PlayerSettings() {
    return data().playerSettings;
}

GameStateData& SaveManager::game() {
    return data().gameState;
}

void SaveManager::Load() {
    const std::optional<SaveData> stored = files_.exists(fileName) ? readFile() : std::nullopt;
    saveData_ = stored ? std::make_unique<SaveData>(std::move(*stored)) : std::make_unique<SaveData>();
    // saveData_ is already set, so the data() call inside Save() does not come back here.
    if (!stored) Save();
}

void SaveManager::Save() {
    if (!files_.write(fileName, serialiseSaveData(data()))) {
        log_.write(fmt::format("SaveManager - Could not write {}", fileName));
    }
}

void SaveManager::ClearSave() {
    game() = {};
    Save();
}

std::optional<SaveData> SaveManager::readFile() {
    constexpr std::uintmax_t megabyte = 1024 * 1024;
    // A size that cannot be had counts as 0 and passes; the read below then decides.
    if (const auto size = files_.size(fileName).value_or(0); size > largestFile) {
        // The bytes too, since a size just over the limit rounds to the limit itself.
        setDamagedFileAside(fmt::format("{} has {:.1f} MB ({} bytes), more than a save may have ({} MB)", fileName,
                                        static_cast<double>(size) / megabyte, size, largestFile / megabyte));
        return std::nullopt;
    }
    const auto text = files_.read(fileName);
    std::optional<SaveData> stored = text ? parseSaveData(*text) : std::nullopt;
    if (!stored) setDamagedFileAside(fmt::format("Could not read {}", fileName));
    return stored;
}

void SaveManager::setDamagedFileAside(std::string_view problem) {
    const bool kept = files_.rename(fileName, damagedFileName);
    log_.write(
        fmt::format("SaveManager - {}; it {} kept as {}", problem, kept ? "is" : "could not be", damagedFileName));
}

}  // namespace taldris
