/*
 * Keeps rows as pairs of game states: the one that callers change and the one last known to be in
 * the table. `find` fills both from a query, and `save` compares them field by field and writes
 * the differences. Changes made to a loaded row by direct SQL are not seen here.
 */
#include "server/state_table.h"

#include <fmt/format.h>

namespace taldris::server {
namespace {

// NOCASE makes comparisons on these columns ignore the case of ASCII letters.
std::string_view columnType(const ReplyKey& key) {
    if (std::holds_alternative<Field<std::string>>(key.field)) return "TEXT NOT NULL DEFAULT '' COLLATE NOCASE";
    if (std::holds_alternative<Field<double>>(key.field)) return "REAL NOT NULL DEFAULT 0";
    return "INTEGER NOT NULL DEFAULT 0";
}

}  // namespace

Json objectOf(const GameState& state, const ReplyKeys& keys) {
    Json object = Json::object();
    forEachKey(state, keys, [&](const std::string& name, const auto& value) { object[name] = value; });
    return object;
}

// An INTEGER PRIMARY KEY is SQLite's own rowid, which is why the other methods can select by
// `rowid`. Keys `a` and `b`, with `b` a double, give `a INTEGER PRIMARY KEY, b REAL NOT NULL
// DEFAULT 0`. `keys` must not be empty.
std::string StateTable::columnsOf(const ReplyKeys& keys) {
    std::string columns = keys.front().name + " INTEGER PRIMARY KEY";
    for (const ReplyKey& key : std::span(keys).subspan(1)) columns += fmt::format(", {} {}", key.name, columnType(key));
    return columns;
}

// The pointer stays valid while other rows are loaded, since a map does not move its elements, but
// not after `remove`.
GameState* StateTable::find(int id) {
    if (const auto known = loaded_.find(id); known != loaded_.end()) return &known->second.current;

    const auto row = sql_.row(fmt::format("SELECT * FROM {} WHERE rowid = ?", name_), id);
    if (!row) return nullptr;
    // Made only once the row is known to exist, so a missing id leaves no empty state for `save`
    // to visit.
    Loaded& loaded = loaded_[id];
    forEachKey(loaded.current, keys_, [&](const std::string& name, auto& value) { row->at(name).get_to(value); });
    loaded.stored = loaded.current;
    return &loaded.current;
}

void StateTable::remove(int id) {
    loaded_.erase(id);
    sql_.run(fmt::format("DELETE FROM {} WHERE rowid = ?", name_), id);
}

ReplyKeys StateTable::changedKeys(const Loaded& row) const {
    ReplyKeys changed;
    for (const ReplyKey& key : keys_) {
        if (std::visit([&](auto field) { return row.current.*field != row.stored.*field; }, key.field)) {
            changed.push_back(key);
        }
    }
    return changed;
}

bool StateTable::save(void (*settle)(GameState&)) {
    bool savedAny = false;
    for (auto& [id, row] : loaded_) {
        // Runs before the comparison, so that the fields it changes are saved too.
        if (settle) settle(row.current);
        std::vector<std::string> assignments;
        Sql::Values values;
        forEachKey(row.current, changedKeys(row), [&](const std::string& name, const auto& value) {
            assignments.push_back(name + " = ?");
            values.emplace_back(value);
        });
        if (values.empty()) continue;

        // The id goes last, to match the final `?`. Two changed fields give three values.
        values.emplace_back(id);
        sql_.runWith(fmt::format("UPDATE {} SET {} WHERE rowid = ?", name_, fmt::join(assignments, ", ")), values);
        // Without this the next `save` would write the same fields again.
        row.stored = row.current;
        savedAny = true;
    }
    return savedAny;
}

}  // namespace taldris::server
