/*
 * Shows the resource market with the factories' output beside the goods, and registers the menus
 * for buying and selling there. One constant table describes the market to the screen and to both
 * menus, so they agree on the goods, the request and the game fields that hold the choice. Buying
 * adds a storage check to the general trade menu; selling uses that menu unchanged.
 */
#include "economy/economy_requests.h"
#include "economy/economy_screens.h"
#include "economy/storage_rules.h"
#include "economy/turns.h"
#include "presentation/map_goods.h"
#include "screens/base/trade_menu.h"

namespace taldris {
namespace {

constexpr Market resourcesMarket{
    .goods = resourceGoods,
    .name = Map::factoryTypeText,
    .sprite = Map::resourceImage,
    .screen = ScreenId::showGameResourcesBourseScreen,
    .buyMenu = {ScreenId::menuBuyResources, ScreenNumber::BuyResources, ReturnTo::BuyResources},
    .sellMenu = {ScreenId::menuSellResources, ScreenNumber::SellResources, ReturnTo::SellResources},
    .trade = requests::ResourcesUpdateData,
    .chosenGoods = &GameState::resourcesID,
    .chosenQuantity = &GameState::totalResources,
    .notOwned = Message::NotEnoughToSell,
};

class showGameResourcesBourseScreen : public MarketScreen {
public:
    explicit showGameResourcesBourseScreen(Stage& sharedStage)
        : MarketScreen(sharedStage, resourcesMarket,
                       {.layout = "Market",
                        .sprite = "ui_bourse",
                        .title = [] { return phrase(Key::phrase_resources_market, Key::resource1, Key::resource8); },
                        .number = ScreenNumber::ResourcesMarket,
                        .sound = OtherSound::Resources}) {}

private:
    void redraw() override {
        MarketScreen::redraw();
        output_txt.setText(text(Key::resource11));
        // Rows are paired with resources by index, so resourceGoods must keep the order of
        // resources; otherwise an output would stand beside the wrong name. The output is stored
        // in the game state as well as shown.
        for (std::size_t index = 0; index < resources.size(); ++index) {
            const int output = game.*resources[index].output = Factories::outputPerTurn(game, resources[index]);
            show(rows[index].output, N0(output),
                 phrase(Key::phrase_factory_output, Key::resource11, N0(output), rows[index].type.text()));
        }
    }
};

class menuBuyResources : public TradeMenu {
public:
    explicit menuBuyResources(Stage& sharedStage) : TradeMenu(sharedStage, resourcesMarket, Trade::Side::Buy) {}

private:
    // The figures are stored before the check, so a StorageFull notice finds them up to date. A
    // purchase may fill the store exactly: with 940 held of 1000, 60 units pass and 61 are
    // refused.
    std::optional<Message> findFurtherRefusal(int quantity) override {
        // The notice about full storage shows these.
        const Economy::Storage storage = Economy::storage(game);
        game.totalResourcesCanHave = storage.held;
        game.totalResourcesCanStore = storage.capacity;
        game.totalResourcesCanStoreNow = storage.room;
        if (quantity > storage.room) return Message::StorageFull;
        return std::nullopt;
    }
};

}  // namespace

void addResourcesMarket(Stage& stage) {
    stage.add<showGameResourcesBourseScreen>();
    stage.add<menuBuyResources>();
    stage.add<TradeMenu>(resourcesMarket, Trade::Side::Sell);
}

}  // namespace taldris
