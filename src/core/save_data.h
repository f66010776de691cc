#pragma once

#include <vector>

#include "core/save_manager.h"
#include "core/table_rows.h"

namespace taldris {

// The rows of a list's last reply, in the order in which they came.
template <class Row>
struct Table {
    std::vector<Row> rows;

    void add(Row row) { rows.push_back(std::move(row)); }
    void clear() { rows.clear(); }

    // The rows that a list may show: those whose filter key is above 0.
    std::vector<Row> listed() const {
        std::vector<Row> result;
        for (const Row& row : rows) {
            if (row.filterKey() > 0) result.push_back(row);
        }
        return result;
    }
};

// The tables that list replies fill: Messages stands for the member tblMessages, of TblMessages rows.
#define TALDRIS_LIST_TABLES(X)    \
    X(Messages)                   \
    X(Offers)                     \
    X(Partners)                   \
    X(Shipments)                  \
    X(Alliances)                  \
    X(AllianceMembers)            \
    X(AllianceBank)               \
    X(AllianceJointAttacks)       \
    X(AllianceJointAttackMembers) \
    X(AllianceElectionsLeaders)   \
    X(AllianceElectionsVotes)     \
    X(FriendsApproved)            \
    X(FriendsRequests)            \
    X(RanksAndPower)              \
    X(HallOfFame)                 \
    X(GeneralNews)                \
    X(SpyNews)                    \
    X(WarNews)                    \
    X(UnitedNationsList)          \
    X(UnitedNationsVotes)

// Every table, in the order of the save file.
#define TALDRIS_TABLES(X) X(Country) TALDRIS_LIST_TABLES(X) X(WorldMissions)

struct GameStateData {
#define TALDRIS_TABLE(List) Table<Tbl##List> tbl##List;
    TALDRIS_TABLES(TALDRIS_TABLE)
#undef TALDRIS_TABLE
};

// Everything that the client keeps on the device.
struct SaveData {
    PlayerSettingsData playerSettings;
    std::vector<TblTokens> tblTokens;
    GameStateData gameState;
    GameStateData backupGameState;  // never filled, but part of the file
};

}  // namespace taldris
