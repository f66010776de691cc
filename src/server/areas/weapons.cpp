// Building units, and the weapons market.

#include "server/areas/markets.h"
#include "server/areas/turns.h"
#include "weapons/build_rules.h"
#include "weapons/weapons_requests.h"

namespace taldris::server {
namespace {

// The codes count on from 5, so NotEnoughTurns is 6 and TooLarge is 7.
enum class Order { RobotsLocked = 5, NotEnoughTurns, TooLarge };

// The market figures are put into a local copy of the country, which is only used to build the
// reply.
Answer loadProduction(Call& call) {
    GameState country = countryToShow(call);
    showMarket(call, resourcesMarket, country);
    showMarket(call, weaponsMarket, country);
    return objectAnswer(objectOf(country, productionLoadKeys()));
}

Answer buildUnits(Call& call) {
    // The bounds keep the number within the list of units, which the unchecked dereference relies
    // on.
    const UnitInfo& unit = *findUnit(call.integer("weaponID", 1, units.size()));
    const int totalUnits = call.integer("totalUnits", 1);
    GameState& country = countryToChange(call);

    const auto refusal = Factories::findOrderRefusal(country, unit);
    require(refusal != Message::RobotsLocked, Order::RobotsLocked);
    // Any refusal other than locked robots is reported as a lack of turns.
    require(!refusal, Order::NotEnoughTurns);
    require(Factories::hasEnergyFor(country, unit), Order::TooLarge);
    // Too little energy and too large an order share one code.
    require(totalUnits <= Factories::canBuildUnits(country, unit).canBuild, Order::TooLarge);

    // The materials are used up before the turns run, so what the factories make in those turns
    // cannot pay for this order.
    Factories::useResourcesToBuild(country, unit, totalUnits);
    spendTurns(call, call.playerId, Constants::factoryMilitaryIndustryNeedTurns);
    return valueAnswer("user", country.MoneyX);
}

Answer loadWeaponsMarket(Call& call) {
    GameState country = countryToShow(call);
    showMarket(call, weaponsMarket, country);
    return objectAnswer(objectOf(country, weaponsMarketKeys()));
}

Answer tradeWeapons(Call& call) {
    trade(call, weaponsMarket);
    // The money is read after the trade, so the reply shows the new balance.
    return valueAnswer("weaponData", call.ownCountry().MoneyX);
}

}  // namespace

Area weaponsArea() {
    return {.scripts = {{"build_weapons_get_data", loadProduction, loadRefusals},
                        {"build_weapons_update_data", buildUnits},
                        {"weapons_market_get_data", loadWeaponsMarket, loadRefusals},
                        {"weapons_market_update_data", tradeWeapons}},
            .seed = [](Transaction& world) { seedMarket(world, weaponsMarket); }};
}

}  // namespace taldris::server
