#include "tokens/tokens_screens.h"

namespace taldris {

void addTokensScreens(Stage& /*stage*/) {}

}  // namespace taldris
