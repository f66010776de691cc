#pragma once

#include <string_view>
#include <variant>
#include <vector>

#include "core/game_state.h"
#include "core/save_data.h"

namespace taldris {

// Where one value of a row lives: in the row, and in the game state's array for that column (if it has one).
template <class Row, class Value>
struct Cell {
    Value Row::*field;
    Field<std::vector<Value>> array;
};

template <class Row>
struct Column {
    std::string_view name;  // the save file puts an underscore before it
    std::string_view replyKey;
    std::variant<Cell<Row, int>, Cell<Row, std::int64_t>, Cell<Row, std::string>> cell;
    bool lenient = false;  // a 32-bit value that a reply may leave out, as it may any text or 64-bit value
};

// The one description of a row record. It drives the reply keys, the column arrays and the save form.
template <class Row>
struct RowSchema {
    Table<Row> GameStateData::*table = nullptr;
    Field<std::vector<int>> marks = nullptr;  // a slot for each row of the page, 0 until the list screen places the row
    std::vector<Column<Row>> columns;
};

template <class Row>
const RowSchema<Row>& schemaOf();

#define TALDRIS_DECLARE_SCHEMA(List) \
    template <>                      \
    const RowSchema<Tbl##List>& schemaOf();
TALDRIS_TABLES(TALDRIS_DECLARE_SCHEMA)
TALDRIS_DECLARE_SCHEMA(Tokens)
#undef TALDRIS_DECLARE_SCHEMA

// Calls visit(column, value) for each value of a row, in order:
//     forEachValue(row, [&](const auto& column, const auto& value) { element[column.replyKey] = value; });
template <class Row, class Visit>
void forEachValue(Row& row, Visit visit) {
    for (const auto& column : schemaOf<std::remove_const_t<Row>>().columns) {
        std::visit([&](const auto& cell) { visit(column, row.*cell.field); }, column.cell);
    }
}

}  // namespace taldris
