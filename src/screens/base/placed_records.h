#pragma once

#include <utility>
#include <vector>

#include "core/list_request.h"
#include "presentation/language.h"

namespace taldris {

// The records that a list's rows were composed from. A row keeps its texts in the language of the moment it was
// composed, and the table's records give way to the next reply of any list that shares the table, so the list keeps
// its own to compose its rows again once another language is read.
template <typename Record>
class PlacedRecords {
public:
    // Adds a row for each record of the latest reply; `afresh` drops the earlier rows first. Rows that were composed in
    // another language are composed again before.
    template <typename RowList, typename Fill>
    void place(Vek_Handler& game, RowList& rows, bool afresh, const Fill& fill) {
        if (afresh) records_.clear();
        if (afresh || language_ != Language::GlobalLanguageVariable) {
            rows.clear();
            language_ = Language::GlobalLanguageVariable;
            for (const Record& record : records_) fill(rows.add(), record);
        }
        for (Record& record : takeRowsToPlace<Record>(game)) {
            fill(rows.add(), record);
            records_.push_back(std::move(record));
        }
    }

private:
    std::vector<Record> records_;
    int language_ = 0;
};

}  // namespace taldris
