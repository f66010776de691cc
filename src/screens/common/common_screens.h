#pragma once

namespace taldris {

class Stage;

// Adds the dialogs that serve every area.
void addCommonScreens(Stage& stage);

void addSentPopup(Stage& stage);
void addPlayerPicker(Stage& stage);
void addPlayerCard(Stage& stage);
void addOptionInformation(Stage& stage);

}  // namespace taldris
