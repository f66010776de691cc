/*
 * Shows the settings page: three switches, a list of links to other screens and web pages, and the
 * account number. A switch can be worked by its row or by a key, and both end in the same method,
 * which changes the value and calls refresh. The redraw then reads the token record again before
 * it draws, so the page follows what is stored and not what it showed before.
 */
#include "screens/base/page_screen.h"
#include "screens/start/settings_rows.h"
#include "screens/start/start_screens.h"

namespace taldris {
namespace {

class showGameSettings : public PageScreen {
public:
    explicit showGameSettings(Stage& sharedStage)
        : PageScreen(sharedStage, ScreenId::showGameSettings,
                     {.layout = "GameSettings",
                      .sprite = "ui_settings",
                      .title = Key::sandbox_1,
                      .number = ScreenNumber::Settings,
                      .corner = Corner::Back}) {
        // The switches member already exists here, since members are built before the
        // constructor's body runs. The functions read the settings when called, so a change made
        // elsewhere shows at the next redraw.
        switches.addSwitch({"Sound", Key::sound, "ui_sound", [this] { return game.playerSettings().sound; },
                            [this] { SoundButtonPressed(); }});
        switches.addSwitch({"Help", Key::GAMEUPDATE1405, "ui_help", [this] { return game.playerSettings().gameHelp; },
                            [this] { InformationButtonPressed(); }});
        switches.addSwitch({"Reader", Key::new_update39, "ui_reader", [this] { return isReaderOn(); },
                            [this] { AudioDescriptionButtonPressed(); }});

        addLink("Language", Key::leader_language, "ui_language", ScreenId::menuSelectLanguage);
        addLink("Notifications", Key::MULTIPL175, "ui_notifications", ScreenId::popSetNotificationsOptions);
        addLink("ExtraOptions", Key::game_instructions80, "ui_options", ScreenId::showGamePackages);
        // The address is read from the settings at the click, not when the row is made.
        options.addOption(
            {"Tutorial", Key::tutorial, "ui_tutorial", [this] { services().urls.open(game.settings.Toturial_URL); }});
        addLink("ClearCache", Key::clear_game_cache1, "ui_clear_cache", ScreenId::popClearGameCache);
        addStoreLinks(options, game);
        // The arrow under the game is the one back control, so the back button that the screen keeps is not drawn.
        backButton.setActive(false);
    }

private:
    void addLink(const char* name, Key label, const char* sprite, ScreenId target) {
        options.addOption({name, label, sprite, [this, target] { leaveFor(target); }});
    }

    // The page starts at the top each time it is shown, wherever it was scrolled to before.
    void onShow() override {
        PageScreen::onShow();
        scrollViewCheck.scrollToTop();
    }

    void onBack() override { leaveForStartScreen(); }

    // The keys call the same methods as the rows, so a key press also saves the setting and
    // redraws its row. The reader has two keys, A and F1.
    void onFrame() override {
        if (keyDown(KeyCode::S)) SoundButtonPressed();
        if (keyDown(KeyCode::A) || keyDown(KeyCode::F1)) AudioDescriptionButtonPressed();
        if (keyDown(KeyCode::H)) InformationButtonPressed();
    }

    void SoundButtonPressed() { invertAndSave(game.playerSettings().sound); }
    void InformationButtonPressed() { invertAndSave(game.playerSettings().gameHelp); }

    // Takes the setting by reference, so the value inside the player settings is flipped in place.
    // Saving comes after the flip, or the old value would be written.
    void invertAndSave(bool& setting) {
        setting = !setting;
        game.saveManager.Save();
        refresh();
    }

    // The reader's state lives in the reader service and accessibilityCheck, not in a setting that
    // invertAndSave could flip, so this only toggles and redraws.
    void AudioDescriptionButtonPressed() {
        toggleReader(game);
        refresh();
    }

    void redraw() override {
        // Has to come before the number is drawn below. With no token record uID becomes 0, so the
        // label cannot go on showing the number of an earlier account.
        if (game.db.checkTokensTable() > 0) {
            game.getTokensInformation();
        } else {
            game.uID = 0;
        }
        PageScreen::redraw();
        PlayerID_txt.setText(labelled(Key::MULTIPL190, std::to_string(game.uID)));
        switches.redraw();
        options.redraw();
        backButton.setText(text(Key::BACK));
        backButton.setSpoken(phrase(Key::phrase_back_to, Key::BACK, Key::game_instructions54));
    }

    Label PlayerID_txt{this, "PlayerID_txt"};
    SwitchList switches{this, "switches"};
    OptionList options{this, "options"};
    Button backButton{this, "backButton", [this] { onBack(); }};
};

}  // namespace

void addSettingsScreen(Stage& stage) {
    stage.add<showGameSettings>();
}

}  // namespace taldris
