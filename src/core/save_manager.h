#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace taldris {

class Files;
class Log;
struct GameStateData;  // these two are in save_data.h, for the few files that need the tables
struct SaveData;

// The values of `PlayerSettingsData::gameParametersAdded`.
inline constexpr int tokenTableNeedsRebuild = 9;
inline constexpr int tokenTableIsCurrent = 10;

// Changed in place; a change reaches the file with the next save of any kind.
struct PlayerSettingsData {
    bool sound = true;
    int langID = 1;
    int login = 1;       // counts the openings of the start screen
    int review = 0;      // 1 once the player was sent to rate the game
    int like = 0;        // 1 once the player followed the social page
    int googlePlus = 0;  // step 0 to 3 of the follow-and-reward sequence
    int buy = 0;         // 1 once an interstitial advert was shown during this visit
    int win = 0;         // 1 once the account was linked or restored
    std::string referrerID = "0";
    std::string referrerData = "Taldris";
    int gameParametersAdded = tokenTableNeedsRebuild;
    bool gameHelp = false;  // choosing an option explains it instead of performing it
    int instructionsShown = 0;
};

// The save document: read from its file on first use, kept in memory, and written back whole by every Save.
class SaveManager {
public:
    static constexpr const char* fileName = "TaldrisDB.json";
    static constexpr const char* damagedFileName = "TaldrisDB.damaged.json";
    // Twenty times the largest that play has made. A larger file is set aside unread, as a damaged one is.
    static constexpr std::uintmax_t largestFile = 8 * 1024 * 1024;

    SaveManager(Files& files, Log& log);
    ~SaveManager();

    SaveData& data();
    PlayerSettingsData& PlayerSettings();
    GameStateData& game();

    // Without a usable file the defaults are taken and written; an unusable one is set aside first.
    void Load();
    // A write that fails is logged and leaves the old file.
    void Save();
    // Empties the list tables and saves. The settings and the token table stay.
    void ClearSave();

private:
    std::optional<SaveData> readFile();
    void setDamagedFileAside(std::string_view problem);

    Files& files_;
    Log& log_;
    std::unique_ptr<SaveData> saveData_;
};

}  // namespace taldris
