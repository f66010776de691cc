#include "alliances/alliances_screens.h"

namespace taldris {

void addAlliancesScreens(Stage& /*stage*/) {}

}  // namespace taldris
