#pragma once

namespace taldris {

class Stage;

void addTokensScreens(Stage& stage);

// Its parts, each in a file of its own.
void addOptionsScreens(Stage& stage);
void addFreeTokensMenu(Stage& stage);
void addTokenGiftScreens(Stage& stage);
void addAdvertBridge(Stage& stage);

}  // namespace taldris
