/*
 * Works out what money can buy, why a trade is refused and what a trade moves. apply checks
 * nothing itself, so findRefusal must have returned no message for the same goods, side and
 * quantity first.
 */
#include "screens/base/trade_rules.h"

#include "screens/base/refusal.h"

namespace taldris::Trade {

int affordableAmount(double money, double unitPrice) {
    // Written as a negation so that NaN, which fails both comparisons, also yields 0.
    if (!(unitPrice > 0 && unitPrice <= money)) return 0;
    const int amount = saturate(money / unitPrice);
    // The quotient may have been rounded up to a whole number.
    return unitPrice * amount > money ? amount - 1 : amount;
}

std::optional<Message> findRefusal(const GameState& country, const Goods& goods, Side side, int quantity) {
    const double total = country.*goods.price * quantity;
    const bool isVoid = quantity < 1 || !(total > 0);
    if (side == Side::Sell)
        return firstRefusal({{isVoid || country.*goods.owned < quantity, Message::NotEnoughToSell}});
    return firstRefusal({{isVoid || total > country.MoneyX, Message::CannotAffordAmount},
                         {country.*goods.marketStock < quantity, Message::MarketStockTooLow}});
}

void apply(GameState& country, const Goods& goods, Side side, int quantity) {
    // A sale is a negative purchase: selling 5 at a price of 2 adds 10 to the money.
    const int bought = side == Side::Buy ? quantity : -quantity;
    country.MoneyX -= country.*goods.price * bought;
    addTo(country.*goods.owned, bought);
    subtractFrom(country.*goods.marketStock, bought);
}

}  // namespace taldris::Trade
