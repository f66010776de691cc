// The tokens sync. The client does the charging and reports its balance and options; the world keeps them, and pays
// out what the tokens bought for the country.

#include "core/comma_text.h"
#include "core/token_record.h"
#include "server/areas.h"
#include "server/countries.h"
#include "tokens/follow_offers.h"
#include "tokens/loans.h"

namespace taldris::server {
namespace {

// The proof from before a loan holds the country's four figures and the option; the one from after it holds the four
// figures and what was added to each.
constexpr std::size_t beforeProofLength = 5;
constexpr std::size_t afterProofLength = 8;
constexpr std::string_view noProof = "0";
// The `reasonCheck` that tells the client to refuse a loan for want of a living country.
constexpr int noCountryToLendTo = 3;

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
    for (const FollowOffer& offer : followOffers) {
        if (account.selectedFreeOption == offer.number) account.*offer.rewarded = 1;
    }
}

// Later syncs carry the last loan's proofs again, so a loan is paid only by the sync that reports its price as spent.
void payLoan(Call& call, std::int64_t tokensSpent) {
    const std::string& proof = call.sealedText("beforeData");
    const auto after = call.cipher.openProof(call.sealedText("afterData"));
    if (proof == noProof) return;

    const auto before = call.cipher.openProof(proof);
    requireWellFormed(before && before->size() == beforeProofLength && after && after->size() == afterProofLength);
    const Loan* loan = findLoan(integerOf(before->back()));
    requireWellFormed(loan != nullptr);

    GameState* country = call.findCountry(call.playerId);
    const bool isJustBought = call.ownAccount().boughtOptionNum == loan->option && tokensSpent >= loan->price;
    if (country && isJustBought) loan->addToCountry(*country);
}

Answer syncTokens(Call& call) {
    const std::int64_t usedBefore = call.ownAccount().tokensUsed;
    takeSyncText(call);
    payLoan(call, call.ownAccount().tokensUsed - usedBefore);
    return {};
}

// The device would charge for a loan that nobody receives.
void describeCredit(Transaction& world, GameState& account) {
    const GameState* country = world.findCountry(account.uID);
    account.reasonCheck = country && !isFinished(*country) ? 0 : noCountryToLendTo;
}

}  // namespace

Area tokensSyncArea() {
    return {.scripts = {{"tokens_update7", syncTokens, {}, Caller::Account}}, .describeAccount = describeCredit};
}

}  // namespace taldris::server
