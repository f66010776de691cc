/*
 * Moves money between countries and their alliance's bank, and lists those moves. Each move is a
 * row in the book and a matching change of the alliance's balance, and one function makes both so
 * that they agree. The scripts run all their checks before they touch any money. A deposit that
 * has been paid already can be booked directly, without those checks.
 */
#include "alliances/alliance_rules.h"
#include "server/areas/alliances/alliances.h"

namespace taldris::server::alliances {
namespace {

using Alliance::BankAction;

// Both enums start at 4 because 2 and 3 are taken by the common refusals of these scripts.
enum class Deposit { CannotPay = 4, OnceADay };
enum class Withdrawal { NotLeader = 4, BankCannotPay, NotMember, OnceADay };

int balanceOf(Transaction& world, int allianceId) {
    return world.sql.value("SELECT allianceBank FROM alliances WHERE allianceID = ?", allianceId);
}

// The day is the last 24 hours, not a calendar day: a booking at second 1000 blocks the next one
// through 87399 and frees it at 87400. It is looked up by player and not by alliance, so a change
// of sides does not reset it.
bool hasBookedToday(Transaction& world, int playerId, BankAction action) {
    return world.sql.exists("SELECT 1 FROM alliance_bank WHERE dPlayerID = ? AND dType = ? AND dTime > ?", playerId,
                            codeOf(action), world.now - day);
}

// The insert names no columns, so its values must keep the order of the table's definition.
void book(Transaction& world, int allianceId, int playerId, BankAction action, int amount, std::int64_t time) {
    world.sql.run("INSERT INTO alliance_bank VALUES (?, ?, ?, ?, ?)", allianceId, playerId, codeOf(action), amount,
                  time);
    world.sql.run("UPDATE alliances SET allianceBank = allianceBank + ? WHERE allianceID = ?",
                  action == BankAction::Deposit ? amount : -amount, allianceId);
}

Answer listTransactions(Call& call) {
    const int allianceId = ownAlliance(call, emptyListCode);
    // An actionType of 0 matches every row, any other only its own kind. The rowid puts the later
    // of two bookings in the same second first.
    auto rows = call.sql.rows(R"(
        SELECT dPlayerID, dType, dMoney, dTime, leaderName AS dLeaderName, leaderTitle AS dLeaderTitle,
               countryName AS dCountryName
        FROM alliance_bank JOIN countries ON playerID = dPlayerID
        WHERE allianceID = ? AND ? IN (0, dType) ORDER BY dTime DESC, alliance_bank.rowid DESC)",
                              allianceId, call.integer("actionType"));
    return listAnswer(std::move(rows), {.page = call.integer("cPage"), .header = summaryOf(call, allianceId)});
}

Answer deposit(Call& call) {
    const int amount = call.integer("moneyAmount", 1);
    const int allianceId = ownAlliance(call, Deposit::CannotPay);
    GameState& country = call.ownCountry();
    // The second test keeps the balance within an int. It subtracts because adding first could
    // itself overflow: with 100 left below INT_MAX, a deposit of 100 passes and 101 is refused.
    require(country.MoneyX >= amount && amount <= INT_MAX - balanceOf(call, allianceId), Deposit::CannotPay);
    require(!hasBookedToday(call, call.playerId, BankAction::Deposit), Deposit::OnceADay);

    country.MoneyX -= amount;
    creditBank(call, allianceId, call.playerId, amount, call.now);
    return {};
}

Answer withdraw(Call& call) {
    const int amount = call.integer("moneyAmount", 1);
    const int memberId = call.integer("targetID");
    const int allianceId = ownAlliance(call, Withdrawal::NotLeader);
    require(leaderOf(call, allianceId) == call.playerId, Withdrawal::NotLeader);
    require(balanceOf(call, allianceId) >= amount, Withdrawal::BankCannotPay);
    GameState* member = call.findCountry(memberId);
    // The number is posted, so the country may be missing or belong to another alliance; both get
    // the same code.
    require(member && member->PlayerAllianceX == allianceId, Withdrawal::NotMember);
    // The limit is on the member who receives the money, not on the leader, who may pay several
    // members in one day.
    require(!hasBookedToday(call, memberId, BankAction::Withdrawal), Withdrawal::OnceADay);

    member->MoneyX += amount;
    book(call, allianceId, memberId, BankAction::Withdrawal, amount, call.now);
    return {};
}

}  // namespace

void creditBank(Transaction& world, int allianceId, int playerId, int amount, std::int64_t time) {
    book(world, allianceId, playerId, BankAction::Deposit, amount, time);
}

std::vector<Script> bankScripts() {
    return {{"alliance_get_money_pool", listTransactions},
            {"alliance_deposit_money", deposit, keyBeforePlayer},
            {"alliance_withdraw_money", withdraw, keyBeforePlayer}};
}

}  // namespace taldris::server::alliances
