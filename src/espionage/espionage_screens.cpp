#include "espionage/espionage_screens.h"

namespace taldris {

void addEspionageScreens(Stage& /*stage*/) {}

}  // namespace taldris
