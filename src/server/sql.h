#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace SQLite {
class Database;
}

namespace taldris::server {

using Json = nlohmann::json;

// The world's database. Values are always bound, one for each `?`, and never written into a statement.
// A row is a JSON object by column name, so a query that names its columns as the client does is a reply already.
class Sql {
public:
    using Values = std::vector<Json>;

    // The file is made when it is missing; ":memory:" is none.
    explicit Sql(const std::string& file);
    ~Sql();

    // Several statements without values.
    void execute(const std::string& statements);

    // Gives the number of rows changed.
    int run(const std::string& statement, const auto&... values) { return runWith(statement, {Json(values)...}); }
    // Gives the new row's number.
    int insert(const std::string& statement, const auto&... values) {
        run(statement, values...);
        return lastInsertedId();
    }

    std::vector<Json> rows(const std::string& query, const auto&... values) {
        return rowsWith(query, {Json(values)...});
    }
    std::optional<Json> row(const std::string& query, const auto&... values) {
        auto found = rows(query, values...);
        if (found.empty()) return std::nullopt;
        return std::move(found.front());
    }
    bool exists(const std::string& query, const auto&... values) { return !rows(query, values...).empty(); }

    // These are for a query of one column. No row, and NULL, count as 0 or the empty text.
    template <typename T = int>
    std::vector<T> column(const std::string& query, const auto&... values) {
        std::vector<T> cells;
        for (const Json& found : rows(query, values...)) {
            cells.push_back(found.front().is_null() ? T{} : found.front().template get<T>());
        }
        return cells;
    }
    template <typename T = int>
    T value(const std::string& query, const auto&... values) {
        const auto cells = column<T>(query, values...);
        return cells.empty() ? T{} : cells.front();
    }

    // For a number of values that only the caller knows.
    int runWith(const std::string& statement, const Values& values);
    std::vector<Json> rowsWith(const std::string& query, const Values& values);

private:
    int lastInsertedId() const;

    std::unique_ptr<SQLite::Database> database_;
};

}  // namespace taldris::server
