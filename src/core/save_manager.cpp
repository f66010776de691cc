#include "core/save_manager.h"

#include <fmt/format.h>

#include "core/save_data.h"
#include "core/save_format.h"
#include "engine/services.h"

namespace taldris {

SaveManager::SaveManager(Files& files, Log& log) : files_(files), log_(log) {}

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
    std::optional<SaveData> stored;
    if (files_.exists(fileName)) {
        if (const auto text = files_.read(fileName)) stored = parseSaveData(*text);
        if (!stored) setDamagedFileAside();
    }
    saveData_ = stored ? std::make_unique<SaveData>(std::move(*stored)) : std::make_unique<SaveData>();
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

void SaveManager::setDamagedFileAside() {
    const bool kept = files_.rename(fileName, damagedFileName);
    log_.write(fmt::format("SaveManager - Could not read {}; it {} kept as {}", fileName, kept ? "is" : "could not be",
                           damagedFileName));
}

}  // namespace taldris
