#pragma once

#include "screens/base/market_screen.h"
#include "screens/base/order_menu.h"
#include "screens/base/trade_rules.h"

namespace taldris {

// Buys or sells the goods that were chosen on a market's screen.
class TradeMenu : public OrderMenu {
public:
    TradeMenu(Stage& sharedStage, const Market& market, Trade::Side side);

protected:
    // A market's own check, after those of money and stock.
    virtual std::optional<Message> findFurtherRefusal(int /*quantity*/) { return std::nullopt; }

private:
    const Goods* goods() const { return findGoods(market_.goods, game.*market_.chosenGoods); }
    double unitPrice() const { return goods() ? game.*goods()->price : 0; }
    std::string heading() const;

    void redraw() override;
    std::int64_t largestAmount() override;
    std::string rungLabel(Rung rung) const override;
    void onChoose(Rung rung) override;

    const Market& market_;
    const Market::Menu& menu_;
    Trade::Side side_;
};

}  // namespace taldris
