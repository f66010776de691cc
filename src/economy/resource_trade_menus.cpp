/*
 * Lets the player buy or sell one resource from a ladder of amounts, with one class serving both
 * directions through a table of two kinds. Redrawing records the side and clears the quantity in
 * the shared game state. Choosing a rung checks the trade by the Trade rules, applies it to that
 * state, sends the request and plays a sound, in that order.
 */
#include "core/numbers.h"
#include "economy/economy_requests.h"
#include "economy/economy_screens.h"
#include "economy/trade_rules.h"
#include "presentation/map.h"
#include "screens/base/amount_ladder.h"

namespace taldris {
namespace {

constexpr std::array tradeAmounts{1,    5,    10,   25,    50,    75,    100,   250,   500,   750,   1000,
                                  2500, 5000, 7500, 10000, 15000, 20000, 25000, 50000, 75000, 100000};

struct TradeMenuKind {
    ScreenId id;
    Trade::Side side;
    Key verb;
    ScreenNumber number;
    ReturnTo returnTo;
};

constexpr std::array kinds{
    TradeMenuKind{ScreenId::menuBuyResources, Trade::Side::Buy, Key::GAMEDETX52, ScreenNumber::BuyResources,
                  ReturnTo::BuyResources},
    TradeMenuKind{ScreenId::menuSellResources, Trade::Side::Sell, Key::resource3, ScreenNumber::SellResources,
                  ReturnTo::SellResources},
};

// Buys or sells the resource `resourcesID`. The trade is applied at once and then posted; a refusal undoes nothing.
class ResourceTradeMenu : public AmountLadder {
public:
    // The title is a function, so it names the resource chosen at the time it runs. It reads
    // kind_, which is initialised after the base class, so the base may store the function but not
    // call it while constructing.
    ResourceTradeMenu(Stage& sharedStage, const TradeMenuKind& kind)
        : AmountLadder(sharedStage, kind.id,
                       {.title = [this] { return words(kind_.verb, Map::factoryTypeText(game.resourcesID)); }},
                       tradeAmounts),
          kind_(kind) {}

private:
    const ResourceInfo* resource() const { return findResource(game.resourcesID); }
    double unitPrice() const { return resource() ? game.*resource()->price : 0; }

    void onBack() override { leaveFor(ScreenId::showGameResourcesBourseScreen); }

    void redraw() override {
        setScreenNumber(kind_.number);
        game.actionType = codeOf(kind_.side);
        game.totalResources = 0;
        menuIcon.setSprite(Map::resourceImage(game.resourcesID));
        AmountLadder::redraw();
    }

    // A sale is capped by the own stock. A purchase is capped by money alone, so a rung can still
    // exceed the market's stock or the free storage; onChoose finds that out through findRefusal.
    std::int64_t largestAmount() override {
        if (kind_.side == Trade::Side::Sell) return resource() ? game.*resource()->stock : 0;
        return game.unitsMaxCanBuy = Trade::affordableAmount(game.MoneyX, unitPrice());
    }

    std::string rungLabel(Rung rung) const override {
        // The price is for the whole rung: 50 units at 20 each pass 1000 to millions().
        const std::string price = millions(unitPrice() * static_cast<double>(rung.amount));
        if (rung.isAll) return words(Key::max, rung.amountText(), Key::units, "-", price);
        return words(rung.amountText(), rung.amount == 1 ? Key::unit : Key::units, "-", price);
    }

    void onChoose(Rung rung) override {
        // A choice made while the request is still out is dropped; it would otherwise move money
        // and stock a second time before the first trade is answered.
        if (game.isOut(requests::ResourcesUpdateData)) return;
        const int quantity = game.totalResources = saturate(rung.amount);
        if (kind_.side == Trade::Side::Buy) noteStorage();
        if (const auto refusal = Trade::findRefusal(game, *resource(), kind_.side, quantity)) {
            return showError(*refusal, kind_.returnTo);
        }
        Trade::apply(game, *resource(), kind_.side, quantity);
        postTrade();
        playSound(quantity == 1 && !rung.isAll ? OtherSound::SmallTrade : OtherSound::LargeTrade);
    }

    // The notice about full storage shows these.
    void noteStorage() {
        const Trade::Storage storage = Trade::storage(game);
        game.totalResourcesCanHave = storage.held;
        game.totalResourcesCanStore = storage.capacity;
        game.totalResourcesCanStoreNow = storage.room;
    }

    void postTrade() {
        // onChoose starts the trade sound right after sending, so each of these refusals also
        // stops it.
        send(requests::ResourcesUpdateData,
             {{successCode, [this] { leaveFor(ScreenId::showGameResourcesBourseScreen); }},
              {5, Message::NotEnoughMoney, kind_.returnTo, stopSound},
              {6, Message::MarketStockTooLow, kind_.returnTo, stopSound},
              {7, Message::NotEnoughToSell, kind_.returnTo, stopSound},
              {8, Message::StorageFull, kind_.returnTo, stopSound}},
             refusals::ofTrade);
    }

    const TradeMenuKind& kind_;
};

}  // namespace

void addResourceTradeMenus(Stage& stage) {
    for (const TradeMenuKind& kind : kinds) stage.add<ResourceTradeMenu>(kind);
}

}  // namespace taldris
