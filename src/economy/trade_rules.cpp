/*
 * Decides whether a resource trade is allowed and carries it out on a country's state. findRefusal
 * has to come first, since apply checks nothing itself.
 */
#include "economy/trade_rules.h"

#include "core/numbers.h"
#include "screens/base/refusal.h"

namespace taldris::Trade {

int affordableAmount(double money, double unitPrice) {
    // Written as a negation so that a price or an amount of money that is not a number also gives
    // 0.
    if (!(unitPrice > 0 && unitPrice <= money)) return 0;
    const int amount = saturate(money / unitPrice);
    // The quotient may have been rounded up to a whole number.
    return unitPrice * amount > money ? amount - 1 : amount;
}

Storage storage(const GameState& country) {
    Storage storage{.capacity =
                        saturate(std::int64_t{country.TechUrbanizationX} * Constants::MaxResourcesCanStorePerLevel)};
    for (const ResourceInfo& resource : resources) addTo(storage.held, country.*resource.stock);
    storage.room = std::max(0, saturate(std::int64_t{storage.capacity} - storage.held));
    return storage;
}

std::optional<Message> findRefusal(const GameState& country, const ResourceInfo& resource, Side side, int quantity) {
    const double total = country.*resource.price * quantity;
    // A quantity below 1 or a total that is not above 0 is refused too, under the first message of
    // its side.
    const bool isVoid = quantity < 1 || !(total > 0);
    if (side == Side::Sell) {
        return firstRefusal({{isVoid || country.*resource.stock < quantity, Message::NotEnoughToSell}});
    }
    return firstRefusal({{isVoid || total > country.MoneyX, Message::CannotAffordAmount},
                         {country.*resource.marketStock < quantity, Message::MarketStockTooLow},
                         {quantity > storage(country).room, Message::StorageFull}});
}

void apply(GameState& country, const ResourceInfo& resource, Side side, int quantity) {
    // A sale counts as a negative purchase: selling 5 at 10 adds 50 to the money, takes 5 from the
    // own stock and gives 5 to the market.
    const int bought = side == Side::Buy ? quantity : -quantity;
    country.MoneyX -= country.*resource.price * bought;
    addTo(country.*resource.stock, bought);
    subtractFrom(country.*resource.marketStock, bought);
}

}  // namespace taldris::Trade
