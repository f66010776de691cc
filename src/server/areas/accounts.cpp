// Registration, the user load, and the e-mail login by which an account moves between devices.

#include <fmt/format.h>

#include "core/account_requests.h"
#include "core/functions.h"
#include "server/areas.h"

namespace taldris::server {
namespace {

// The primary key allows one login for each account. E-mails are unique and looked up without
// regard to ASCII case. An expiry of 0 means that no reset code is pending.
constexpr auto schema = R"(
    CREATE TABLE logins (
        uID INTEGER PRIMARY KEY REFERENCES accounts,
        email TEXT NOT NULL UNIQUE COLLATE NOCASE,
        passwordHash TEXT NOT NULL,
        resetCodeHash TEXT NOT NULL DEFAULT '',
        resetCodeExpiry INTEGER NOT NULL DEFAULT 0);)";

// Every script here says the same of a client that it does not accept.
constexpr CommonRefusals notAccepted{.badClientKey = 2};

enum class Registration { AlreadyRegistered = 3 };
// The values run on from 3, so EmailTaken is 6 and AlreadyLinked 7. They are sent as the reply's
// code, and a new entry in the middle would shift those after it.
enum class Link { UnknownDevice = 3, BadEmail, BadPassword, EmailTaken, AlreadyLinked };
enum class Restore { BadDetails = 3, NoSuchLogin };
enum class ResetRequest { BadEmail = 3, NoSuchLogin = 5 };
enum class Reset { NoSuchLogin = 3, WrongCode };

constexpr std::size_t shortestPassword = 6;
constexpr std::size_t resetCodeBytes = 4;
constexpr std::size_t newPasswordBytes = 6;
constexpr int resetCodeSeconds = 3600;

// A player number of 0 marks a device without an account, and isNew must be taken before the new
// number overwrites it. The language is stored in both cases. AlreadyRegistered is returned and
// not refused, because a refusal would undo that update.
Answer registerDevice(Call& call) {
    const int language = call.integer("langID");
    const bool isNew = call.playerId == 0;
    if (isNew) call.playerId = call.openAccount(call.device());
    call.sql.run("UPDATE accounts SET langID = ? WHERE uID = ?", language, call.playerId);
    return isNew ? Answer{} : Answer{Registration::AlreadyRegistered};
}

// The first load can overtake its registration, and a device whose account has moved away never registers again.
// So a load opens the account that it misses.
Answer loadUser(Call& call) {
    if (call.playerId == 0) call.playerId = call.openAccount(call.device());
    // A copy on purpose: the joined flag and whatever the hooks fill in are for the reply and
    // leave the world's own account as it was.
    GameState account = call.ownAccount();
    account.isJoinedTheGame = call.findCountry(call.playerId) ? 1 : 0;
    runHooks(&Area::describeAccount, call, account);
    // Here "user" is a real JSON array with one object, not the JSON text that objectAnswer puts
    // under the same key.
    return valueAnswer("user", Json::array({objectOf(account, userKeys())}));
}

// Finds the login by e-mail alone and gives nothing when there is none. Proving the password or
// the code is left to the function that asks.
std::optional<Json> postedLogin(Call& call) {
    return call.sql.row("SELECT * FROM logins WHERE email = ?", call.text("email"));
}

Answer linkAccount(Call& call) {
    const std::string& email = call.text("email");
    const std::string& password = call.text("password");
    require(Functions::validateEmail(email), Link::BadEmail);
    require(password.size() >= shortestPassword, Link::BadPassword);
    // Asked before the e-mail is looked up, so an account that posts its own linked address hears
    // AlreadyLinked and not EmailTaken. Both tests come before the insert, which would otherwise
    // break the table's unique keys.
    require(!call.sql.exists("SELECT 1 FROM logins WHERE uID = ?", call.playerId), Link::AlreadyLinked);
    require(!postedLogin(call), Link::EmailTaken);
    call.sql.run("INSERT INTO logins (uID, email, passwordHash) VALUES (?, ?, ?)", call.playerId, email,
                 call.secrets.hashSecret(password));
    return {};
}

// The account that the device had so far stays in the world, and its own login can bring it back.
Answer restoreAccount(Call& call) {
    const std::string& password = call.text("password");
    require(Functions::validateEmail(call.text("email")) && password.size() >= shortestPassword, Restore::BadDetails);
    const auto login = postedLogin(call);
    // An unknown e-mail and a wrong password get the same code. The login is tested first because
    // the hash can only be read from a row that exists.
    require(login && call.secrets.matchesHash(password, login->value("passwordHash", "")), Restore::NoSuchLogin);
    // The device leaves its present account before it goes to the restored one, so no two accounts
    // hold it at once. If both are the same account, the second update simply puts it back.
    call.sql.run("UPDATE accounts SET device = NULL WHERE uID = ?", call.playerId);
    call.sql.run("UPDATE accounts SET device = ? WHERE uID = ?", call.device(), login->at("uID"));
    return {};
}

Answer mailResetCode(Call& call) {
    require(Functions::validateEmail(call.text("email")), ResetRequest::BadEmail);
    const auto login = postedLogin(call);
    require(login.has_value(), ResetRequest::NoSuchLogin);
    const std::string code = call.secrets.randomSecret(resetCodeBytes);
    // Only the hash is stored; the plain code exists just in the mail. A new request overwrites
    // the earlier code, so the latest mail alone counts. A code made at second 10000 works through
    // 13599 and is refused from 13600 on.
    call.sql.run("UPDATE logins SET resetCodeHash = ?, resetCodeExpiry = ? WHERE uID = ?",
                 call.secrets.hashSecret(code), call.now + resetCodeSeconds, login->at("uID"));
    call.sendMail(
        {login->at("email"), "Your Taldris reset code", fmt::format("Enter this code within an hour: {}", code)});
    return {};
}

Answer mailNewPassword(Call& call) {
    const std::string& code = call.text("generatedCode");
    const auto login = postedLogin(call);
    require(login.has_value(), Reset::NoSuchLogin);

    // A code is good for one try, right or wrong.
    call.sql.run("UPDATE logins SET resetCodeHash = '', resetCodeExpiry = 0 WHERE uID = ?", login->at("uID"));
    // The login was read before the update above, so this still compares with the old hash and
    // expiry. With no code pending the expiry is 0, and the time test alone turns the request
    // down.
    if (call.now >= login->at("resetCodeExpiry") ||
        !call.secrets.matchesHash(code, login->value("resetCodeHash", ""))) {
        // Returned and not refused: a refusal would undo the update that has just used up the
        // code, and the player could go on guessing.
        return {Reset::WrongCode};
    }
    const std::string password = call.secrets.randomSecret(newPasswordBytes);
    call.sql.run("UPDATE logins SET passwordHash = ? WHERE uID = ?", call.secrets.hashSecret(password),
                 login->at("uID"));
    call.sendMail({login->at("email"), "Your new Taldris password", fmt::format("Your new password is: {}", password)});
    return {};
}

// The practice world is built with the client, so it finds no version outdated.
Answer checkVersion(Call& call) {
    requireWellFormed(!call.text("gameVersionNum").empty());
    return objectAnswer({{"countryCode", ""}, {"checkVersionStatus", 0}});
}

}  // namespace

// Most scripts ask only for the client key, because they must work for a device that has no
// account yet. Linking needs one, as the login is stored under the caller's number. A malformed
// form answers 2 throughout, since that code defaults to the one for a bad client key.
Area accountsArea() {
    return {
        .schema = schema,
        .scripts =
            {
                {"user_register", registerDevice, notAccepted, Caller::Client},
                {"user_load_data", loadUser, notAccepted, Caller::Client},
                {"account_connect_mob",
                 linkAccount,
                 {.unknownPlayer = Link::UnknownDevice, .badClientKey = 2},
                 Caller::Account},
                {"account_load_mob", restoreAccount, notAccepted, Caller::Client},
                {"account_forgot_one_mob", mailResetCode, notAccepted, Caller::Client},
                {"account_forgot_two_mob", mailNewPassword, notAccepted, Caller::Client},
                {"user_version_code_check", checkVersion, notAccepted, Caller::Anyone},
            },
    };
}

}  // namespace taldris::server
