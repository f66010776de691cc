/*
 * Sets up the weapons market: one overview screen and two trade menus, for buying and for selling.
 * All three work from the single `weaponsMarket` description, so goods, pictures, request and
 * chosen fields are the same in each. The general market classes do the trading, and this code
 * supplies only what is particular to weapons.
 */
#include "presentation/map_goods.h"
#include "screens/base/trade_menu.h"
#include "weapons/unit_names.h"
#include "weapons/weapons_requests.h"
#include "weapons/weapons_screens.h"

namespace taldris {
namespace {

constexpr Market weaponsMarket{
    .goods = weaponGoods,
    .name = Map::weaponTypeText,
    .sprite = Map::weaponImage,
    .screen = ScreenId::showGameWeaponsMarketScreen,
    .buyMenu = {ScreenId::menuBuyWeapons, ScreenNumber::BuyWeapons, ReturnTo::BuyWeapons},
    .sellMenu = {ScreenId::menuSellWeapons, ScreenNumber::SellWeapons, ReturnTo::SellWeapons},
    .trade = requests::WeaponsMarketUpdateData,
    .chosenGoods = &GameState::weaponID,
    .chosenQuantity = &GameState::totalUnits,
    .notOwned = Message::NotEnoughUnits,
};

// The tax on a sale is the server's to take: the device credits the full price until the reply corrects it.
class showGameWeaponsMarketScreen : public MarketScreen {
public:
    explicit showGameWeaponsMarketScreen(Stage& sharedStage)
        : MarketScreen(sharedStage, weaponsMarket,
                       {.layout = "Market",
                        .sprite = "ui_weapons_market",
                        .title = Key::GAMEDETX590,
                        .number = ScreenNumber::WeaponsMarket,
                        .sound = OtherSound::WeaponsMarket}) {}

private:
    std::string openStatus() const override {
        return lines(Key::resource16, labelled(Key::multiplayer532, percent(Constants::marketWeaponsTax)));
    }

    // Rows use the short unit names instead of `weaponsMarket.name`. Each goods number must belong
    // to a weapon, as the result is dereferenced unchecked.
    std::string rowName(const Goods& goods) const override { return unitRowName(*findWeapon(goods.number)); }
};

}  // namespace

void addWeaponsMarket(Stage& stage) {
    stage.add<showGameWeaponsMarketScreen>();
    stage.add<TradeMenu>(weaponsMarket, Trade::Side::Buy);
    stage.add<TradeMenu>(weaponsMarket, Trade::Side::Sell);
}

}  // namespace taldris
