/*
 * Turns script results into JSON replies. Single values and objects go into the top-level fields,
 * while a list is cut to its page, completed and wrapped as an object first.
 */
#include "server/answer.h"

#include <algorithm>

namespace taldris::server {
namespace {

// Players' texts need not be valid UTF-8.
std::string textOf(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

std::string Answer::body() const {
    Json reply = fields;
    // Set last, so the code wins over a field of the same name.
    reply["success"] = code.number;
    return textOf(reply);
}

Answer valueAnswer(const std::string& key, Json value) {
    Answer answer;
    answer.fields[key] = std::move(value);
    return answer;
}

Answer objectAnswer(const Json& payload) {
    return valueAnswer("user", textOf(payload));
}

Answer listAnswer(std::vector<Json> rows, const ListOptions& options) {
    // Returning here also keeps the clamp below valid, which needs at least one page.
    if (rows.empty()) return {emptyListCode};

    const int total = static_cast<int>(rows.size());
    if (options.page) {
        // Rounds up: 21 rows make 3 pages. Page 5 is then clamped to 3, first is 20, and only the
        // last row stays.
        const int pages = (total + rowsPerPage - 1) / rowsPerPage;
        const int first = (std::clamp(*options.page, 1, pages) - 1) * rowsPerPage;
        rows.resize(std::min(first + rowsPerPage, total));
        rows.erase(rows.begin(), rows.begin() + first);
    }
    if (options.complete) std::ranges::for_each(rows, options.complete);

    Json payload = options.header;
    payload[options.totalKey] = total;
    payload["howManyShowingNow"] = rows.size();
    payload["PackageData"] = std::move(rows);
    return objectAnswer(payload);
}

}  // namespace taldris::server
