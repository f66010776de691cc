#pragma once

namespace taldris {

class Stage;

void addTokensScreens(Stage& stage);

}  // namespace taldris
