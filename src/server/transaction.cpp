/*
 * Runs one request's work on the world inside one database transaction. Accounts and countries are
 * loaded as shared states, changed in memory, and written by `save`, which also renews the
 * ranking. Other tables are written directly by SQL. `commit` makes it all last and hands over the
 * mail, while a transaction destroyed without it is rolled back. What belongs to an area of the
 * game is added through the `Area` hooks.
 */
#include "server/transaction.h"

#include <fmt/format.h>

#include "core/account_requests.h"
#include "core/numbers.h"
#include "core/token_record.h"
#include "server/areas.h"
#include "server/countries.h"

namespace taldris::server {
namespace {

static_assert(firstComputerId == firstAccountNumber);

// Static because `StateTable` keeps only a reference to its keys, so a temporary list would be
// gone after the constructor.
const ReplyKeys& storedCountryKeys() {
    static const ReplyKeys keys = joined({ownCountryKeys(), {TALDRIS_KEY(contactAllow), TALDRIS_KEY(contactOption)}});
    return keys;
}

GameState& required(GameState* state, std::string_view kind, int playerId) {
    if (!state) throw std::logic_error(fmt::format("Player {} has no {}", playerId, kind));
    return *state;
}

// Equal powers are ordered by the lower playerID, so places are unique: powers 50, 90 and 50 for
// players 1, 2 and 3 give places 2, 1 and 3. The last condition spares the rows whose place stays
// the same.
void rankCountries(Sql& sql) {
    sql.run(R"(
        UPDATE countries SET worldRank = ranked.place
        FROM (SELECT playerID, row_number() OVER (ORDER BY rankTotalPower DESC, playerID) AS place FROM countries) ranked
        WHERE ranked.playerID = countries.playerID AND worldRank != ranked.place)");
}

}  // namespace

Transaction::Transaction(Sql& database, std::int64_t unixSeconds, RandomSource& draws, const MCrypt& sharedCipher,
                         Secrets& requestSecrets)
    : sql(database),
      now(unixSeconds),
      random(draws),
      cipher(sharedCipher),
      secrets(requestSecrets),
      accounts_(database, "accounts", userKeys()),
      countries_(database, "countries", storedCountryKeys()) {
    // IMMEDIATE takes the write lock now, so no other connection can write between this
    // transaction's reads and its own writes.
    sql.execute("BEGIN IMMEDIATE");
}

// Also runs while an exception passes through, so the rollback must not throw another.
Transaction::~Transaction() {
    if (committed_) return;
    try {
        sql.execute("ROLLBACK");
    } catch (const std::exception&) {
        // After some errors, such as a full disk, SQLite has rolled back by itself.
    }
}

// The cascade removes a country's news along with its row. It works because `Sql` turns foreign
// keys on.
std::string Transaction::schema() {
    return fmt::format(R"(
        CREATE TABLE accounts ({}, device TEXT UNIQUE, langID INTEGER NOT NULL DEFAULT 1);
        CREATE TABLE countries ({});
        CREATE TABLE general_news (
            idNews INTEGER PRIMARY KEY,
            playerID INTEGER NOT NULL REFERENCES countries ON DELETE CASCADE,
            newsType INTEGER NOT NULL,
            newsData TEXT NOT NULL,
            timeSent INTEGER NOT NULL,
            seen INTEGER NOT NULL DEFAULT 0);
        CREATE INDEX general_news_by_player ON general_news (playerID);)",
                       StateTable::columnsOf(userKeys()), StateTable::columnsOf(storedCountryKeys()));
}

GameState& Transaction::account(int playerId) {
    return required(findAccount(playerId), "account", playerId);
}

// Every lookup first brings the country up to `now`, so callers do not see a stale state.
GameState* Transaction::findCountry(int playerId) {
    GameState* found = countries_.find(playerId);
    if (found) catchUp(*found, now);
    return found;
}

GameState& Transaction::country(int playerId) {
    return required(findCountry(playerId), "country", playerId);
}

// Saves first, because the queries below read the tables and not the loaded states. The rank is
// queried since `rankCountries` changes it by SQL alone. The extra figures go into a copy, so that
// a later `save` does not store them.
GameState Transaction::described(int playerId) {
    const GameState& stored = country(playerId);
    save();
    GameState copy = stored;
    copy.serverTimeX = saturate(now);
    copy.WorldRankX = sql.value("SELECT worldRank FROM countries WHERE playerID = ?", playerId);
    copy.totalPlayers = sql.value("SELECT count(*) FROM countries");
    copy.GeneralNews = sql.value("SELECT count(*) FROM general_news WHERE playerID = ? AND NOT seen", playerId);
    runHooks(&Area::describeCountry, *this, copy);
    return copy;
}

Json Transaction::relation(int viewerId, int otherId) {
    Json flags = Json::object();
    runHooks(&Area::describeRelation, *this, viewerId, otherId, flags);
    return flags;
}

// The relation's flags replace country fields of the same name, and a key that neither side
// supplies is sent as 0.
Json Transaction::targetPayload(int viewerId, int targetId, TargetLoad load) {
    // A key has the same name on either side, and a target's load shows only some of them.
    Json known = objectOf(described(targetId), ownCountryKeys());
    known.update(relation(viewerId, targetId));
    Json payload = Json::object();
    for (const ReplyKey& key : targetKeys(load)) payload[key.name] = known.value(key.name, Json(0));
    return payload;
}

// With the role `sender` it reads `senderID` and adds `senderLeaderName` and its fellows. A
// country that no longer exists gives empty names and title 0.
void Transaction::addNames(Json& row, const std::string& role) {
    const Json names =
        sql.row("SELECT leaderName, leaderTitle, countryName FROM countries WHERE playerID = ?", row.at(role + "ID"))
            .value_or(Json::object());
    row[role + "LeaderName"] = names.value("leaderName", "");
    row[role + "LeaderTitle"] = names.value("leaderTitle", 0);
    row[role + "CountryName"] = names.value("countryName", "");
}

// In an empty table `max` is NULL, so the first account gets `firstAccountNumber`. Later ones get
// the highest number plus one. Accounts without a device store NULL, which UNIQUE allows many
// times, but a device already in use makes the insert throw.
int Transaction::openAccount(const std::optional<std::string>& device) {
    const int playerId =
        sql.insert("INSERT INTO accounts (uID, device) SELECT coalesce(max(uID) + 1, ?), ? FROM accounts",
                   firstAccountNumber, device ? Json(*device) : Json());
    endowAccount(account(playerId));
    return playerId;
}

GameState& Transaction::foundCountry(int playerId, const Founding& founding) {
    constexpr int realCountries = 180;  // the flags that follow them belong to none

    // The row must exist before `country` can load it. `?2` fills two columns, so two values are
    // enough, and the rest start at their defaults.
    sql.run("INSERT INTO countries (playerID, lastPlayTime, joinTime) VALUES (?1, ?2, ?2)", playerId, now);
    GameState& founded = country(playerId);
    founded.LeaderNameX = founding.leaderName;
    founded.CountryNameX = founding.countryName;
    founded.CapitalNameX = founding.capitalName;
    founded.LeaderTitleX = founding.leaderTitle;
    founded.GovernmentTypeX = founding.governmentType;
    founded.FromCountryX = draw(1, realCountries);
    founded.PlayerLangX = sql.value("SELECT langID FROM accounts WHERE uID = ?", playerId);
    endowCountry(founded, newCountryStrength);
    return founded;
}

void Transaction::deleteCountry(int playerId) {
    // The hooks come first, while the country's row can still be read.
    runHooks(&Area::countryDeleted, *this, playerId);
    countries_.remove(playerId);
    // `save` ranks only after it has written a changed country, so the gap is closed here: without
    // the second of three, the third moves up.
    rankCountries(sql);
}

void Transaction::addGeneralNews(int playerId, NewsType type, std::int64_t figure) {
    sql.run("INSERT INTO general_news (playerID, newsType, newsData, timeSent) VALUES (?, ?, ?, ?)", playerId, type,
            numberText(saturate(figure)), now);
}

// `updateTotals` settles each loaded country before it is compared. Ranking follows the writing,
// since it reads the powers from the table.
void Transaction::save() {
    accounts_.save();
    if (countries_.save(updateTotals)) rankCountries(sql);
}

// If COMMIT throws, `committed_` stays false and the destructor rolls back, and the caller gets no
// mail for work that was undone.
std::vector<Mail> Transaction::commit() {
    save();
    sql.execute("COMMIT");
    committed_ = true;
    return std::move(mail_);
}

}  // namespace taldris::server
