/*
 * Sums up a country's economy in one headline value and four rows: taxes, partners, factories and
 * resources. A redraw first recomputes the tax rate, trade profit, research bonus and total into
 * the shared game state, then builds the texts from it. Factory and resource totals are only read
 * here, so they must be up to date beforehand.
 */
#include "core/governments.h"
#include "economy/economy_screens.h"
#include "economy/economy_texts.h"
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

// The caller formats both numbers; only the value gets a dollar sign.
std::string holdings(const std::string& count, Key valueName, const std::string& value) {
    return count + Economy::figureBreak + labelled(valueName, "$" + value);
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
    // The members below keep the returned reference as long as the screen lives, so Rows must not
    // move a row when another is added.
    TopicRow& addTopic(std::string name, std::string_view sprite) {
        TopicRow& row = rows.add(std::move(name));
        row.icon.setSprite(sprite);
        return row;
    }

    void updateFigures() {
        game.totalProfitTaxes = incomePerCivilian(game.GovernmentTypeX, game.TechEducationX);
        game.totalProfitTaxesS = Economy::taxRateText(game.totalProfitTaxes);
        game.totalTradeProfit = Economy::tradeProfit(game.tradePartnersX, game.CiviliansX);
        game.totalResearchBonus = Economy::researchBonus(game.researchPartnersX, game.CiviliansX);
        const double taxIncome = game.totalProfitTaxes * static_cast<double>(game.CiviliansX);
        // With money 5,000, taxes 2,000, trade profit 300, factories worth 10,000 and resources
        // worth 700, the value is 18,000. The research bonus is not part of the sum.
        game.economyValue =
            game.MoneyX + taxIncome + game.totalTradeProfit + game.totalFactoriesValueX + game.totalResourcesValueX;
    }

    void redraw() override {
        AreaScreen::redraw();
        // Has to come before the texts: the headline and the tax row read what it stores.
        updateFigures();
        subTitle_txt.setText(labelled(Key::multiplayer98, "$" + N2(game.economyValue)));
        taxes.show(Key::GAMEDETX65, Economy::taxFigures(Key::multiplayer92, game.totalProfitTaxes, game.CiviliansX));
        partners.show(Key::multiplayer228,
                      Economy::partnerFigures(game.tradePartnersX, game.researchPartnersX, game.CiviliansX));
        factories.show(Key::resource5, holdings(labelled(Key::multiplayer97, N0(game.totalFactoriesX)),
                                                Key::multiplayer89, N0(game.totalFactoriesValueX)));
        stocks.show(Key::resource1, holdings(labelled(Key::multiplayer96, N0(game.totalResourcesX)), Key::multiplayer90,
                                             N2(game.totalResourcesValueX)));
    }

    // Declared before the four references, because their initialisers already add rows to it.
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
