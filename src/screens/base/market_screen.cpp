/*
 * Lists the goods of one market, a row for each, with the owned amount, the price, its change and
 * the stock. A tap on buy or sell only records the goods' number in the game and opens the
 * matching menu. The constructor adds the rows in the order of market.goods, and redraw relies on
 * that order to pair them by index. While coolDownTimeLeft is above zero, both buttons are
 * disabled and the subtitle tells the wait.
 */
#include "screens/base/market_screen.h"

#include "core/functions.h"
#include "presentation/map_time.h"

namespace taldris {
namespace {

// The digits after the point of a plain figure, so that "$1.5" is counted as one and a half.
int fractionDigits(std::string_view figure) {
    // The last point or comma counts as the decimal sign, so the figure must hold no thousands
    // separator. "$1.5" has 4 characters with the point at index 2, which gives 4 - 2 - 1 = 1;
    // "$2" gives 0.
    const std::size_t point = figure.find_last_of(".,");
    return point == std::string_view::npos ? 0 : static_cast<int>(figure.size() - point - 1);
}

}  // namespace

MarketScreen::MarketScreen(Stage& sharedStage, const Market& market, Setup setup)
    : GoodsScreen(sharedStage, market.screen, std::move(setup)), market_(market) {
    // The click handlers keep references to the goods, and market_ is a reference too, so the
    // market and the array behind its span must outlive the screen.
    for (const Goods& goods : market.goods) {
        GoodsRow& row = rows.add(std::string(goods.stem));
        row.icon.setSprite(market.sprite(goods.number));
        row.buy.setOnClick([this, &goods] { trade(goods, market_.buyMenu.id); });
        row.sell.setOnClick([this, &goods] { trade(goods, market_.sellMenu.id); });
    }
}

void MarketScreen::trade(const Goods& goods, ScreenId menu) {
    // Stored before the menu opens, so that the menu finds the goods already chosen.
    game.*market_.chosenGoods = goods.number;
    open(menu);
}

void MarketScreen::onShow() {
    GoodsScreen::onShow();
    // The top of the page tells why every button is disabled.
    if (!canUseMarket()) scrollViewCheck.scrollToTop();
}

void MarketScreen::redraw() {
    GoodsScreen::redraw();
    subTitle_txt.setText(canUseMarket() ? openStatus() : closedStatus());
    subTitle_txt.setColor(canUseMarket() ? colors::green : colors::red);
    own_txt.setText(text(Key::GAMEDETX106));
    available_txt.setText(text(Key::resource14));
    price_txt.setText(text(Key::price));
    change_txt.setText(text(Key::resource12));
    for (std::size_t index = 0; index < rows.size(); ++index) redrawRow(rows[index], market_.goods[index]);
}

std::string MarketScreen::closedStatus() const {
    const auto wait = Map::getCoolDownTimeLeft(services().clock, game.coolDownTimeLeft, Constants::MarketCooldown);
    return words(Key::multiplayer398, labelled(Key::multiplayer370, Map::setShipmentTimeText(wait)));
}

void MarketScreen::redrawRow(GoodsRow& row, const Goods& goods) {
    const std::string name = rowName(goods);
    const int owned = game.*goods.owned;
    const double price = game.*goods.price;
    const std::int64_t available = game.*goods.marketStock;
    row.type.setText(name);
    // The weapons' row says the same with a colon in English, so a language's pattern serves both.
    show(
        row.own, N0(owned),
        phraseOr(Key::phrase_owned_units, words(Key::GAMEDETX106, N0(owned), name), Key::GAMEDETX106, N0(owned), name));
    show(row.available, N0(available),
         phrase(Key::phrase_available_goods, Key::resource14, N2(static_cast<double>(available)), name));
    show(row.price, "$" + N2(price), phrase(Key::phrase_price_of_goods, Key::price, name, millions(price)));
    showChange(row.change, game.*goods.priceChange, name);

    // Money for a single unit is enough to offer buying, and one owned unit to offer selling.
    offer(row.buy, canUseMarket() && game.MoneyX >= price, Key::buy, text(Key::GAMEDETX82));
    offer(row.sell, canUseMarket() && owned >= 1, Key::resource3, "");
    row.sell.setSpoken(text(Key::resource3));
}

// The size comes from the absolute value, so the sign is set before the dollar by hand: -1.5 reads
// "-$1.5" in red. No change at all leaves early, in black and without a sign.
void MarketScreen::showChange(Label& label, double change, const std::string& name) const {
    const std::string size = "$" + Functions::getPlainNumber(std::abs(change));
    if (change == 0) {
        label.setColor(colors::black);
        return show(label, size, phrase(Key::phrase_price_unchanged, Key::price, name, Key::none, Key::resource12));
    }
    const std::string figure = (change > 0 ? "+" : "-") + size;
    label.setColor(change > 0 ? colors::green : colors::red);
    // The decimals are counted on the unsigned size that is shown: for "-$1.5" the call gets the
    // amount 1.5 and one digit.
    const std::string spoken = counted(Key::million, figure, std::abs(change), fractionDigits(size));
    // English sets the change right after the goods: "Price Change Wood+$1.5 million".
    show(label, figure,
         phraseOr(Key::phrase_price_change, words(Key::price, Key::resource12, name + spoken), Key::price,
                  Key::resource12, name, spoken));
}

}  // namespace taldris
