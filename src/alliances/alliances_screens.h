#pragma once

namespace taldris {

class Stage;

void addAlliancesScreens(Stage& stage);

}  // namespace taldris
