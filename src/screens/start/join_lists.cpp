/*
 * Provides the two lists from which the join form takes a government type and a leader title. A
 * pick is written to the game state and the form is opened again, where it is read. The title list
 * also serves the own-country card; a number that the opener sets beforehand tells the two uses
 * apart. For the card the pick is sent to the server and becomes the player's title only when the
 * reply reports success.
 */
#include "core/cooldowns.h"
#include "core/functions.h"
#include "presentation/map.h"
#include "screens/base/leader_requests.h"
#include "screens/base/option_catalogue.h"
#include "screens/base/option_menu.h"
#include "screens/common/option_explanations.h"
#include "screens/start/start_rules.h"
#include "screens/start/start_screens.h"

namespace taldris {
namespace {

class menuSelectGovernmentType : public OptionMenu {
public:
    explicit menuSelectGovernmentType(Stage& sharedStage)
        : OptionMenu(sharedStage, ScreenId::menuSelectGovernmentType,
                     {.sprite = "ui_government", .title = Key::multiplayer12}) {
        // Types count from 1, which leaves 0 free to mean that nothing is chosen. The lambdas copy
        // `type`, since the loop variable is gone by the time they run.
        for (int type = 1; type <= governmentTypeCount; ++type) {
            options.addOption({.name = std::to_string(type),
                               .label = [type] { return governmentCaption(type); },
                               .sprite = fmt::format("government_{}", type),
                               .choose = [this, type] { selectClicked(type); },
                               .explain = [this, type] { openOptionInformation(type); }});
        }
    }

private:
    void onShow() override {
        OptionMenu::onShow();
        setScreenNumber(ScreenNumber::GovernmentTypes);
    }

    // Once the old choice is cleared, going back without a pick leaves the form with no
    // government, and the form then refuses to submit.
    void onStart() override { game.selectedGovernmentType = 0; }
    void onBack() override { leaveFor(ScreenId::showGameJoinWorld); }

    void selectClicked(int type) {
        game.selectedGovernmentType = type;
        leaveFor(ScreenId::showGameJoinWorld);
    }

    void openOptionInformation(int type) { openExplanation(*this, OptionCatalogue::GovernmentTypes, type); }
};

// For the join form it only notes the choice; for the own-country card it sends the change.
class menuSelectLeaderTitle : public OptionMenu {
public:
    explicit menuSelectLeaderTitle(Stage& sharedStage)
        : OptionMenu(sharedStage, ScreenId::menuSelectLeaderTitle,
                     {.sprite = "ui_title", .title = Key::multiplayer10}) {
        for (int type = 1; type <= Map::leaderTitleCount; ++type) {
            options.addOption({std::to_string(type), [type] { return Map::leaderTitleText(type); },
                               fmt::format("title_emblem_{}", type), [this, type] { selectClicked(type); }});
        }
    }

private:
    bool isForCard() const { return TitleListOpener{game.updateTitleScreenNum} == TitleListOpener::OwnCountryCard; }

    void onShow() override {
        OptionMenu::onShow();
        setScreenNumber(ScreenNumber::LeaderTitles);
    }

    void onStart() override {
        // Only the join form starts from an empty choice; for the card the stored selection is
        // left alone.
        if (!isForCard()) game.selectedLeaderTitle = 0;
    }

    void onBack() override { leaveFor(isForCard() ? ScreenId::showGamePlayerCountry : ScreenId::showGameJoinWorld); }

    void selectClicked(int type) {
        // A pick made while a change is still out is ignored. It would otherwise overwrite
        // `selectedLeaderTitle`, which takeTitle() reads when the reply arrives, and the card
        // would show a title that was never sent.
        if (game.isOut(requests::LeaderUpdateTitle)) return;
        stopSound();
        game.selectedLeaderTitle = type;
        if (!isForCard()) return open(ScreenId::showGameJoinWorld);
        send(requests::LeaderUpdateTitle, {{successCode, [this] { takeTitle(); }}}, refusals::ofProfileChange);
    }

    // Runs only after success, so a refused change neither alters the shown title nor starts the
    // cooldown that blocks the next one.
    void takeTitle() {
        game.LeaderTitleX = game.selectedLeaderTitle;
        startCooldown(game, CooldownSlot::LeaderTitle, Functions::getTimeStamp());
        open(ScreenId::showGamePlayerCountry);
    }
};

}  // namespace

void addJoinLists(Stage& stage) {
    stage.add<menuSelectGovernmentType>();
    stage.add<menuSelectLeaderTitle>();
}

}  // namespace taldris
