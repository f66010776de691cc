#include "united_nations/united_nations_screens.h"

namespace taldris {

void addUnitedNationsScreens(Stage& /*stage*/) {}

}  // namespace taldris
