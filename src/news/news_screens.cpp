#include "news/news_screens.h"

namespace taldris {

void addNewsScreens(Stage& /*stage*/) {}

}  // namespace taldris
