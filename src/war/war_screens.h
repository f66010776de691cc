#pragma once

namespace taldris {

class Stage;

void addWarScreens(Stage& stage);

// Each adds the screens of one file.
void addWarRoom(Stage& stage);
void addWarMenus(Stage& stage);
void addTargetPicker(Stage& stage);
void addGeneralsScreen(Stage& stage);
void addBattleResultScreen(Stage& stage);

}  // namespace taldris
