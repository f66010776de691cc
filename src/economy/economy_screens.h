#pragma once

namespace taldris {

class Stage;

void addEconomyScreens(Stage& stage);

// Its members, each in the file of its name.
void addBourseScreen(Stage& stage);
void addResourceTradeMenus(Stage& stage);

}  // namespace taldris
