#pragma once

#include "screens/base/trade_rules.h"
#include "server/areas.h"

// What the resources market and the weapons market of the practice world share.
namespace taldris::server {

struct MarketRules {
    std::string_view name;
    std::span<const Goods> goods;
    double usualStockValue;  // of each of its goods, in millions
    int salesTaxPercent = 0;
    const char* goodsField;  // in the form of a trade
    const char* quantityField;
};

inline constexpr MarketRules resourcesMarket{"resources", resourceGoods, 100'000, 0, "resourcesID", "totalResources"};
inline constexpr MarketRules weaponsMarket{"weapons",  weaponGoods, 90'000, Constants::marketWeaponsTax,
                                           "weaponID", "totalUnits"};

inline constexpr std::string_view marketsSchema = R"(
    CREATE TABLE market_goods (
        market TEXT, number INTEGER, stock INTEGER, price REAL, change REAL, pricedAt INTEGER,
        PRIMARY KEY (market, number));
    CREATE TABLE market_trades (
        playerID INTEGER REFERENCES countries ON DELETE CASCADE, market TEXT, lastTrade INTEGER,
        PRIMARY KEY (playerID, market));)";

void seedMarket(Transaction& world, const MarketRules& market);

// Fills in the market's stocks and prices and the caller's cooldown. Prices move here, at most once a turn, so they
// stay as a player saw them until somebody looks again.
void showMarket(Call& call, const MarketRules& market, GameState& into);

// Carries out the posted trade, or refuses it with one of the codes 5 to 7. Tells which kind it was.
Trade::Side trade(Call& call, const MarketRules& market);

// The caller's country for a load, and for an action. One that is finished is refused with their code for that.
GameState countryToShow(Call& call);
GameState& countryToChange(Call& call);
inline constexpr CommonRefusals loadRefusals{.unknownPlayer = 3, .badClientKey = 4};

}  // namespace taldris::server
