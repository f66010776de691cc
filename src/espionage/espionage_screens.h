#pragma once

namespace taldris {

class Stage;

void addEspionageScreens(Stage& stage);

}  // namespace taldris
