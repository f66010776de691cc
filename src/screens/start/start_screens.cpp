#include "screens/start/start_screens.h"

namespace taldris {

void addStartScreens(Stage& stage) {
    addStartScreen(stage);
    addLanguageMenu(stage);
    addJoinForm(stage);
    addJoinChoices(stage);
    addWelcomePopup(stage);
    addHomeScreen(stage);
    addMainMenu(stage);
}

}  // namespace taldris
