#include "economy/economy_screens.h"

namespace taldris {

void addEconomyScreens(Stage& stage) {
    addBourseScreen(stage);
    addResourceTradeMenus(stage);
}

}  // namespace taldris
