/*
 * Serves as the order menu of a market for one side, buying or selling, and reaches that market's
 * goods and quantity through the member pointers in market_. A redraw records the side and clears
 * the quantity; a chosen rung is then checked, applied to the game state and posted.
 */
#include "screens/base/trade_menu.h"

namespace taldris {
namespace {

const Market::Menu& menuFor(const Market& market, Trade::Side side) {
    return side == Trade::Side::Buy ? market.buyMenu : market.sellMenu;
}

}  // namespace

// OrderMenu is constructed before market_ and side_, which the heading lambda reads, so the base
// may store the lambda but must not call it in its constructor.
TradeMenu::TradeMenu(Stage& sharedStage, const Market& market, Trade::Side side)
    : OrderMenu(
          sharedStage, menuFor(market, side).id, [this] { return heading(); }, market.screen),
      market_(market),
      menu_(menuFor(market, side)),
      side_(side) {}

std::string TradeMenu::heading() const {
    const std::string goods = market_.name(game.*market_.chosenGoods);
    // "Order: Wood" is a label with its value, while "Sell Wood" is a verb with its object.
    if (side_ == Trade::Side::Buy) return words(Key::GAMEDETX52, goods);
    return phrase(Key::phrase_sell_goods, Key::sell_heading, goods);
}

void TradeMenu::redraw() {
    setScreenNumber(menu_.number);
    game.actionType = codeOf(side_);
    game.*market_.chosenQuantity = 0;
    menuIcon.setSprite(market_.sprite(game.*market_.chosenGoods));
    OrderMenu::redraw();
}

std::int64_t TradeMenu::largestAmount() {
    // A sale is bounded by the stock owned, or 0 when there are no goods; a purchase is bounded by
    // the money and the unit price.
    if (side_ == Trade::Side::Sell) return goods() ? game.*goods()->owned : 0;
    return game.unitsMaxCanBuy = Trade::affordableAmount(game.MoneyX, unitPrice());
}

std::string TradeMenu::rungLabel(Rung rung) const {
    return words(OrderMenu::rungLabel(rung), "-", millions(unitPrice() * static_cast<double>(rung.amount)));
}

void TradeMenu::onChoose(Rung rung) {
    // While a trade is out a further press is ignored, or the order would be applied a second
    // time.
    if (game.isOut(market_.trade) || !goods()) return;
    const int quantity = game.*market_.chosenQuantity = saturate(rung.amount);
    auto refusal = Trade::findRefusal(game, *goods(), side_, quantity);
    // The further check is asked only when the general ones pass, so their message takes
    // precedence.
    if (!refusal) refusal = findFurtherRefusal(quantity);
    if (refusal) return showError(*refusal, menu_.returnTo);

    // This runs before the server has answered, which is why the refusals are settled above it.
    Trade::apply(game, *goods(), side_, quantity);
    postOrder(market_.trade, rung,
              {{5, Message::NotEnoughMoney, menu_.returnTo},
               {6, Message::MarketStockTooLow, menu_.returnTo},
               {7, market_.notOwned, menu_.returnTo},
               {8, Message::StorageFull, menu_.returnTo}});
}

}  // namespace taldris
