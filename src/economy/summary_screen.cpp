#include "core/functions.h"
#include "core/governments.h"
#include "economy/economy_screens.h"
#include "economy/partner_rules.h"
#include "screens/base/area_screen.h"

namespace taldris {
namespace {

struct TopicRow : Row {
    using Row::Row;

    Image icon{this, "icon"};
    Label heading{this, "heading"};
    Label figures{this, "figures"};

    void show(Key topic, std::string itsFigures) {
        heading.setText(text(topic));
        figures.setText(std::move(itsFigures));
    }
};

std::string fixedOrZero(double value, int decimals) {
    return value == 0 ? "0" : Functions::getFixedNumber(value, decimals);
}

// What the country earns and owns. The technology prices go by the research bonus that was last worked out here.
class showGameEconomyScreen : public AreaScreen {
public:
    explicit showGameEconomyScreen(Stage& sharedStage)
        : AreaScreen(sharedStage, ScreenId::showGameEconomyScreen,
                     {.layout = "EconomySummary",
                      .sprite = "ui_economy",
                      .title = Key::GAMEBUTTON7,
                      .number = ScreenNumber::Economy,
                      .sound = OtherSound::Economy}) {
        ScrollIcon.setActive(false);
    }

private:
    TopicRow& addTopic(std::string name, std::string_view sprite) {
        TopicRow& row = rows.add(std::move(name));
        row.icon.setSprite(sprite);
        return row;
    }

    double taxIncome() const { return game.totalProfitTaxes * static_cast<double>(game.CiviliansX); }

    void updateFigures() {
        game.totalProfitTaxes = incomePerCivilian(game.GovernmentTypeX, game.TechEducationX);
        game.totalProfitTaxesS = Functions::getFixedNumber(game.totalProfitTaxes, 6);
        game.totalTradeProfit = Economy::tradeProfit(game.tradePartnersX, game.CiviliansX);
        game.totalResearchBonus = Economy::researchBonus(game.researchPartnersX, game.CiviliansX);
        game.economyValue =
            game.MoneyX + taxIncome() + game.totalTradeProfit + game.totalFactoriesValueX + game.totalResourcesValueX;
    }

    void redraw() override {
        AreaScreen::redraw();
        updateFigures();
        subTitle_txt.setText(labelled(Key::multiplayer98, "$" + N2(game.economyValue)));
        taxes.show(Key::GAMEDETX65,
                   lines(labelled(Key::GAMEDETX2, N0(game.CiviliansX)),
                         words(labelled(Key::multiplayer92, "$" + game.totalProfitTaxesS), Key::multiplayer93),
                         labelled(Key::multiplayer88, "$" + N2(taxIncome()))));
        partners.show(Key::multiplayer228,
                      lines(labelled(Key::multiplayer94, N0(game.tradePartnersX)),
                            labelled(Key::GAMEDETX70, "$" + fixedOrZero(game.totalTradeProfit, 2)),
                            labelled(Key::multiplayer227, N0(game.researchPartnersX)),
                            labelled(Key::multiplayer95, fixedOrZero(game.totalResearchBonus, 3))));
        factories.show(Key::resource5, lines(labelled(Key::multiplayer97, N0(game.totalFactoriesX)),
                                             labelled(Key::multiplayer89, "$" + N0(game.totalFactoriesValueX))));
        stocks.show(Key::resource1, lines(labelled(Key::multiplayer96, N0(game.totalResourcesX)),
                                          labelled(Key::multiplayer90, "$" + N2(game.totalResourcesValueX))));
    }

    Rows<TopicRow> rows{this, "rows"};
    TopicRow& taxes = addTopic("Taxes", "icon_economy");
    TopicRow& partners = addTopic("Partners", "moneyicon");
    TopicRow& factories = addTopic("Factories", "icons_factories");
    TopicRow& stocks = addTopic("Resources", "icons_resources");
};

}  // namespace

void addSummaryScreen(Stage& stage) {
    stage.add<showGameEconomyScreen>();
}

}  // namespace taldris
