#pragma once

namespace taldris {

class Stage;

void addNewsScreens(Stage& stage);

}  // namespace taldris
