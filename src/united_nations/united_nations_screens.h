#pragma once

namespace taldris {

class Stage;

void addUnitedNationsScreens(Stage& stage);

}  // namespace taldris
