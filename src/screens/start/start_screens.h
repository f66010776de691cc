/*
 * Declares one add function for each part of the group and one that calls them all; the stage is
 * passed by reference only, so its forward declaration is enough here.
 */
#pragma once

namespace taldris {

class Stage;

void addStartScreens(Stage& stage);

// Its members, each in the file of its name.
void addStartScreen(Stage& stage);
void addStartPopups(Stage& stage);
void addLanguageMenu(Stage& stage);
void addDeviceScreen(Stage& stage);
void addAccountLink(Stage& stage);
void addJoinForm(Stage& stage);
void addJoinLists(Stage& stage);
void addWelcomePopup(Stage& stage);
void addHomeScreen(Stage& stage);
void addMainMenu(Stage& stage);
void addGameEndScreen(Stage& stage);
void addSettingsScreen(Stage& stage);
void addNotificationSettings(Stage& stage);
void addOwnCountryCard(Stage& stage);
void addProfileDialogs(Stage& stage);

}  // namespace taldris
