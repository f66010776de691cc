#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/country_keys.h"
#include "core/mcrypt.h"
#include "core/news_type.h"
#include "engine/services.h"
#include "server/mail.h"
#include "server/secrets.h"
#include "server/sql.h"
#include "server/state_table.h"

namespace taldris::server {

// The computer countries have the first player numbers, from the weakest to the strongest, and are never deleted.
inline constexpr int firstComputerId = 2;
inline constexpr int computerCount = 40;
inline constexpr int lastComputerId = firstComputerId + computerCount - 1;

constexpr bool isComputer(int playerId) {
    return playerId >= firstComputerId && playerId <= lastComputerId;
}

// What a founder chooses.
struct Founding {
    std::string leaderName;
    std::string countryName;
    std::string capitalName;
    int leaderTitle = 1;
    int governmentType = 1;
};

// The world at one moment, as scripts and hooks work on it. All of its changes are kept, or none.
//
// Accounts and countries are game states, so the client's rules apply to them: change their fields and they are saved.
// Their tables, `accounts` (by `uID`) and `countries` (by `playerID`), have a column for each key of the user load and
// of the own-country load. Query these freely, after `save()` if your own changes matter, but never write to them.
class Transaction {
public:
    Transaction(Sql& database, std::int64_t unixSeconds, RandomSource& draws, const MCrypt& sharedCipher,
                Secrets& requestSecrets);
    Transaction(const Transaction&) = delete;
    ~Transaction();

    static std::string schema();

    Sql& sql;
    const std::int64_t now;
    RandomSource& random;
    const MCrypt& cipher;
    // Passwords and codes go through these, never the functions of secrets.h, so that a request may wait for a hash.
    Secrets& secrets;

    // A uniform draw with both ends included.
    int draw(int lowest, int highest) { return static_cast<int>(random.between(lowest, highest)); }

    // `find` gives null for a number that names none; the others throw.
    GameState* findAccount(int playerId) { return accounts_.find(playerId); }
    GameState& account(int playerId);
    // A country comes with the turns that it has gained by now, and without the cooldowns that have run out.
    GameState* findCountry(int playerId);
    GameState& country(int playerId);

    // A copy of a country as a load sends it: with its totals and ranks up to date, and what every area adds.
    GameState described(int playerId);
    // What every area says about one player as another sees it, under the client's keys ("areAllies", "allowToWar").
    Json relation(int viewerId, int otherId);
    // The payload of a load of a whole target.
    Json targetPayload(int viewerId, int targetId, TargetLoad load);
    // For the role "sender", adds "senderLeaderName", "senderLeaderTitle" and "senderCountryName" to a row that has a
    // "senderID". A country that is gone has empty names.
    void addNames(Json& row, const std::string& role);

    // Gives the new player number. A computer has no device.
    int openAccount(const std::optional<std::string>& device);
    GameState& foundCountry(int playerId, const Founding& founding);
    // Every reference to the country's state ends here.
    void deleteCountry(int playerId);

    void addGeneralNews(int playerId, NewsType type, std::int64_t figure);
    // It leaves when the transaction is committed.
    void sendMail(Mail mail) { mail_.push_back(std::move(mail)); }
    const std::vector<Mail>& mailToSend() const { return mail_; }

    // Writes the changed accounts and countries to their tables, and ranks the countries anew.
    void save();
    // Gives the mail to send.
    std::vector<Mail> commit();

private:
    StateTable accounts_;
    StateTable countries_;
    std::vector<Mail> mail_;
    bool committed_ = false;
};

}  // namespace taldris::server
