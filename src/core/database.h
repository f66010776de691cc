#pragma once

#include <string>
#include <vector>

#include "core/save_manager.h"

namespace taldris {

class MCrypt;
struct TblCountry;
struct TblTokens;

// The local tables of the save document. Only the token operations that say so write the file.
class Database {
public:
    Database(SaveManager& saveManager, const MCrypt& cipher) : saveManager_(saveManager), cipher_(cipher) {}

    // The list tables (save_data.h): db.tables().tblMessages.listed()
    GameStateData& tables() { return saveManager_.game(); }

    std::vector<TblTokens>& getTokensData();
    int checkTokensTable();
    // The number of rows that belong to no registered account.
    int checkTempTokensTable();
    void emptyTokensData();

    // These three save.
    void addTokensData(TblTokens row);
    void createEmptyTokensData();
    // Replaces the row of the same account. Without one, the table is reset to the empty record and `row` is dropped.
    void updateTokensData(TblTokens row);

    void addPlayerData(TblCountry row);
    void updatePlayerData(TblCountry row);
    std::vector<TblCountry> getPlayerDataID(int playerID);
    void deletePlayerCountryData();
    // The number of cached countries that have a player.
    int verifyPlayingGame();

private:
    SaveManager& saveManager_;
    const MCrypt& cipher_;
};

}  // namespace taldris
