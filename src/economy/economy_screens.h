#pragma once

namespace taldris {

class Stage;

void addEconomyScreens(Stage& stage);

// Its members, each in the file of its name.
void addFactoriesScreens(Stage& stage);
void addLandScreens(Stage& stage);
void addResourcesMarket(Stage& stage);
void addSummaryScreen(Stage& stage);

}  // namespace taldris
