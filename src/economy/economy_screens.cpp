/*
 * Adds the screens of the economy to the stage, group by group.
 */
#include "economy/economy_screens.h"

namespace taldris {

void addEconomyScreens(Stage& stage) {
    addFactoriesScreens(stage);
    addLandScreens(stage);
    addResourcesMarket(stage);
    addSummaryScreen(stage);
}

}  // namespace taldris
