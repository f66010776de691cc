/*
 * Registers the tokens screens by handing the stage to four parts.
 */
#include "tokens/tokens_screens.h"

namespace taldris {

void addTokensScreens(Stage& stage) {
    addOptionsScreens(stage);
    addFreeTokensMenu(stage);
    addTokenGiftScreens(stage);
    addAdvertBridge(stage);
}

}  // namespace taldris
