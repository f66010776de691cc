/*
 * Shows the popup that explains one menu option and can take the player on with that option
 * chosen. The game state names the catalogue and the option; a table says where each catalogue's
 * popup goes back to, which field takes the choice and which screen opens then. Drawing, closing
 * and selecting all look up the same row, so a new catalogue needs a row here as well as a case in
 * explainOption.
 */
#include <algorithm>

#include "screens/base/option_catalogue.h"
#include "screens/base/screen.h"
#include "screens/common/common_screens.h"
#include "screens/common/option_explanations.h"
#include "united_nations/request_types.h"

namespace taldris {
namespace {

// One row per catalogue. chosenFor counts only when choice is set, because selecting stops early
// without a field to write.
struct Catalogue {
    OptionCatalogue code;
    ScreenId back;
    Screen::Signal backSignal = nullptr;
    Field<int> choice = nullptr;  // null for a page with nothing to select
    ScreenId chosenFor{};
};

// Rows that end after the screen or the signal leave choice null, which hides the select button.
// Spy missions and war operations share selectedMission, so choosing in one overwrites the choice
// of the other.
constexpr Catalogue catalogues[] = {
    {OptionCatalogue::SpyMissions, ScreenId::menuSelectSpyMission, nullptr, &GameState::selectedMission,
     ScreenId::showGameSpyCenter},
    {OptionCatalogue::UnitedNationsActions, ScreenId::menuSelectUNAction, nullptr, &GameState::selectedUNType,
     ScreenId::showGameUnitedNations},
    {OptionCatalogue::WarOperations, ScreenId::menuSelectWarAction, nullptr, &GameState::selectedMission,
     ScreenId::showGameWarRoom},
    {OptionCatalogue::WorldMissions, ScreenId::showGameWorldMissions, &ScreenSignals::updateScreen},
    {OptionCatalogue::GovernmentTypes, ScreenId::showGameJoinWorld, nullptr, &GameState::selectedGovernmentType,
     ScreenId::showGameJoinWorld},
    {OptionCatalogue::Notifications, ScreenId::popSetNotificationsOptions},
    {OptionCatalogue::RankingRewards, ScreenId::showGameRanksAndPower, &ScreenSignals::updateData},
};

// For a number that names no catalogue.
constexpr Catalogue noCatalogue{OptionCatalogue{}, ScreenId::menuSelectMain};

// Explains one option of a menu, and lets the player choose it from here.
class popOptionInformation : public Screen {
public:
    explicit popOptionInformation(Stage& sharedStage)
        : Screen(sharedStage, ScreenId::popOptionInformation, "OptionInformation") {}

private:
    // Looked up anew at each call, so it follows the game state. The reference points into
    // constant tables and stays valid when the state changes.
    const Catalogue& catalogue() const {
        const auto* found =
            std::ranges::find(catalogues, OptionCatalogue{game.optionInformationScreen}, &Catalogue::code);
        return found != std::end(catalogues) ? *found : noCatalogue;
    }

    void onShow() override { scrollViewCheck.scrollToTop(); }

    void redraw() override {
        // Without a description the title, picture and message keep what they showed before; the
        // buttons are still updated.
        if (auto description = explainOption(game)) {
            popTitle.setText(std::move(description->title));
            menuIcon.setSprite(description->sprite);
            popMessage.setText(std::move(description->message));
        }
        closeButton.setText(text(Key::close));
        selectButton.setText(text(Key::select));
        selectButton.setActive(catalogue().choice != nullptr);
        selectButton.setInteractable(!isLocked());
    }

    // Only United Nations requests can be locked. A number that names no request type counts as
    // locked too.
    bool isLocked() const {
        if (catalogue().code != OptionCatalogue::UnitedNationsActions) return false;
        const auto* type = UnitedNations::findRequestType(game.optionInformationType);
        return !type || !type->isUnlocked(game);
    }

    void onBack() override {
        stopSound();
        goBackButton();
    }

    void goBackButton() { open(catalogue().back, catalogue().backSignal); }

    // Money, turns and cooldowns are checked when the action is sent.
    void selectOptionButton() {
        const Catalogue& shown = catalogue();
        if (!shown.choice) return;
        // Writes through the row's member pointer: option 3 of the war operations sets
        // selectedMission to 3. This comes before the screen opens, so that the screen finds the
        // choice in place.
        game.*shown.choice = game.optionInformationType;
        if (shown.code == OptionCatalogue::UnitedNationsActions) {
            UnitedNations::chooseRequestType(game, game.optionInformationType);
        }
        if (shown.code == OptionCatalogue::GovernmentTypes) stopSound();
        open(shown.chosenFor);
    }

    Label popTitle{this, "popTitle"};
    ScrollView scrollViewCheck{this, "scrollViewCheck"};
    Image menuIcon{this, "menuIcon"};
    Label popMessage{this, "popMessage"};
    Button closeButton{this, "closeButton", [this] { goBackButton(); }};
    Button selectButton{this, "selectButton", [this] { selectOptionButton(); }};
};

}  // namespace

void addOptionInformation(Stage& stage) {
    stage.add<popOptionInformation>();
}

}  // namespace taldris
