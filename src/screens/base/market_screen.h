#pragma once

#include "core/goods.h"
#include "screens/base/goods_screen.h"

namespace taldris {

// What the screen of a market and its two menus have in common.
struct Market {
    struct Menu {
        ScreenId id;
        ScreenNumber number;
        ReturnTo returnTo;
    };

    std::span<const Goods> goods;
    std::string (*name)(int number);
    std::string (*sprite)(int number);

    ScreenId screen;
    Menu buyMenu, sellMenu;

    const Request& trade;
    Field<int> chosenGoods, chosenQuantity;  // which that request posts
    Message notOwned;                        // when the server finds too little to sell
};

// The goods of a market with their prices. It sends nothing itself: the buy and sell menus trade.
class MarketScreen : public GoodsScreen {
protected:
    struct GoodsRow : Row {
        using Row::Row;

        Image icon{this, "icon"};
        Label type{this, "type"};
        Label price{this, "price"};
        Label change{this, "change"};
        Label own{this, "own"};
        Label output{this, "output"};  // empty for goods that no factory makes
        Label available{this, "available"};
        Button buy{this, "buy"};
        Button sell{this, "sell"};
    };

    MarketScreen(Stage& sharedStage, const Market& market, Setup setup);

    virtual std::string openStatus() const { return text(Key::resource16); }
    virtual std::string rowName(const Goods& goods) const { return market_.name(goods.number); }

    void redraw() override;

    Label output_txt{this, "output_txt"};
    Rows<GoodsRow> rows{this, "rows"};

private:
    // Only the loaded figure opens or closes the market; the clock just tells how long the wait still is.
    bool canUseMarket() const { return game.coolDownTimeLeft <= 0; }
    void onShow() override;
    std::string closedStatus() const;
    void redrawRow(GoodsRow& row, const Goods& goods);
    void showChange(Label& label, double change, const std::string& name) const;
    void trade(const Goods& goods, ScreenId menu);

    const Market& market_;
    Label own_txt{this, "own_txt"};
    Label available_txt{this, "available_txt"};
    Label price_txt{this, "price_txt"};
    Label change_txt{this, "change_txt"};
};

}  // namespace taldris
