#pragma once

#include <map>
#include <string>

#include "core/reply_keys.h"
#include "server/sql.h"

namespace taldris::server {

// The fields of a game state as a JSON object, under the keys by which the client reads them.
Json objectOf(const GameState& state, const ReplyKeys& keys);

// A table with a column for each of the client's keys, whose rows are worked on as game states. The first key is the
// row's number. A row is loaded once, so everyone who asks for it shares the one state.
class StateTable {
public:
    StateTable(Sql& sql, std::string name, const ReplyKeys& keys) : sql_(sql), name_(std::move(name)), keys_(keys) {}

    // The columns for a CREATE TABLE statement.
    static std::string columnsOf(const ReplyKeys& keys);

    // Null when there is no such row.
    GameState* find(int id);
    void remove(int id);
    // Writes the fields that have changed, and nothing else. `settle` gets each loaded state first.
    // True when there was any.
    bool save(void (*settle)(GameState&) = nullptr);

private:
    struct Loaded {
        GameState current;
        GameState stored;
    };

    ReplyKeys changedKeys(const Loaded& row) const;

    Sql& sql_;
    std::string name_;
    const ReplyKeys& keys_;
    std::map<int, Loaded> loaded_;
};

}  // namespace taldris::server
