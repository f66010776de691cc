/*
 * Carries values between JSON and SQLite. Each call prepares its statement afresh, binds the
 * values in order and steps it, and rows come back as JSON objects by column name. The templates
 * in the header all end in `runWith` or `rowsWith`.
 */
#include "server/sql.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

namespace taldris::server {
namespace {

// How long to wait for another process that has the same world open.
constexpr int busyMilliseconds = 5000;

// Refuses a wrong count, since SQLite would read an unbound parameter as NULL without complaint. A
// numbered parameter counts once however often it is used.
void bindAll(SQLite::Statement& statement, const Sql::Values& values) {
    if (statement.getBindParameterCount() != std::ssize(values)) {
        throw std::logic_error("Wrong number of values for: " + statement.getQuery());
    }
    // SQLite numbers its parameters from 1.
    int index = 0;
    for (const Json& value : values) {
        ++index;
        if (value.is_null()) {
            statement.bind(index);
        } else if (value.is_string()) {
            statement.bind(index, value.get_ref<const std::string&>());
        } else if (value.is_number_float()) {
            statement.bind(index, value.get<double>());
        } else if (value.is_boolean()) {
            statement.bind(index, value.get<bool>() ? 1 : 0);
        } else {
            // Integers and enum values land here. An array or object makes `get` throw, so it must
            // be turned into text first.
            statement.bind(index, value.get<std::int64_t>());
        }
    }
}

// Follows the type of the stored value, not the declared column, so cells of one column may differ
// in JSON type.
Json cellOf(const SQLite::Column& column) {
    if (column.isNull()) return nullptr;
    if (column.isInteger()) return column.getInt64();
    if (column.isFloat()) return column.getDouble();
    return column.getString();
}

}  // namespace

Sql::Sql(const std::string& file)
    : database_(
          std::make_unique<SQLite::Database>(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, busyMilliseconds)) {
    // With a write-ahead log a commit does not wait for the disk, and a crash still leaves a whole world.
    execute("PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL; PRAGMA foreign_keys = ON");
}

Sql::~Sql() = default;

void Sql::execute(const std::string& statements) {
    database_->exec(statements);
}

int Sql::runWith(const std::string& statement, const Values& values) {
    SQLite::Statement prepared(*database_, statement);
    bindAll(prepared, values);
    return prepared.exec();
}

// Two columns of the same name share one key and the later one wins, so a join needs aliases to
// keep both.
std::vector<Json> Sql::rowsWith(const std::string& query, const Values& values) {
    SQLite::Statement prepared(*database_, query);
    bindAll(prepared, values);
    std::vector<Json> found;
    while (prepared.executeStep()) {
        Json& row = found.emplace_back(Json::object());
        for (int index = 0; index < prepared.getColumnCount(); ++index) {
            row[prepared.getColumnName(index)] = cellOf(prepared.getColumn(index));
        }
    }
    return found;
}

// Belongs to the connection, so it must be read before another insert runs.
int Sql::lastInsertedId() const {
    return static_cast<int>(database_->getLastInsertRowid());
}

}  // namespace taldris::server
