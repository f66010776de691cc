#pragma once

namespace taldris {

class Stage;

void addWeaponsScreens(Stage& stage);

// Its members, each in the file of its name.
void addProductionScreens(Stage& stage);
void addWeaponsMarket(Stage& stage);

}  // namespace taldris
