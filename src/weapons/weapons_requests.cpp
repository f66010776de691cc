/*
 * Defines the load and update requests for production and for the weapons market. A load reads its
 * reply into `GameState` through a list of keys; an update posts fields of `GameState` and reads
 * back the new balance. The objects are built during static initialisation, so the key functions
 * must not depend on tables that another source file fills at run time.
 */
#include "weapons/weapons_requests.h"

#include "core/country_keys.h"
#include "core/units.h"
#include "economy/economy_requests.h"

namespace taldris {

// Each price key is "p" followed by the stem, so a stem of "abc" is read from "pabc". Resource
// prices are loaded along with weapon prices because the production screen values each recipe by
// them.
ReplyKeys productionLoadKeys() {
    ReplyKeys prices;
    for (const ResourceInfo& resource : resources)
        prices.emplace_back(fmt::format("p{}", resource.stem), resource.price);
    for (const UnitInfo& weapon : weapons) prices.emplace_back(fmt::format("p{}", weapon.stem), weapon.price);
    return joined({prices, factoryKeys(CountrySide::Own), countryBlockKeys(CountrySide::Own)});
}

ReplyKeys weaponsMarketKeys() {
    return marketLoadKeys(weaponGoods, Reading::Lenient);
}

}  // namespace taldris

namespace taldris::requests {

const Request BuildWeaponsGetData{
    .name = "BuildWeaponsGetData",
    .script = "build_weapons_get_data",
    .status = &GameState::BuildWeaponsGetDataStatus,
    .read = payloadInto(productionLoadKeys()),
    .outcomes = loadOutcomes(),
};

const Request BuildWeaponsUpdateData{
    .name = "BuildWeaponsUpdateData",
    .script = "build_weapons_update_data",
    .status = &GameState::BuildWeaponsUpdateStatus,
    .form = {{"weaponID", &GameState::weaponID}, {"totalUnits", &GameState::totalUnits}},
    .read = newBalanceUnder("user"),
    .outcomes = actionOutcomes({{5, "Case try to build robots and cannot"},
                                {6, "Case not enough turns"},
                                {7, "Build Arms Maximum - Please check"}}),
};

const Request WeaponsMarketGetData{
    .name = "WeaponsMarketGetData",
    .script = "weapons_market_get_data",
    .status = &GameState::WeaponsMarketGetDataStatus,
    .read = payloadInto(weaponsMarketKeys()),
    .outcomes = loadOutcomes(),
};

const Request WeaponsMarketUpdateData{
    .name = "WeaponsMarketUpdateData",
    .script = "weapons_market_update_data",
    .status = &GameState::WeaponsMarketUpdateStatus,
    .form = {{"actionType", &GameState::actionType},
             {"weaponID", &GameState::weaponID},
             {"totalUnits", &GameState::totalUnits}},
    .read = newBalanceUnder("weaponData"),
    .outcomes = actionOutcomes({{5, "Case do not have enough money to buy"},
                                {6, "Case do not have enough quantity in market"},
                                {7, "You cannot sell weapons you do not have"}}),
};

}  // namespace taldris::requests
