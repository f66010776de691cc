#pragma once

#include <array>

#include "core/constants.h"
#include "core/game_state.h"
#include "core/numbers.h"

namespace taldris {

// A loan of the World Bank: a token option that adds to the country at once, and can be bought again and again.
struct Loan {
    int option;
    int price;
    int civilians, money, land, turns;

    void addToCountry(GameState& country) const {
        addTo(country.CiviliansX, civilians);
        country.MoneyX += money;
        addTo(country.LandX, land);
        addTo(country.TurnsX, turns);
    }
};

inline constexpr auto loans = [] {
    using namespace Constants;
    return std::to_array<Loan>({
        {25, WorldBankLoadOptionTokenCost1, WorldBankLoadOptionGiveCivilians1, WorldBankLoadOptionGiveMoney1,
         WorldBankLoadOptionGiveLand1, WorldBankLoadOptionGiveTurns1},
        {26, WorldBankLoadOptionTokenCost2, WorldBankLoadOptionGiveCivilians2, WorldBankLoadOptionGiveMoney2,
         WorldBankLoadOptionGiveLand2, WorldBankLoadOptionGiveTurns2},
        {27, WorldBankLoadOptionTokenCost3, WorldBankLoadOptionGiveCivilians3, WorldBankLoadOptionGiveMoney3,
         WorldBankLoadOptionGiveLand3, WorldBankLoadOptionGiveTurns3},
    });
}();

// Null for an option that is no loan.
constexpr const Loan* findLoan(int option) {
    for (const Loan& loan : loans) {
        if (loan.option == option) return &loan;
    }
    return nullptr;
}

}  // namespace taldris
