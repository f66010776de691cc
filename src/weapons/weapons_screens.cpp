#include "weapons/weapons_screens.h"

namespace taldris {

void addWeaponsScreens(Stage& /*stage*/) {}

}  // namespace taldris
