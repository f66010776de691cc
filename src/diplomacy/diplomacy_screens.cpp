#include "diplomacy/diplomacy_screens.h"

namespace taldris {

void addDiplomacyScreens(Stage& /*stage*/) {}

}  // namespace taldris
