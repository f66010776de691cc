/*
 * Works out what a press on a token option means, finds reasons to refuse a purchase or a gift,
 * and carries purchases out on the game state. `buy` does not repeat the checks of
 * `findPurchaseRefusal`, so these must come first. An ordinary option ends as a flag set to
 * active. A loan has no flag and goes through `takeLoan`, which seals the country's figures on
 * both sides of the change.
 */
#include "tokens/token_rules.h"

#include <fmt/format.h>

#include "screens/base/refusal.h"
#include "tokens/loans.h"

namespace taldris::Tokens {
namespace {

// By `reasonCheck`, from 1.
constexpr std::array loanRefusals{
    Message::LoanLimitReached,  Message::LoanTooSoon,     Message::LoanNeedsLivingCountry, Message::LoanRankTooHigh,
    Message::LoanCountryTooNew, Message::LoanAfterAttack, Message::LoanUnavailable};

Message loanRefusal(int reason) {
    // Reasons count from 1 and the array from 0, so reason 1 reads entry 0 and reason 7 the last
    // one. A reason outside that range gives `Message::None`.
    const bool isKnown = reason >= 1 && reason <= std::ssize(loanRefusals);
    return isKnown ? loanRefusals[static_cast<std::size_t>(reason) - 1] : Message::None;
}

// The country's figures as they are now, and then the further values.
std::string loanProof(const GameState& game, std::initializer_list<int> further, const MCrypt& cipher) {
    // Fifteen significant digits keep a figure such as 1234567.5 whole, where a plain `{:G}` would
    // round it to six.
    std::vector values{fmt::format("{:.15G}", game.MoneyX), numberText(game.LandX), numberText(game.TurnsX),
                       numberText(game.CiviliansX)};
    for (const int value : further) values.push_back(numberText(value));
    return cipher.sealProof(values);
}

void takeLoan(GameState& game, const Loan& loan, const MCrypt& cipher) {
    // Sealed before `addToCountry` changes the figures; the second proof must follow that call, or
    // both would show the same country.
    game.beforeDataPlayer = loanProof(game, {loan.option}, cipher);
    game.CiviliansAdded = loan.civilians;
    game.MoneyAdded = loan.money;
    game.LandAdded = loan.land;
    game.TurnsAdded = loan.turns;
    loan.addToCountry(game);
    game.afterDataPlayer = loanProof(game, {loan.money, loan.land, loan.turns, loan.civilians}, cipher);
}

}  // namespace

Press meaningOfPress(const GameState& game, const TokenOption& option) {
    // A loan's null flag reads as not owned, so each press on a loan means buying. A paused option
    // that switches gives `Press::Switch`.
    const int state = option.stateIn(game);
    if (state == optionNotOwned || option.repeat == TokenOption::Repeat::BuysAgain) return Press::Buy;
    return state >= optionActive && option.repeat == TokenOption::Repeat::Switches ? Press::Switch : Press::Nothing;
}

std::optional<Message> findPurchaseRefusal(const GameState& game, const TokenOption& option) {
    // The balance is compared with at least 1, so even an option priced at 0 needs one token.
    return firstRefusal({
        {game.uID == 0, Message::SignInToBuyOption},
        {game.PlayerStatusX >= 1, Message::LoanNeedsLivingCountry},
        {game.tokensNum < std::max(option.price, 1), Message::NotEnoughTokens},
        {findLoan(option.id) && game.reasonCheck != 0, loanRefusal(game.reasonCheck)},
    });
}

void buy(GameState& game, const TokenOption& option, const MCrypt& cipher) {
    subtractFrom(game.tokensNum, option.price);
    addTo(game.tokensUsed, option.price);
    game.boughtOptionNum = option.id;
    // A loan has to return here, because the line below would use its null flag.
    if (const Loan* loan = findLoan(option.id)) return takeLoan(game, *loan, cipher);
    game.*option.flag = optionActive;
}

void pauseOrResume(GameState& game, const TokenOption& option) {
    game.boughtOptionNum = option.id;
    // Read once, before either change. If the second test read the flag anew, an option just
    // paused would become active again at once.
    const int state = option.stateIn(game);
    if (state == optionActive) game.*option.flag = optionPaused;
    if (state == optionPaused) game.*option.flag = optionActive;
}

std::optional<Message> findGiftRefusal(const GameState& game) {
    // With an allowance of 10, a gift of 10 passes and one of 11 is refused.
    return firstRefusal({
        {game.selectedTokens < 1 || game.tokensCanSendToFriends < 1, Message::NotEnoughTokens},
        {game.selectedTokens > game.tokensCanSendToFriends, Message::NotEnoughAvailable},
        {game.selectedPlayerID == 0, Message::InvalidNumber},
        {game.selectedPlayerID == game.uID, Message::CannotTargetYourself},
    });
}

}  // namespace taldris::Tokens
