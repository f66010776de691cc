// The tokens sync. The client does the charging and reports its balance and options; the world keeps them, and pays
// out what the tokens bought for the country.

#include "core/comma_text.h"
#include "core/constants.h"
#include "core/numbers.h"
#include "core/token_record.h"
#include "server/areas.h"

namespace taldris::server {
namespace {

constexpr auto schema = R"(
    CREATE TABLE paid_loans (
        playerID INTEGER NOT NULL REFERENCES countries ON DELETE CASCADE,
        proof TEXT NOT NULL,
        PRIMARY KEY (playerID, proof));)";

struct Loan {
    int money, land, turns, civilians;
};

constexpr int firstLoanOption = 25;
constexpr auto loans = [] {
    using namespace Constants;
    return std::to_array<Loan>({
        {WorldBankLoadOptionGiveMoney1, WorldBankLoadOptionGiveLand1, WorldBankLoadOptionGiveTurns1,
         WorldBankLoadOptionGiveCivilians1},
        {WorldBankLoadOptionGiveMoney2, WorldBankLoadOptionGiveLand2, WorldBankLoadOptionGiveTurns2,
         WorldBankLoadOptionGiveCivilians2},
        {WorldBankLoadOptionGiveMoney3, WorldBankLoadOptionGiveLand3, WorldBankLoadOptionGiveTurns3,
         WorldBankLoadOptionGiveCivilians3},
    });
}();

// The proof from before a loan holds the country's four figures and the option; the one from after it holds the four
// figures and what was added to each.
constexpr std::size_t beforeProofLength = 5;
constexpr std::size_t afterProofLength = 8;
constexpr std::string_view noProof = "0";

// The free-token offers that pay once, by `selectedFreeOption`.
constexpr std::pair<int, Field<int>> followOffers[] = {{1, &GameState::facebookCheck},
                                                       {2, &GameState::instagramCheck},
                                                       {5, &GameState::twitterCheck},
                                                       {6, &GameState::youtubeCheck}};

void takeSyncText(Call& call) {
    const auto text = call.cipher.DecryptedLocal(call.sealedText("cHashedKey"));
    requireWellFormed(text.has_value());
    const auto values = Functions::convertStringToArray2(*text);
    const auto& fields = tokensSyncFields();
    requireWellFormed(values.size() == fields.size());

    GameState& account = call.ownAccount();
    for (std::size_t index = 0; index < fields.size(); ++index) account.*fields[index] = integerOf(values[index]);
    // Another number means the record of the device's former account, or an empty one. Neither may replace this one.
    requireWellFormed(account.uID == call.playerId);
    for (const auto& [offer, rewarded] : followOffers) {
        if (account.selectedFreeOption == offer) account.*rewarded = 1;
    }
}

// Later syncs carry the last loan's proofs again, so each proof is paid only the first time that it is seen.
void payLoan(Call& call) {
    const std::string& proof = call.sealedText("beforeData");
    const auto after = call.cipher.openProof(call.sealedText("afterData"));
    if (proof == noProof) return;

    const auto before = call.cipher.openProof(proof);
    requireWellFormed(before && before->size() == beforeProofLength && after && after->size() == afterProofLength);
    const int option = integerOf(before->back());
    requireWellFormed(option >= firstLoanOption && option < firstLoanOption + std::ssize(loans));

    GameState* country = call.findCountry(call.playerId);
    if (!country || !call.sql.run("INSERT OR IGNORE INTO paid_loans VALUES (?, ?)", call.playerId, proof)) return;
    const Loan& loan = loans[option - firstLoanOption];
    country->MoneyX += loan.money;
    addTo(country->LandX, loan.land);
    addTo(country->TurnsX, loan.turns);
    addTo(country->CiviliansX, loan.civilians);
}

Answer syncTokens(Call& call) {
    takeSyncText(call);
    payLoan(call);
    return {};
}

}  // namespace

Area tokensSyncArea() {
    return {.schema = schema, .scripts = {{"tokens_update7", syncTokens, {}, Caller::Account}}};
}

}  // namespace taldris::server
