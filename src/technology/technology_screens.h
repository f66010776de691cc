/*
 * Declares the function that adds the technology screen to a stage.
 */
#pragma once

namespace taldris {

class Stage;

void addTechnologyScreens(Stage& stage);

}  // namespace taldris
