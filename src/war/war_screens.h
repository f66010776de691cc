#pragma once

namespace taldris {

class Stage;

void addWarScreens(Stage& stage);

}  // namespace taldris
