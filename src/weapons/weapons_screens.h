#pragma once

namespace taldris {

class Stage;

void addWeaponsScreens(Stage& stage);

}  // namespace taldris
