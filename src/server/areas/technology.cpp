// Research and protections.

#include "economy/partner_rules.h"
#include "server/areas/markets.h"
#include "technology/technology_requests.h"
#include "technology/technology_rules.h"

namespace taldris::server {
namespace {

// The research partners always count here. The device counts them only once it has shown the economy, so it may ask
// for a level that they have made free.
double priceFor(Call& call, TechnologyId id) {
    GameState country = call.described(call.playerId);
    country.totalResearchBonus = Economy::researchBonus(country.researchPartnersX, country.CiviliansX);
    Technology::updateCosts(country);
    return std::max(0.0, static_cast<double>(Technology::charge(country, id)));
}

Answer buyTechnology(Call& call) {
    const auto id = TechnologyId{call.integer("actionID", 1, Technology::TechnologyCostOrder.size())};
    GameState& country = countryToChange(call);
    const double price = priceFor(call, id);
    require(!Technology::isAtCap(country, id), ResearchRefusal::AtCap);
    require(price <= country.MoneyX, ResearchRefusal::NotEnoughMoney);

    country.MoneyX -= price;
    Technology::grant(country, id, call.now);
    return {};
}

}  // namespace

Area technologyArea() {
    return {.scripts = {{"technology_update_data", buyTechnology}}};
}

}  // namespace taldris::server
