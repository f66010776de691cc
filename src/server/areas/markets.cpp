/*
 * Runs a market whose goods, stock size, tax and form fields come from a MarketRules, so one set
 * of functions serves both markets. Stocks and prices live in market_goods and are copied into a
 * GameState, where the trade rules can work on them. Loading a market may move its prices first; a
 * trade does not move them, and writes only the new stock back.
 */
#include "server/areas/markets.h"

#include <cmath>

#include "server/countries.h"

namespace taldris::server {
namespace {

enum class TradeRefusal { NotEnoughMoney = 5, MarketStockTooLow, NotEnoughToSell };

constexpr int widestSwingPercent = 12;

// For example, 12.346 becomes 1234.6, is rounded to 1235 and gives 12.35.
double toCents(double price) {
    return std::round(price * 100) / 100;
}

// A base price of 50 gives between 44 and 56.
double drawPrice(Transaction& world, const Goods& goods) {
    return toCents(goods.basePrice * (100 + world.draw(-widestSwingPercent, widestSwingPercent)) / 100);
}

// Dearer goods are scarcer: at a value of 100,000, a good with a base price of 40 has a usual
// stock of 2,500.
std::int64_t usualStock(const MarketRules& market, const Goods& goods) {
    return std::llround(market.usualStockValue / goods.basePrice);
}

// Prices swing around their base, and a stock goes half of the way back to its usual size.
void movePrices(Transaction& world, const MarketRules& market) {
    // A good moves once, however many turns went by since it was last priced. With a usual stock
    // of 2,000, one that has sunk to 1,000 comes back to 1,500.
    for (const Json& row : world.sql.rows("SELECT * FROM market_goods WHERE market = ? AND pricedAt <= ?", market.name,
                                          world.now - Constants::worldTurnTime)) {
        const Goods& goods = *findGoods(market.goods, row["number"]);
        const double price = drawPrice(world, goods);
        world.sql.run(
            "UPDATE market_goods SET stock = (stock + ?) / 2, price = ?, change = ?, pricedAt = ? "
            "WHERE market = ? AND number = ?",
            usualStock(market, goods), price, toCents(price - row["price"].get<double>()), world.now, market.name,
            goods.number);
    }
}

void readGoods(Transaction& world, const MarketRules& market, GameState& into) {
    for (const Json& row : world.sql.rows("SELECT * FROM market_goods WHERE market = ?", market.name)) {
        const Goods& goods = *findGoods(market.goods, row["number"]);
        into.*goods.marketStock = row["stock"];
        into.*goods.price = row["price"];
        into.*goods.priceChange = row["change"];
    }
}

}  // namespace

// Goods start at their base price. The change shown at first is made up from a drawn price, as if
// the market had moved before.
void seedMarket(Transaction& world, const MarketRules& market) {
    for (const Goods& goods : market.goods) {
        world.sql.run("INSERT INTO market_goods VALUES (?, ?, ?, ?, ?, ?)", market.name, goods.number,
                      usualStock(market, goods), goods.basePrice, toCents(goods.basePrice - drawPrice(world, goods)),
                      world.now);
    }
}

// Prices must move before they are read, or the caller would see the old ones. What goes into
// coolDownTimeLeft is the time of the last trade, if that is still within the cooldown, and not
// the seconds that remain.
void showMarket(Call& call, const MarketRules& market, GameState& into) {
    movePrices(call, market);
    readGoods(call, market, into);
    // Each market has its own cooldown, so that a newcomer can try both at one sitting.
    into.coolDownTimeLeft = call.sql.value<std::int64_t>(
        "SELECT lastTrade FROM market_trades WHERE playerID = ? AND market = ? AND lastTrade > ?", call.playerId,
        market.name, call.now - Constants::MarketCooldown);
}

// The cooldown refuses nothing: a visit may bring several trades, and it is the next load that finds the market closed.
Trade::Side trade(Call& call, const MarketRules& market) {
    const Goods* goods = findGoods(market.goods, call.integer(market.goodsField));
    requireWellFormed(goods);
    const auto side = Trade::Side{call.integer("actionType", codeOf(Trade::Side::Buy), codeOf(Trade::Side::Sell))};
    const int quantity = call.integer(market.quantityField, 1);
    GameState& country = countryToChange(call);
    // The trade rules look at stock and price in the country itself, so the market's present
    // figures have to be there first.
    readGoods(call, market, country);

    const auto refusal = Trade::findRefusal(country, *goods, side, quantity);
    require(refusal != Message::CannotAffordAmount, TradeRefusal::NotEnoughMoney);
    require(refusal != Message::MarketStockTooLow, TradeRefusal::MarketStockTooLow);
    // Any reason left over after the two above is reported as NotEnoughToSell.
    require(!refusal, TradeRefusal::NotEnoughToSell);

    Trade::apply(country, *goods, side, quantity);
    // The full price has been paid by now, and the tax is taken off again: 20 units at 50 with a
    // tax of 10 percent cost the seller 100 of the 1,000.
    if (side == Trade::Side::Sell) country.MoneyX -= country.*goods->price * quantity * market.salesTaxPercent / 100;
    // The stock is shared by all players, so the figure that the trade left in the country goes
    // back to the market's row.
    call.sql.run("UPDATE market_goods SET stock = ? WHERE market = ? AND number = ?", country.*goods->marketStock,
                 market.name, goods->number);
    call.sql.run("REPLACE INTO market_trades VALUES (?, ?, ?)", call.playerId, market.name, call.now);
    return side;
}

// Returned by value, so the market figures filled in for display do not touch the stored country.
// An action gets a reference instead, because its changes must last.
GameState countryToShow(Call& call) {
    constexpr int countryMissing = 2;
    require(!isFinished(call.ownCountry()), countryMissing);
    return call.described(call.playerId);
}

GameState& countryToChange(Call& call) {
    constexpr int countryLost = 4;
    require(!isFinished(call.ownCountry()), countryLost);
    return call.ownCountry();
}

}  // namespace taldris::server
