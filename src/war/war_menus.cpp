// The menus that choose the war room's window, its operation and its number of missiles.

#include "combat/operation_texts.h"
#include "core/numbers.h"
#include "screens/base/amount_ladder.h"
#include "screens/base/option_catalogue.h"
#include "war/operation_names.h"
#include "war/operations.h"
#include "war/war_screens.h"

namespace taldris {
namespace {

class menuSelectWar : public OptionMenu {
public:
    explicit menuSelectWar(Stage& sharedStage)
        : OptionMenu(sharedStage, ScreenId::menuSelectWar, {.sprite = "icon_war", .title = Key::GAMEUPDATE1460}) {
        // Each row has a pattern of its own, as a language may give "Operations" another form after each word.
        options.addOption(
            {"Attack", [] { return phrase(Key::phrase_attack_operations, Key::attack_window, Key::GAMEUPDATE1475); },
             "war102", [this] { loadWarMenu(WarWindow::Conventional); }});
        options.addOption(
            {"Missiles",
             [] { return phrase(Key::phrase_missile_operations, Key::game_instructions289, Key::GAMEUPDATE1475); },
             "war5", [this] { loadWarMenu(WarWindow::Missiles); }});
        options.addOption({"Generals", Key::GAMEUPDATE1009, "icon_generals",
                           [this] { loadWarMenu(WarWindow::Generals); }, [this] { return game.extraOption23 == 1; }});
    }

private:
    void onBack() override { leaveFor(ScreenId::showGameWarRoom); }

    void redraw() override {
        game.getTokensInformation();
        OptionMenu::redraw();
    }

    void loadWarMenu(WarWindow window) {
        game.windowType = codeOf(window);
        // An operation stays chosen in its own window only: the other one could neither show nor launch it.
        const OperationInfo* chosen = findOperation(game.selectedMission);
        if (window != WarWindow::Generals && chosen && chosen->window() != window) game.selectedMission = 0;
        leaveFor(window == WarWindow::Generals ? ScreenId::showGameWarRoomGenerals : ScreenId::showGameWarRoom);
    }
};

// "Weather Control Weapon - $500": the one operation that costs money names its price, which a language may count in
// millions.
std::string operationLabel(WarOperation operation) {
    const std::string name = operationName(operation);
    if (operation != WarOperation::WeatherControl) return name;
    const std::string price = "$" + N0(Constants::WeatherControlCost);
    return phraseOr(Key::phrase_priced_operation, name + " - " + price, name, "-", price,
                    wholeMillions(Constants::WeatherControlCost));
}

// The rows are named after their codes. Hiding one is all that keeps a player from an option not bought.
class menuSelectWarAction : public OptionMenu {
public:
    explicit menuSelectWarAction(Stage& sharedStage)
        : OptionMenu(sharedStage, ScreenId::menuSelectWarAction,
                     {.sprite = "icon_war", .title = Key::war_actions_title}) {
        for (const OperationInfo& info : warOperations()) {
            const auto choose = [this, &info] { selectedWarAction(info.code()); };
            options.addOption({
                .name = numberText(info.code()),
                .label = [&info] { return operationLabel(info.operation); },
                .sprite =
                    info.operation == WarOperation::SwarmUAV ? "war_drones_attack" : War::CheckWarImage(info.code()),
                .choose = choose,
                .isOffered = [this,
                              &info] { return info.window() == WarWindow{game.windowType} && info.isOpenTo(game); },
                .explain = choose,
            });
        }
    }

private:
    bool isHelpMode() const { return game.playerSettings().gameHelp; }

    void onBack() override { leaveFor(ScreenId::showGameWarRoom); }

    void redraw() override {
        game.getTokensInformation();
        OptionMenu::redraw();
        for (std::size_t index = 0; index < options.size(); ++index) {
            options[index].choose.setSpoken(phrase(Key::phrase_information_about,
                                                   operationName(warOperations()[index].operation), Key::GAMEDETX51));
            options[index].explain.setActive(isHelpMode());
        }
    }

    void selectedWarAction(int code) {
        if (isHelpMode()) return openOptionInformation(code);
        game.selectedMission = code;
        open(ScreenId::showGameWarRoom);
    }

    void openOptionInformation(int code) { openExplanation(*this, OptionCatalogue::WarOperations, code); }
};

constexpr std::array missileCounts{5,   10,   25,   50,   100,  200,  300,  400,  500,
                                   750, 1000, 1500, 2000, 3000, 4000, 5000, 7500, 10000};

// It offers whatever is in stock: the limit of one launch is checked when the operation is sent.
class menuSelectQuantityBallistic : public AmountLadder {
public:
    explicit menuSelectQuantityBallistic(Stage& sharedStage)
        : AmountLadder(sharedStage, ScreenId::menuSelectQuantityBallistic,
                       {.sprite = "war5", .title = Key::launch_missiles}, missileCounts) {}

private:
    void onStart() override { game.selectedQuantity = 0; }
    void onBack() override { leaveFor(ScreenId::showGameWarRoom); }
    void goBackToScreen() override { open(ScreenId::showGameWarRoom); }

    void redraw() override {
        AmountLadder::redraw();
        // The row for all of them may read like the one above it.
        options[missileCounts.size()].detail.setText(text(Key::max));
    }

    std::int64_t largestAmount() override { return game.BallisticMissilesX; }
    bool offersAll(std::int64_t largest) const override { return largest >= 0; }

    std::string rungLabel(Rung rung) const override {
        const std::string missiles = counted(Key::GAMEDETX701, rung.amountText(), static_cast<double>(rung.amount), 0);
        return phrase(Key::phrase_launch_missiles, Key::GAMEDETX700, missiles);
    }

    void onChoose(Rung rung) override {
        game.selectedQuantity = rung.isAll ? game.BallisticMissilesX : saturate(rung.amount);
        open(ScreenId::showGameWarRoom);
    }
};

}  // namespace

void addWarMenus(Stage& stage) {
    stage.add<menuSelectWar>();
    stage.add<menuSelectWarAction>();
    stage.add<menuSelectQuantityBallistic>();
}

}  // namespace taldris
