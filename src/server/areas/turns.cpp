#include "server/areas/turns.h"

#include "core/governments.h"
#include "core/numbers.h"
#include "economy/land_rules.h"
#include "economy/partner_rules.h"
#include "economy/turns.h"

namespace taldris::server {
namespace {

// A turn is a month, and the birth rate is yearly and per thousand. A country without free land stops growing.
std::int64_t birthsPerTurn(const GameState& country) {
    if (Factories::landUse(country).free < 1) return 0;
    const double monthlyRate = (country.TechAgricultureX / 10.0 + Constants::countryBaseBirthRate) / 12;
    const std::int64_t thousands = country.CiviliansX / 1000;
    return saturate(monthlyRate * static_cast<double>(thousands));
}

}  // namespace

void spendTurns(Transaction& world, int playerId, int turns) {
    const int tradePartners = world.described(playerId).tradePartnersX;
    GameState& country = world.country(playerId);
    const double taxes =
        incomePerCivilian(country.GovernmentTypeX, country.TechEducationX) * static_cast<double>(country.CiviliansX);
    country.MoneyX += (taxes + Economy::tradeProfit(tradePartners, country.CiviliansX)) * turns;
    addTo(country.CiviliansX, birthsPerTurn(country) * turns);
    Factories::workFor(country, turns);
}

}  // namespace taldris::server
