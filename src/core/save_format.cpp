/*
 * Turns the save record into JSON text and back. One overload of forEachKey for each kind of
 * record names its keys and members, and toJson and fromJson recurse through these, through lists
 * and down to scalars. Reading tolerates absent keys but gives up the whole save when a value does
 * not fit.
 */
#include "core/save_format.h"

#include <concepts>
#include <nlohmann/json.hpp>
#include <utility>

#include "core/row_schema.h"

namespace taldris {
namespace {

// Dropping const lets one forEachKey take a const record for writing and a mutable one for
// reading.
template <class Record, class Wanted>
concept Is = std::same_as<std::remove_const_t<Record>, Wanted>;

template <class Record>
concept TableRow = Is<Record, TblTokens> || requires(Record row) {
    row.filterKey();
};

// Each record's keys in file order. Writing and reading both walk these, so the two cannot drift apart.
void forEachKey(Is<PlayerSettingsData> auto& settings, auto visit) {
    visit("sound", settings.sound);
    visit("langID", settings.langID);
    visit("login", settings.login);
    visit("review", settings.review);
    visit("like", settings.like);
    visit("googlePlus", settings.googlePlus);
    visit("buy", settings.buy);
    visit("win", settings.win);
    visit("referrerID", settings.referrerID);
    visit("referrerData", settings.referrerData);
    visit("gameParametersAdded", settings.gameParametersAdded);
    visit("gameHelp", settings.gameHelp);
    visit("instructionsShown", settings.instructionsShown);
}

void forEachKey(TableRow auto& row, auto visit) {
    forEachValue(row, [&](const auto& column, auto& value) { visit(std::string("_").append(column.name), value); });
}

void forEachKey(Is<GameStateData> auto& tables, auto visit) {
// Visits the rows and not the Table, so a table is a plain array in the file.
#define TALDRIS_VISIT_TABLE(List) visit("tbl" #List, tables.tbl##List.rows);
    TALDRIS_TABLES(TALDRIS_VISIT_TABLE)
#undef TALDRIS_VISIT_TABLE
}

void forEachKey(Is<SaveData> auto& data, auto visit) {
    visit("playerSettings", data.playerSettings);
    visit("tblTokens", data.tblTokens);
    visit("gameState", data.gameState);
    visit("backupGameState", data.backupGameState);
}

template <class Value>
concept Scalar = std::integral<Value> || std::same_as<Value, std::string>;

template <class Value>
nlohmann::ordered_json toJson(const Value& value) {
    // Scalars are tested first because a string also has begin() and would otherwise be written as
    // a list.
    if constexpr (Scalar<Value>) {
        return value;
    } else if constexpr (requires { value.begin(); }) {
        auto list = nlohmann::ordered_json::array();
        for (const auto& row : value) list.push_back(toJson(row));
        return list;
    } else {
        auto object = nlohmann::ordered_json::object();
        forEachKey(value, [&](const std::string& key, const auto& member) { object[key] = toJson(member); });
        return object;
    }
}

template <Scalar Value>
bool fits(const nlohmann::json& json) {
    if constexpr (std::same_as<Value, std::string>) {
        return json.is_string();
    } else if constexpr (std::same_as<Value, bool>) {
        return json.is_boolean();
    } else {
        // An unsigned number also counts as an integer, so it is checked first: read as int64_t,
        // 2^63 would turn negative. For an int field, 3000000000 is refused here rather than
        // wrapped, and 1.0 fails below because it is a float.
        if (json.is_number_unsigned()) return std::in_range<Value>(json.get<std::uint64_t>());
        return json.is_number_integer() && std::in_range<Value>(json.get<std::int64_t>());
    }
}

template <class Value>
bool fromJson(const nlohmann::json& json, Value& value) {
    if constexpr (Scalar<Value>) {
        if (!fits<Value>(json)) return false;
        json.get_to(value);
        return true;
    } else if constexpr (requires { value.begin(); }) {
        if (!json.is_array()) return false;
        for (const auto& element : json) {
            if (!fromJson(element, value.emplace_back())) return false;
        }
        return true;
    } else {
        bool sound = json.is_object();
        forEachKey(value, [&](const std::string& key, auto& member) {
            const auto found = json.find(key);
            // A null member counts as missing and keeps its default, but a null inside a list
            // fails. After a bad value the walk goes on, and the result stays false.
            if (found != json.end() && !found->is_null() && !fromJson(*found, member)) sound = false;
        });
        return sound;
    }
}

}  // namespace

std::string serialiseSaveData(const SaveData& data) {
    // A text that is not UTF-8 must not cost the whole save.
    return toJson(data).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<SaveData> parseSaveData(std::string_view text) {
    SaveData data;
    // With exceptions off, a text that does not parse gives a discarded value, which is no object,
    // so it fails like any other misfit.
    if (!fromJson(nlohmann::json::parse(text, nullptr, false), data)) return std::nullopt;
    return data;
}

}  // namespace taldris
