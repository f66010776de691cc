#include "core/code_of.h"
#include "economy/economy_requests.h"
#include "economy/trade_rules.h"
#include "server/areas.h"

namespace taldris::server {
namespace {

enum class TradeRefusal { NotEnoughMoney = 5, MarketStockTooLow = 6, NotEnoughToSell = 7, StorageFull = 8 };

constexpr std::int64_t firstMarketStock = 200'000;

void seedMarket(Transaction& world) {
    for (const ResourceInfo& resource : resources) {
        world.sql.run("INSERT INTO resourceMarket VALUES (?, ?, ?, 0)", resource.number(), firstMarketStock,
                      resource.basePrice);
    }
}

void readMarket(Transaction& world, GameState& into) {
    for (const Json& row : world.sql.rows("SELECT * FROM resourceMarket")) {
        const ResourceInfo& resource = *findResource(row["resourceID"]);
        into.*resource.marketStock = row["stock"];
        into.*resource.price = row["price"];
        into.*resource.priceChange = row["change"];
    }
}

Answer loadMarket(Call& call) {
    GameState country = call.described(call.playerId);
    readMarket(call, country);
    return objectAnswer(objectOf(country, resourcesMarketKeys()));
}

Answer trade(Call& call) {
    const auto side = Trade::Side{call.integer("actionType", codeOf(Trade::Side::Buy), codeOf(Trade::Side::Sell))};
    const ResourceInfo& resource = *findResource(call.integer("resourcesID", 1, resources.size()));
    const int quantity = call.integer("totalResources", 1);
    GameState& country = call.ownCountry();
    readMarket(call, country);

    const auto refusal = Trade::findRefusal(country, resource, side, quantity);
    require(refusal != Message::CannotAffordAmount, TradeRefusal::NotEnoughMoney);
    require(refusal != Message::MarketStockTooLow, TradeRefusal::MarketStockTooLow);
    require(refusal != Message::NotEnoughToSell, TradeRefusal::NotEnoughToSell);
    require(refusal != Message::StorageFull, TradeRefusal::StorageFull);

    Trade::apply(country, resource, side, quantity);
    call.sql.run("UPDATE resourceMarket SET stock = ? WHERE resourceID = ?", country.*resource.marketStock,
                 resource.number());
    return valueAnswer("resourcesData", country.MoneyX);
}

}  // namespace

Area economyArea() {
    return {.schema =
                "CREATE TABLE resourceMarket (resourceID INTEGER PRIMARY KEY, stock INTEGER, price REAL, change REAL)",
            .scripts = {{"resources_get_data", loadMarket, {.badClientKey = 4}}, {"resources_update_data", trade}},
            .seed = seedMarket};
}

}  // namespace taldris::server
