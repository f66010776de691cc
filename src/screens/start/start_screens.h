#pragma once

namespace taldris {

class Stage;

void addStartScreens(Stage& stage);

// Its members, each in the file of its name.
void addStartScreen(Stage& stage);
void addLanguageMenu(Stage& stage);
void addJoinForm(Stage& stage);
void addJoinChoices(Stage& stage);
void addWelcomePopup(Stage& stage);
void addHomeScreen(Stage& stage);
void addMainMenu(Stage& stage);

}  // namespace taldris
