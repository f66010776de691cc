/*
 * Hands the stage to each add function once, in the order listed, so one call puts up the whole
 * group.
 */
#include "screens/start/start_screens.h"

namespace taldris {

void addStartScreens(Stage& stage) {
    for (const auto add : {addStartScreen, addStartPopups, addLanguageMenu, addDeviceScreen, addAccountLink,
                           addJoinForm, addJoinLists, addWelcomePopup, addHomeScreen, addMainMenu, addGameEndScreen,
                           addSettingsScreen, addNotificationSettings, addOwnCountryCard, addProfileDialogs}) {
        add(stage);
    }
}

}  // namespace taldris
