/*
 * Builds the requests whose replies carry a list. `listRequest` wraps the caller's own steps:
 * before sending, the total is zeroed and the screen is told to update; on a reply, the leading
 * keys are read first, since the total among them limits the page. The page then fills the
 * parallel arrays of the state and lastly the table. `takeRowsToPlace` later hands over the rows
 * of that table that have no mark yet.
 */
#include "core/list_request.h"

#include <algorithm>
#include <optional>

#include "core/row_schema.h"
#include "core/vek_handler.h"

namespace taldris {
namespace {

// The rows of a reply by their position; a null element leaves a gap.
template <class Row>
using Page = std::vector<std::optional<Row>>;

template <class Row>
Row readRow(const JsonValue& element) {
    Row row;
    forEachValue(row, [&]<class Value>(const Column<Row>& column, Value& value) {
        // Only an `int` column can be required; other types are read leniently whatever their flag
        // says.
        const bool required = std::is_same_v<Value, int> && !column.lenient;
        readValue(element[column.replyKey], required ? Reading::Required : Reading::Lenient, value);
    });
    return row;
}

// The total counts the rows of all pages and comes from outside, so it only ever shortens a page.
template <class Row>
Page<Row> readPage(const JsonValue& payload, int total) {
    // Returns before `PackageData` is touched, because `array()` throws when it is missing and an
    // empty list may come without it.
    if (total < 1) return {};
    const JsonValue elements = payload["PackageData"].array();
    // With 20 elements, a total of 7 gives 7 rows and a total of 500 gives 20.
    Page<Row> page(std::min(elements.size(), static_cast<std::size_t>(total)));
    for (std::size_t position = 0; position < page.size(); ++position) {
        const JsonValue element = elements.at(position);
        if (!element.isAbsent()) page[position] = readRow<Row>(element);
    }
    return page;
}

template <class Row, class Value>
void fillColumn(GameState& state, const Cell<Row, Value>& cell, const Page<Row>& page) {
    auto& array = state.*cell.array;
    array.clear();
    // A gap gets an empty value, so index i means the same row in each array.
    for (const auto& row : page) array.push_back(row ? *row.*cell.field : Value{});
}

template <class Row>
void renewArrays(GameState& state, const Page<Row>& page) {
    const auto& schema = schemaOf<Row>();
    for (const auto& column : schema.columns) {
        std::visit([&](const auto& cell) { fillColumn(state, cell, page); }, column.cell);
    }
    (state.*schema.marks).assign(page.size(), 0);
}

template <class Row>
Table<Row>& tableOf(Vek_Handler& game) {
    return game.db.tables().*schemaOf<Row>().table;
}

template <class Row>
void refillTable(Table<Row>& table, Page<Row> page) {
    table.clear();
    for (auto& row : page) {
        if (row) table.add(std::move(*row));
    }
}

ReplyKeys keysBeforeRows(const ListDescription& list) {
    ReplyKeys counts{{std::string(list.totalKey), list.total}};
    if (list.paged) counts.push_back(TALDRIS_KEY(howManyShowingNow));
    return joined({counts, list.header});
}

std::function<void(Vek_Handler&)> listPreparation(const ListDescription& list, std::function<void(Vek_Handler&)> own) {
    // Copies what it needs, because the function outlives `list`.
    return [screen = list.screen, total = list.total, own = std::move(own)](Vek_Handler& game) {
        game.*total = 0;
        game.signalsOf(screen).updateData = true;
        game.signalsOf(screen).clearData = true;
        if (own) own(game);
    };
}

}  // namespace

template <class Row>
Request listRequest(ListDescription list, Request request) {
    request.prepare = listPreparation(list, std::move(request.prepare));
    request.read = [keys = keysBeforeRows(list), total = list.total, own = std::move(request.read)](
                       Vek_Handler& game, const Reply& reply) {
        const JsonValue payload = reply.payload();
        readKeys(game, payload, keys);
        Page<Row> page = readPage<Row>(payload, game.*total);
        // Without rows the arrays keep their contents, while the table is still emptied below.
        if (game.*total > 0) renewArrays(game, page);
        // The caller's step sees the new arrays but still the old table.
        if (own) own(game, reply);
        // Last, because a table is not put back when the reply proves malformed.
        refillTable(tableOf<Row>(game), std::move(page));
    };
    return request;
}

std::vector<Outcome> listOutcomes(std::string_view whenEmpty) {
    return {{successCode, "Success"},
            {2, "Case did not find the uID"},
            {3, "Case security code not good"},
            {4, whenEmpty},
            {anyOtherCode, "Problem with data"}};
}

template <class Row>
std::vector<Row> takeRowsToPlace(Vek_Handler& game) {
    std::vector<int>& marks = game.*schemaOf<Row>().marks;
    std::vector<Row> rows = tableOf<Row>(game).listed();
    std::size_t placed = 0;
    // Stops at the first row already marked, so a second call returns nothing new until
    // `renewArrays` resets the marks. Gaps make the table shorter than the marks, hence the
    // minimum.
    for (; placed < std::min(rows.size(), marks.size()) && marks[placed] == 0; ++placed) {
        marks[placed] = rows[placed].filterKey();
    }
    rows.resize(placed);
    return rows;
}

#define TALDRIS_INSTANTIATE_LIST(List)                                 \
    template Request listRequest<Tbl##List>(ListDescription, Request); \
    template std::vector<Tbl##List> takeRowsToPlace<Tbl##List>(Vek_Handler&);
// The templates are defined here, so a list missing from this macro fails to link elsewhere.
TALDRIS_LIST_TABLES(TALDRIS_INSTANTIATE_LIST)

}  // namespace taldris
