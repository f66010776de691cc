#pragma once

namespace taldris {

class Stage;

void addSocialScreens(Stage& stage);

}  // namespace taldris
