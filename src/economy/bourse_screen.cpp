/*
 * Draws the resource market with one row per entry of `resources`. The constructor adds the rows
 * in that order, and a redraw walks rows and resources by the same index, copying figures from the
 * game state into labels. A click on buy or sell leaves the resource's number in the game state
 * and opens the matching menu. The loaded cooldown governs the status line and both buttons of a
 * row, and the row's figures turn into sentences while a screen reader is on.
 */
#include "core/functions.h"
#include "core/numbers.h"
#include "core/resources.h"
#include "economy/economy_screens.h"
#include "presentation/map.h"
#include "screens/base/area_screen.h"

namespace taldris {
namespace {

// Stands on a trade button that can't be used, unless the reader is on and gets words instead.
constexpr const char* unavailable = "---";

struct ResourceRow : Row {
    using Row::Row;

    Image icon{this, "icon"};
    Label resourceType{this, "resourceType"};
    Label resourcePrice{this, "resourcePrice"};
    Label resourceChange{this, "resourceChange"};
    Label resourceOwn{this, "resourceOwn"};
    Label resourceGet{this, "resourceGet"};
    Label resourceAvailable{this, "resourceAvailable"};
    Button resourceBuy{this, "buy"};
    Button resourceSell{this, "sell"};
};

// The market of the fifteen resources. It sends nothing itself: the buy and sell menus trade.
class showGameResourcesBourseScreen : public AreaScreen {
public:
    explicit showGameResourcesBourseScreen(Stage& sharedStage)
        : AreaScreen(sharedStage, ScreenId::showGameResourcesBourseScreen,
                     {.layout = "Bourse",
                      .sprite = "ui_bourse",
                      .title = [] { return words(Key::resource1, Key::resource8); },
                      .number = ScreenNumber::ResourcesMarket,
                      .sound = OtherSound::Resources}) {
        for (const ResourceInfo& resource : resources) {
            ResourceRow& row = rows.add(std::string(resource.stem));
            row.icon.setSprite(Map::resourceImage(resource.number()));
            // The handler holds a reference to the entry of `resources` itself, so that table has
            // to outlive the screen.
            row.resourceBuy.setOnClick([this, &resource] { trade(resource, ScreenId::menuBuyResources); });
            row.resourceSell.setOnClick([this, &resource] { trade(resource, ScreenId::menuSellResources); });
        }
    }

private:
    void trade(const ResourceInfo& resource, ScreenId menu) {
        // Set before the menu opens, because `ResourcesUpdateData` takes `resourcesID` from the
        // game state when a trade is posted.
        game.resourcesID = resource.number();
        open(menu);
    }

    // Only the loaded figure opens or closes the market; the clock just tells how long the wait still is.
    bool canUseMarket() const { return game.coolDownTimeLeft <= 0; }

    void redraw() override {
        AreaScreen::redraw();
        subTitle_txt.setText(marketStatus());
        subTitle_txt.setColor(canUseMarket() ? colors::green : colors::red);
        resource_own_txt.setText(text(Key::GAMEDETX106));
        resource_get_txt.setText(text(Key::resource11));
        resource_available_txt.setText(text(Key::resource14));
        for (std::size_t index = 0; index < resources.size(); ++index) redrawRow(rows[index], resources[index]);
    }

    std::string marketStatus() const {
        if (canUseMarket()) return text(Key::resource16);
        const auto wait = Map::getCoolDownTimeLeft(services().clock, game.coolDownTimeLeft, Constants::MarketCooldown);
        return words(Key::multiplayer398, labelled(Key::multiplayer370, Map::setShipmentTimeText(wait)));
    }

    void redrawRow(ResourceRow& row, const ResourceInfo& resource) {
        // Widened to 64 bits before the first product, and held to the limits by the saturating
        // calls after it, so that large counts can't wrap. Level 3 with 4 factories and a weight
        // of 2 gives 12 * 2 = 24; level 0 gives 0.
        const std::int64_t levelledFactories = std::int64_t{game.TechFactoriesX} * game.*resource.factories;
        // The redraw also stores the output, so that the label below matches the current factories
        // and level.
        game.*resource.output = saturate(saturatingMultiply(levelledFactories, resource.outputWeight));

        const std::string name = Map::factoryTypeText(resource.number());
        const double price = game.*resource.price;
        const std::int64_t available = game.*resource.marketStock;
        row.resourceType.setText(name);
        show(row.resourceOwn, N0(game.*resource.stock), words(Key::GAMEDETX106, N0(game.*resource.stock), name));
        show(row.resourceGet, N0(game.*resource.output), words(Key::resource11, N0(game.*resource.output), name));
        show(row.resourceAvailable, N0(available), words(Key::resource14, N2(static_cast<double>(available)), name));
        show(row.resourcePrice, "$" + N2(price), words(Key::price, name, millions(price)));
        showChange(row.resourceChange, game.*resource.priceChange, name);

        // Money for one unit is enough to offer buying, and one unit in stock to offer selling.
        offer(row.resourceBuy, game.MoneyX >= price, Key::buy, text(Key::GAMEDETX82));
        offer(row.resourceSell, game.*resource.stock >= 1, Key::resource3, "");
    }

    // The reader gets a sentence in place of a bare figure.
    void show(Label& label, std::string figure, std::string sentence) const {
        label.setText(isReaderOn() ? std::move(sentence) : std::move(figure));
    }

    void showChange(Label& label, double change, const std::string& name) const {
        // The sign goes before the currency mark, so the number is taken without it: -2.5 becomes
        // "-$" followed by the text for 2.5.
        const std::string figure = (change > 0   ? "+$"
                                    : change < 0 ? "-$"
                                                 : "$") +
                                   Functions::getPlainNumber(std::abs(change));
        label.setColor(change > 0 ? colors::green : change < 0 ? colors::red : colors::black);
        show(label, figure,
             change == 0 ? words(Key::price, name, Key::none, Key::resource12)
                         : words(Key::price, Key::resource12, name + figure, Key::million));
    }

    void offer(Button& button, bool isPossible, Key caption, std::string spokenRefusal) const {
        // Both conditions must hold: with the market closed, money and stock make no difference.
        // An offered button gets its caption again on each redraw, since a refusal replaces the
        // text.
        button.setInteractable(isPossible && canUseMarket());
        if (button.isInteractable()) return button.setText(text(caption));
        show(button, unavailable, std::move(spokenRefusal));
    }

    Label resource_own_txt{this, "resource_own_txt"};
    Label resource_get_txt{this, "resource_get_txt"};
    Label resource_available_txt{this, "resource_available_txt"};
    Rows<ResourceRow> rows{this, "rows"};
};

}  // namespace

void addBourseScreen(Stage& stage) {
    stage.add<showGameResourcesBourseScreen>();
}

}  // namespace taldris
