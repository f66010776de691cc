/*
 * Registers the production screens and the weapons market on the stage.
 */
#include "weapons/weapons_screens.h"

namespace taldris {

void addWeaponsScreens(Stage& stage) {
    addProductionScreens(stage);
    addWeaponsMarket(stage);
}

}  // namespace taldris
