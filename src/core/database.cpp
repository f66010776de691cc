/*
 * Works on the token and country tables inside the save document held by the save manager. Token
 * rows are changed in memory and then saved by addTokensData, which createEmptyTokensData goes
 * through, or by updateTokensData. The country operations call no save themselves, so their
 * changes reach the file only with a later one.
 */
#include "core/database.h"

#include <algorithm>

#include "core/mcrypt.h"
#include "core/save_data.h"
#include "core/token_record.h"

namespace taldris {

std::vector<TblTokens>& Database::getTokensData() {
    return saveManager_.data().tblTokens;
}

int Database::checkTokensTable() {
    return static_cast<int>(getTokensData().size());
}

int Database::checkTempTokensTable() {
    const auto isTemporary = [](const TblTokens& row) { return row.UserID < firstAccountNumber; };
    return static_cast<int>(std::ranges::count_if(getTokensData(), isTemporary));
}

// Changes memory only; updateTokensData counts on the empty record added next to save both changes
// at once.
void Database::emptyTokensData() {
    getTokensData().clear();
}

void Database::addTokensData(TblTokens row) {
    getTokensData().push_back(std::move(row));
    saveManager_.Save();
}

void Database::createEmptyTokensData() {
    addTokensData({.UserID = 0, .BuyData = cipher_.EncryptLocal(emptyTokenRecord())});
}

void Database::updateTokensData(TblTokens row) {
    // Finds the first row of the account only. addTokensData does not look for duplicates, so a
    // second row with the same UserID would stay unchanged.
    const auto stored = std::ranges::find(getTokensData(), row.UserID, &TblTokens::UserID);
    if (stored == getTokensData().end()) {
        emptyTokensData();
        createEmptyTokensData();
        return;
    }
    *stored = std::move(row);
    saveManager_.Save();
}

void Database::addPlayerData(TblCountry row) {
    tables().tblCountry.add(std::move(row));
}

void Database::updatePlayerData(TblCountry row) {
    auto& rows = tables().tblCountry.rows;
    const auto stored = std::ranges::find(rows, row.playerID, &TblCountry::playerID);
    // An unknown player is ignored: nothing is added and the caller is not told.
    if (stored != rows.end()) *stored = std::move(row);
}

std::vector<TblCountry> Database::getPlayerDataID(int playerID) {
    // `auto` copies the table, so the filter below leaves the stored rows alone, and edits to the
    // result do not reach them.
    auto rows = tables().tblCountry.rows;
    std::erase_if(rows, [&](const TblCountry& row) { return row.playerID != playerID; });
    return rows;
}

void Database::deletePlayerCountryData() {
    tables().tblCountry.clear();
}

int Database::verifyPlayingGame() {
    return static_cast<int>(tables().tblCountry.listed().size());
}

}  // namespace taldris
