#include "technology/technology_screens.h"

namespace taldris {

void addTechnologyScreens(Stage& /*stage*/) {}

}  // namespace taldris
