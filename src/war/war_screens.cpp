#include "war/war_screens.h"

namespace taldris {

void addWarScreens(Stage& /*stage*/) {}

}  // namespace taldris
