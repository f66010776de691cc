/*
 * Lists each unit with its recipe, limits and prices, and lets the player order an amount of one.
 * The list stores the limits it works out in `GameState`, and a press on a row's button stores the
 * build number in `weaponID` and opens the order menu. The menu reads both back, so it depends on
 * the list having been drawn first. A chosen amount is checked, booked on the device and then
 * posted.
 */
#include "economy/turns.h"
#include "presentation/full_stops.h"
#include "presentation/map_goods.h"
#include "screens/base/goods_screen.h"
#include "screens/base/order_menu.h"
#include "weapons/build_rules.h"
#include "weapons/unit_names.h"
#include "weapons/weapons_requests.h"
#include "weapons/weapons_screens.h"

namespace taldris {
namespace {

// The same constant that `findOrderRefusal` tests, so the subtitle, the button and the error
// message agree with the rule.
constexpr int turnsPerOrder = Constants::factoryMilitaryIndustryNeedTurns;

struct Recipe {
    std::string text;
    double value = 0;  // at the market's prices
};

// Joins the needed resources into text and adds up their worth in the same pass. A need of 10 at a
// price of 2.5 adds 25.
Recipe recipeOf(const GameState& game, const UnitInfo& unit) {
    constexpr int itemsPerLine = 3;
    // Troops are made from civilians, so they have no resource list and their value stays 0; the
    // row shows no price for them.
    if (unit.id == UnitId::Troops) return {labelled(Key::GAMEDETX2, numberText(Constants::factoryNeedTroopsCivilians))};

    Recipe recipe;
    int items = 0;
    // Resource numbers start at 1 and must have no gaps, because the first number that is not
    // found ends the loop.
    for (int number = 1; const ResourceInfo* resource = findResource(number); ++number) {
        const int need = unit.needs(resource->id);
        if (need == 0) continue;
        // The separator is chosen before the item is counted. With five resources, the second,
        // third and fifth follow a comma, while the fourth finds `items` at 3 and starts a new
        // line.
        if (items > 0) recipe.text += items % itemsPerLine == 0 ? std::string_view(lineBreak) : listComma();
        ++items;
        recipe.text += labelled(Map::factoryTypeText(number), numberText(need));
        recipe.value += need * game.*resource->price;
    }
    return recipe;
}

struct UnitRow : Row {
    using Row::Row;

    Image icon{this, "icon"};
    Label type{this, "type"};
    Label own{this, "own"};
    Label needs{this, "needs"};
    Label canProduce{this, "canProduce"};
    Label resourcesPrice{this, "resourcesPrice"};
    Label marketPrice{this, "marketPrice"};
    Button build{this, "build"};
};

// What each unit is made of and how many can be built. The order menu goes by the limits that were last shown here.
class showGameBuildWeaponsScreen : public GoodsScreen {
public:
    explicit showGameBuildWeaponsScreen(Stage& sharedStage)
        : GoodsScreen(sharedStage, ScreenId::showGameBuildWeaponsScreen,
                      {.layout = "BuildWeapons",
                       .sprite = "ui_build_weapons",
                       .title = Key::resource6,
                       .number = ScreenNumber::BuildWeapons,
                       .sound = OtherSound::BuildWeapons}) {
        ScrollIcon.setActive(false);
        for (const UnitInfo& unit : units) {
            UnitRow& row = rows.add(std::string(unit.stem));
            row.icon.setSprite(Map::weaponBuildImage(unit.buildNumber()));
            // `unit` refers to the entry in the `units` table and not to a copy in the loop, so
            // the handler may keep the reference.
            row.build.setOnClick([this, &unit] { weaponsBuild(unit); });
        }
    }

private:
    void weaponsBuild(const UnitInfo& unit) {
        // Must be set before the menu opens, since its title, picture and limit all come from this
        // number.
        game.weaponID = unit.buildNumber();
        open(ScreenId::menuBuildWeapons);
    }

    void redraw() override {
        GoodsScreen::redraw();
        subTitle_txt.setText(phrase(Key::phrase_takes_turns, Key::resource47,
                                    counted(Key::MULTIPL138, numberText(turnsPerOrder), turnsPerOrder, 0)));
        you_own_txt.setText(text(Key::GAMEDETX106));
        production_needs_txt.setText(text(Key::resource36));
        can_produce_txt.setText(phraseOr(Key::phrase_buildable_most, Key::resource43 + " (" + Key::resource48 + ")",
                                         Key::resource43, Key::resource48));
        resources_market_price_txt.setText(text(Key::resource44));
        weapon_market_price_txt.setText(text(Key::resource45));
        // Rows and units share an index because the constructor added the rows in the order of the
        // table.
        for (std::size_t index = 0; index < units.size(); ++index) redrawRow(rows[index], units[index]);
    }

    // Besides drawing, this stores the two limits in `game`. `menuBuildWeapons::largestAmount`
    // reads the first of them instead of working it out again.
    void redrawRow(UnitRow& row, const UnitInfo& unit) {
        const auto [canBuild, cap] = Factories::canBuildUnits(game, unit);
        game.*unit.canBuild = canBuild;
        game.*unit.allowToBuild = cap;

        const std::string owned = N0(unit.owned(game));
        const std::string limits = lines(N0(canBuild), "(" + N0(cap) + ")");
        const Recipe recipe = recipeOf(game, unit);
        row.type.setText(unitRowName(unit));
        show(row.own, owned,
             phraseOr(Key::phrase_owned_units, words(labelled(Key::GAMEDETX106, owned), unitRowName(unit)),
                      Key::GAMEDETX106, owned, unitRowName(unit)));
        show(row.needs, recipe.text, lines(Key::resource36, recipe.text));
        show(row.canProduce, limits, lines(Key::resource43, limits));

        // The button needs room for at least one unit, the turns for an order and, for carriers,
        // the energy technology. Locked robots are not covered here; `findOrderRefusal` reports
        // them once an amount is chosen.
        const bool isPossible = canBuild >= 1 && game.TurnsX >= turnsPerOrder && Factories::hasEnergyFor(game, unit);
        // Troops have neither a resource value nor a market price, so their row is finished here
        // with placeholders and a training caption.
        if (unit.id == UnitId::Troops) {
            show(row.resourcesPrice, " --- ", text(Key::no_price));
            show(row.marketPrice, unavailable, text(Key::no_price));
            return offer(row.build, isPossible, Key::troop_training_button,
                         phrase(Key::phrase_none_left, Key::GAMEDETX24, Key::none));
        }
        const std::string value = "$" + N2(recipe.value);
        const std::string price = "$" + N2(game.*unit.price);
        show(row.resourcesPrice, value, lines(Key::resource44, value));
        show(row.marketPrice, price, text(Key::resource45) + price);
        offer(row.build, isPossible, Key::resource46, phrase(Key::phrase_none_left, Key::multiplayer515, Key::none));
    }

    Label you_own_txt{this, "you_own_txt"};
    Label production_needs_txt{this, "production_needs_txt"};
    Label can_produce_txt{this, "can_produce_txt"};
    Label resources_market_price_txt{this, "resources_market_price_txt"};
    Label weapon_market_price_txt{this, "weapon_market_price_txt"};
    Rows<UnitRow> rows{this, "rows"};
};

// Orders units of the build number `weaponID`.
class menuBuildWeapons : public OrderMenu {
public:
    explicit menuBuildWeapons(Stage& sharedStage)
        : OrderMenu(
              sharedStage, ScreenId::menuBuildWeapons,
              [this] { return words(Key::GAMEDETX52, Map::weaponBuildTypeText(game.weaponID)); },
              ScreenId::showGameBuildWeaponsScreen) {}

private:
    // Null when `weaponID` matches no unit; the callers below test for that before using it.
    const UnitInfo* unit() const { return findUnit(game.weaponID); }

    void redraw() override {
        setScreenNumber(ScreenNumber::BuildAmount);
        // The weapons market keeps its quantity in the same field, so an amount left from there
        // must not linger.
        game.totalUnits = 0;
        menuIcon.setSprite(Map::weaponBuildImage(game.weaponID));
        OrderMenu::redraw();
    }

    // Also records the limit in `unitsMaxCanBuild`. The stored 64-bit figure is brought into the
    // range of an `int`, and an unknown unit allows 0.
    std::int64_t largestAmount() override {
        return game.unitsMaxCanBuild = unit() ? saturate(game.*unit()->canBuild) : 0;
    }

    void onChoose(Rung rung) override {
        // While an order is still on its way, another choice does nothing, so resources and turns
        // are not charged twice.
        if (game.isOut(requests::BuildWeaponsUpdateData) || !unit()) return;
        game.totalUnits = saturate(rung.amount);
        // Has to come before the booking, which takes resources without asking whether the order
        // is allowed.
        if (const auto refusal = Factories::findOrderRefusal(game, *unit())) return refuse(*refusal);

        // The device books units, resources and turns at once and posts afterwards. `totalUnits`
        // must be set by now, as the request's form sends it.
        Factories::useResourcesToBuild(game, *unit(), game.totalUnits);
        activateTurns(game, TurnAction::BuildWeapons);
        // Codes 5 to 7 belong to `BuildWeaponsUpdateData`. Code 6 goes through `refuse`, so that
        // the server's refusal fills in `turnsNeed` just as the device's own does.
        postOrder(requests::BuildWeaponsUpdateData, rung,
                  {{5, Message::RobotsLocked, ReturnTo::BuildWeapons},
                   {6, [this] { refuse(Message::NotEnoughTurns); }},
                   {7, Message::BuildLimitReached, ReturnTo::BuildWeapons}});
    }

    void refuse(Message message) {
        if (message == Message::NotEnoughTurns) game.turnsNeed = turnsPerOrder;
        showError(message, ReturnTo::BuildWeapons);
    }
};

}  // namespace

void addProductionScreens(Stage& stage) {
    stage.add<showGameBuildWeaponsScreen>();
    stage.add<menuBuildWeapons>();
}

}  // namespace taldris
