/*
 * Puts the espionage screens on the stage through one call per group.
 */
#include "espionage/espionage_screens.h"

namespace taldris {

void addEspionageScreens(Stage& stage) {
    addSpyCenter(stage);
    addSpyMissionMenu(stage);
    addSpyResultScreen(stage);
    addRevealedLists(stage);
}

}  // namespace taldris
