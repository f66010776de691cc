/*
 * Registers all war screens on the stage, one call for each group.
 */
#include "war/war_screens.h"

namespace taldris {

void addWarScreens(Stage& stage) {
    addWarRoom(stage);
    addWarMenus(stage);
    addTargetPicker(stage);
    addGeneralsScreen(stage);
    addBattleResultScreen(stage);
}

}  // namespace taldris
