/*
 * Defines the four yes/no pop-ups that surround start-up: the update notice, leaving the game,
 * clearing the account from the device and the lost identifier. Yes carries out the action or
 * opens the screen that does. No goes back to the screen underneath, which is the settings for
 * clearing the account and the start screen for the others.
 */
#include "screens/base/yes_no_popup.h"
#include "screens/start/start_screens.h"

namespace taldris {
namespace {

class popUpdateGame : public YesNoPopup {
public:
    // The message is a function because uID can change after the pop-up is built; the number is
    // read when the text is asked for.
    explicit popUpdateGame(Stage& sharedStage)
        : YesNoPopup(
              sharedStage, ScreenId::popUpdateGame,
              {.sprite = "ui_update",
               .title = Key::GAMEUPDATE1008,
               .message =
                   [this] { return lines(Key::game_news6, labelled(Key::multiplayer117, std::to_string(game.uID))); },
               .no = Key::BACK,
               .yes = Key::multiplayer309}) {}

private:
    void clickYes() override { services().urls.open(game.settings.FeedbackURLAndroid); }
    // The start screen drops its go-ahead for Play and Join whenever it is shown. The reloadScreen
    // signal makes its next frame set that go-ahead again and redraw, so the right button comes
    // back without another load.
    void clickNo() override { open(ScreenId::showGameStartScreen, &ScreenSignals::reloadScreen); }
};

class popExitGame : public YesNoPopup {
public:
    explicit popExitGame(Stage& sharedStage)
        : YesNoPopup(sharedStage, ScreenId::popExitGame,
                     {.sprite = "ui_exit", .title = Key::MULTIPL92, .message = Key::MULTIPL91}, "HarmfulYesNo") {}

private:
    void clickYes() override {
        // Set before the quit call, so whatever runs during the shutdown already finds the flag
        // up.
        game.leaveApp = true;
        services().device.quitApplication();
    }

    void clickNo() override { open(ScreenId::showGameStartScreen, &ScreenSignals::reloadScreen); }
};

// Unlinks the account on this device. The start screen then finds the empty token record and registers again.
class popClearGameCache : public YesNoPopup {
public:
    explicit popClearGameCache(Stage& sharedStage)
        : YesNoPopup(sharedStage, ScreenId::popClearGameCache,
                     {.sprite = "ui_clear_cache", .title = Key::clear_game_cache1, .message = Key::clear_game_cache2},
                     "HarmfulYesNo") {}

private:
    // Clears the account details held in memory first and then the token table. The table has to
    // be emptied before the blank record is made, since the other order would delete the new
    // record as well.
    void clickYes() override {
        game.connectedEmail = game.connectedPassword = game.connectedCode = game.codeGet = "";
        game.accountConnected = false;
        game.connectAccountStatusFinal = game.playerSettings().win = 0;
        game.db.emptyTokensData();
        game.db.createEmptyTokensData();
        open(ScreenId::showGameSettings);
    }

    void clickNo() override { open(ScreenId::showGameSettings); }
};

// The device's identifier could not be read, so the country is reached again by restoring the account, not by
// founding another.
class popIdentityLost : public YesNoPopup {
public:
    explicit popIdentityLost(Stage& sharedStage)
        : YesNoPopup(sharedStage, ScreenId::popIdentityLost,
                     {.sprite = "ui_restore",
                      .title = Key::accountdata1,
                      .message = Key::identity_damaged,
                      .no = Key::close,
                      .yes = Key::accountdata3}) {}

private:
    // Only opens the account screen; nothing is registered or deleted from here.
    void clickYes() override { open(ScreenId::menuConnectAccount); }
    void clickNo() override { open(ScreenId::showGameStartScreen, &ScreenSignals::reloadScreen); }
};

}  // namespace

// The classes are in an unnamed namespace, so this function is the only way for other code to get
// them onto the stage.
void addStartPopups(Stage& stage) {
    stage.add<popIdentityLost>();
    stage.add<popUpdateGame>();
    stage.add<popExitGame>();
    stage.add<popClearGameCache>();
}

}  // namespace taldris
