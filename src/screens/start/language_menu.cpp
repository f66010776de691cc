/*
 * Lists the offered languages; a pick sets the language at once and opens the start screen with
 * its reload signal, while going back changes nothing.
 */
#include "presentation/language.h"
#include "presentation/language_id.h"
#include "screens/base/option_menu.h"
#include "screens/start/start_screens.h"

namespace taldris {
namespace {

class menuSelectLanguage : public OptionMenu {
public:
    explicit menuSelectLanguage(Stage& sharedStage)
        : OptionMenu(sharedStage, ScreenId::menuSelectLanguage,
                     {.sprite = "ui_language", .title = Key::choose_game_language}) {
        for (const OfferedLanguage& offered : offeredLanguages) {
            // The lambdas copy the id, so they do not depend on the loop variable. The name also
            // picks the sprite: an entry named "xx" would use "language_xx".
            options.addOption({.name = std::string(offered.name),
                               .label = [id = offered.id] { return Language::getLanguageText(id); },
                               .sprite = fmt::format("language_{}", offered.name),
                               .choose = [this, id = offered.id] { choose(id); }});
        }
    }

private:
    void choose(int languageId) {
        stage.language.SetLangugae(languageId);
        goBackToScreen();
    }

    // Unlike onBack(), this passes the reload signal, because a pick changes the language in which
    // the start screen has to show its texts.
    void goBackToScreen() override { open(ScreenId::showGameStartScreen, &ScreenSignals::reloadScreen); }
    void onBack() override { leaveForStartScreen(); }
};

}  // namespace

void addLanguageMenu(Stage& stage) {
    stage.add<menuSelectLanguage>();
}

}  // namespace taldris
