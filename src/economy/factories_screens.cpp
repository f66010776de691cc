/*
 * Lists the factories of each resource with buttons to build one or to manage them, and holds the
 * popup that destroys them. Either change is applied to the game state first and then posted
 * through `postChange`, with the choice handed over in `actionType`, `FactoryID` and
 * `destroyNumber`. A build is checked, paid for and counted, and its turns are run, all before the
 * server answers. The popup learns its resource only from `FactoryID`, which the list sets before
 * opening it.
 */
#include "core/numbers.h"
#include "economy/economy_requests.h"
#include "economy/economy_screens.h"
#include "economy/factory_rules.h"
#include "economy/turns.h"
#include "presentation/map_goods.h"
#include "screens/base/entry_popup.h"
#include "screens/base/goods_screen.h"

namespace taldris {
namespace {

// Posts a build or a destroy that the device has already applied. A refusal undoes nothing.
void postChange(Screen& screen, Reaction::Action onSuccess) {
    constexpr ReturnTo back = ReturnTo::Factories;
    // The codes follow `FactoriesUpdateData`. Code 6 also stores the turns that a build needs, as
    // `factoryBuy` does for its own refusal.
    screen.send(
        requests::FactoriesUpdateData,
        {{successCode, std::move(onSuccess)},
         {5, Message::NotEnoughMoney, back},
         {6, Message::NotEnoughTurns, back, [&screen] { screen.game.turnsNeed = Constants::needTurnsBuildFactory; }},
         {7, Message::LimitReached, back},
         {8, Message::FactoryLimitReached, back},
         {9, Message::FactoryNeedsDeposit, back}},
        refusals::ofTurns);
}

struct FactoryRow : Row {
    using Row::Row;

    Image icon{this, "icon"};
    Label type{this, "type"};
    Label price{this, "price"};
    Label own{this, "own"};
    Label output{this, "output"};
    Label stock{this, "stock"};
    Label land{this, "land"};
    Button build{this, "build"};
    Button manage{this, "manage"};
};

class showGameFactoriesScreen : public GoodsScreen {
public:
    explicit showGameFactoriesScreen(Stage& sharedStage)
        : GoodsScreen(sharedStage, ScreenId::showGameFactoriesScreen,
                      {.layout = "Factories",
                       .sprite = "ui_factories",
                       .title = Key::resource5,
                       .number = ScreenNumber::Factories,
                       .sound = OtherSound::Factories}) {
        for (const ResourceInfo& resource : resources) {
            // Rows are added in the order of `resources`, since the redraw pairs the two by index.
            FactoryRow& row = rows.add(std::string(resource.stem));
            row.icon.setSprite(Map::factoryImage(resource.number()));
            row.build.setOnClick([this, &resource] { factoryBuy(resource); });
            row.manage.setOnClick([this, &resource] { factoryManage(resource); });
        }
    }

private:
    void onShow() override {
        // Zero is neither Build nor Destroy, so a visit starts with no action chosen.
        game.actionType = 0;
        GoodsScreen::onShow();
    }

    void redraw() override {
        GoodsScreen::redraw();
        // Has to run before the rows are drawn: their build buttons go by the free land stored
        // here, and so does `findBuildRefusal` on a later click.
        Factories::updateLandTotals(game);
        figures.mLand_txt.setText(labelled(Key::resource26, N0(game.totalFreeLandCanUse)));  // free land
        subTitle_txt.setText(phrase(Key::phrase_takes_turns, Key::resource35,
                                    counted(Key::MULTIPL138, numberText(Constants::needTurnsBuildFactory),
                                            Constants::needTurnsBuildFactory, 0)));
        factories_txt.setText(text(Key::resource5));
        you_get_every_turn_txt.setText(text(Key::resource11));
        resources_txt.setText(text(Key::resource1));
        price_txt.setText(text(Key::price));
        land_using_txt.setText(text(Key::resource32));
        for (std::size_t index = 0; index < resources.size(); ++index) redrawRow(rows[index], resources[index]);
    }

    void redrawRow(FactoryRow& row, const ResourceInfo& resource) {
        const std::string name = Map::factoryTypeText(resource.number());
        const int factories = game.*resource.factories;
        const int stock = game.*resource.stock;
        const int output = game.*resource.output = Factories::outputPerTurn(game, resource);
        // The deposits stand in brackets after the factories, as in "3/(5)" for 3 factories on 5
        // deposits.
        const std::string deposits = "(" + N0(game.*resource.deposits) + ")";
        // Widened first, so that a large count can't overflow an `int` in the product.
        const std::string land = N0(std::int64_t{factories} * Constants::factoryResourcesLandNeed);

        row.type.setText(name);
        // English sets a comma after "Factories", which a language's pattern gives as it writes one.
        show(row.own, N0(factories) + "/" + deposits,
             phraseOr(Key::phrase_factories_owned,
                      words(Key::GAMEDETX106, N0(factories), name, Key::resource5 + ",", Key::multiplayer515, deposits),
                      Key::GAMEDETX106, N0(factories), name, Key::resource5, Key::multiplayer515, deposits));
        show(row.output, N0(output), phrase(Key::phrase_factory_output, Key::resource11, N0(output), name));
        show(row.stock, N0(stock),
             phrase(Key::phrase_resources_owned, Key::GAMEDETX106, Key::resource1, N2(stock), name));
        show(row.price, "$" + N0(resource.factoryPrice),
             phrase(Key::phrase_factory_price, Key::price, Key::resource5, name, wholeMillions(resource.factoryPrice)));
        show(row.land, land, phrase(Key::phrase_factory_land, Key::resource27, name, land));

        // A lack of turns and the limit on factories leave the button enabled, so that a notice can explain them.
        const bool canBuild = game.totalFreeLandCanUse >= Constants::factoryResourcesLandNeed &&
                              game.MoneyX >= resource.factoryPrice && Factories::hasFreeDeposit(game, resource);
        offer(row.build, canBuild, Key::buy,
              phrase(Key::phrase_no_free_factories, Key::multiplayer515, Key::none, Key::resource5, name));
        // One factory is enough to open the popup, which then checks the typed number against the
        // count.
        offer(row.manage, factories >= 1, Key::resource34,
              phrase(Key::phrase_no_factories, name, Key::resource5, Key::none));
    }

    void factoryBuy(const ResourceInfo& resource) {
        // A click is ignored while an earlier change is still out, since a build is applied here
        // at once and needs an answer of its own.
        if (game.isOut(requests::FactoriesUpdateData)) return;
        game.actionType = codeOf(Factories::Action::Build);
        game.totalPrice = resource.factoryPrice;
        // A missing free deposit is not among these refusals. The disabled button keeps such a
        // build out, and the server has code 9 for it.
        if (const auto refusal = Factories::findBuildRefusal(game, resource)) {
            if (refusal == Message::NotEnoughTurns) game.turnsNeed = Constants::needTurnsBuildFactory;
            return showError(*refusal, ReturnTo::Factories);
        }
        // From here on the device counts the build as done. The factory has to be added before the
        // turns run, or they would pass without it.
        Factories::build(game, resource);
        // The posted form reads `FactoryID` and `actionType` from the game state, so both are set
        // before `postChange`.
        game.FactoryID = resource.number();
        playSound(OtherSound::LargeTrade);
        activateTurns(game, TurnAction::BuildFactory);
        postChange(*this, [this] { refresh(); });
    }

    void factoryManage(const ResourceInfo& resource) {
        game.FactoryID = resource.number();
        open(ScreenId::popDestroyFactories);
    }

    Label factories_txt{this, "factories_txt"};
    Label you_get_every_turn_txt{this, "you_get_every_turn_txt"};
    Label resources_txt{this, "resources_txt"};
    Label price_txt{this, "price_txt"};
    Label land_using_txt{this, "land_using_txt"};
    Rows<FactoryRow> rows{this, "rows"};
};

// Destroys a typed number of the factories of the resource `FactoryID`. It costs nothing and gives nothing back.
class popDestroyFactories : public NumberPopup {
public:
    explicit popDestroyFactories(Stage& sharedStage)
        : NumberPopup(sharedStage, ScreenId::popDestroyFactories,
                      {.title =
                           [this] {
                               // Worked out by a function, because `FactoryID` changes from one
                               // visit to the next.
                               return phrase(Key::phrase_factories_of, Key::resource5,
                                             Map::factoryTypeText(game.FactoryID));
                           },
                       .hint = Key::GAMEUPDATE1265,
                       .message = [] { return lines(Key::resource39, Key::resource40); },
                       .confirm = Key::resource41,
                       .layout = "HarmfulEntry"}) {}

private:
    void onBack() override { leaveFor(ScreenId::showGameFactoriesScreen); }

    void redraw() override {
        NumberPopup::redraw();
        menuIcon.setSprite(Map::factoryImage(game.FactoryID));
        closeButton.setText(text(Key::MULTIPL22));
        inputField.setSpoken(text(Key::resource41));
    }

    void onNumber(int number) override {
        if (game.isOut(requests::FactoriesUpdateData)) return;
        game.destroyNumber = number;
        if (number < 1) return;
        game.actionType = codeOf(Factories::Action::Destroy);
        const ResourceInfo* resource = findResource(game.FactoryID);
        // An unknown resource gives null and ends here, as does a number above the count. Of 4
        // factories, 4 may go and leave 0, while 5 changes no factories and shows no notice.
        if (!resource || number > game.*resource->factories) return;
        // The checks above keep the count from falling below 0. The deposits stay as they are, so
        // `hasFreeDeposit` can hold again and allow a new build.
        game.*resource->factories -= number;
        // Success opens the list anew, whose `onShow` sets `actionType` back to 0.
        postChange(*this, [this] { open(ScreenId::showGameFactoriesScreen); });
    }
};

}  // namespace

void addFactoriesScreens(Stage& stage) {
    stage.add<showGameFactoriesScreen>();
    stage.add<popDestroyFactories>();
}

}  // namespace taldris
