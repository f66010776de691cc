#pragma once

#include <climits>
#include <string>
#include <string_view>
#include <vector>

#include "server/answer.h"
#include "server/transaction.h"

namespace taldris::server {

struct MalformedForm {};

// Ends the script, undoes its changes and replies with its code for a malformed form.
inline void requireWellFormed(bool condition) {
    if (!condition) throw MalformedForm{};
}

// One request: the world, the form and who posted it.
class Call : public Transaction {
public:
    static constexpr std::size_t longestText = 255;

    Call(Sql& database, std::int64_t unixSeconds, RandomSource& draws, const MCrypt& sharedCipher, Secrets& secrets,
         const Form& form)
        : Transaction(database, unixSeconds, draws, sharedCipher, secrets), form_(form) {}

    // The account of the posting device, never a posted number; 0 when the device has none.
    int playerId = 0;

    GameState& ownCountry() { return country(playerId); }
    GameState& ownAccount() { return account(playerId); }

    // A field that is missing, or is not what is asked for, makes the form malformed.
    const std::string& text(std::string_view name, std::size_t longest = longestText) const;
    int integer(std::string_view name, int lowest = INT_MIN, int highest = INT_MAX) const;
    std::int64_t integer64(std::string_view name) const;
    double decimal(std::string_view name) const;
    // The values of a sealed record.
    std::vector<std::string> record(std::string_view name) const;
    // A sealed text, as it was posted.
    const std::string& sealedText(std::string_view name) const;
    const std::string& device() const;

private:
    const Form& form_;
};

// A value of an opened record, under the same rule as a field.
int integerOf(std::string_view value);
std::int64_t integer64Of(std::string_view value);

}  // namespace taldris::server
