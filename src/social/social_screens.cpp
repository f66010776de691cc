#include "social/social_screens.h"

namespace taldris {

void addSocialScreens(Stage& /*stage*/) {}

}  // namespace taldris
