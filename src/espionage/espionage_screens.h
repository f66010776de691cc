#pragma once

namespace taldris {

class Stage;

void addEspionageScreens(Stage& stage);

// Its members, each in the file of its name.
void addSpyCenter(Stage& stage);
void addSpyMissionMenu(Stage& stage);
void addSpyResultScreen(Stage& stage);
void addRevealedLists(Stage& stage);

}  // namespace taldris
