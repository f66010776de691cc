/*
 * Books several turns for a country in one step: money first, then births, then the factories'
 * work.
 */
#include "server/areas/turns.h"

#include "core/governments.h"
#include "core/numbers.h"
#include "economy/land_rules.h"
#include "economy/partner_rules.h"
#include "economy/turns.h"
#include "technology/technology_rules.h"

namespace taldris::server {

void spendTurns(Transaction& world, int playerId, int turns) {
    const int tradePartners = world.described(playerId).tradePartnersX;
    GameState& country = world.country(playerId);
    const double taxes =
        incomePerCivilian(country.GovernmentTypeX, country.TechEducationX) * static_cast<double>(country.CiviliansX);
    // This comes before the births, so all the turns pay for the civilians counted at the start.
    country.MoneyX += (taxes + Economy::tradeProfit(tradePartners, country.CiviliansX)) * turns;
    // One check covers all the turns, so their births come together or not at all.
    const bool hasRoomToGrow = Factories::landUse(country).free >= 1;
    if (hasRoomToGrow) addTo(country.CiviliansX, std::int64_t{Technology::birthsPerTurn(country)} * turns);
    Factories::workFor(country, turns);
}

}  // namespace taldris::server
