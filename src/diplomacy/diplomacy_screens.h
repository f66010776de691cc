#pragma once

namespace taldris {

class Stage;

void addDiplomacyScreens(Stage& stage);

}  // namespace taldris
