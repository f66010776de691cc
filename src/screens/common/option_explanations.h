#pragma once

#include "core/game_state.h"
#include "tokens/action_descriptions.h"

namespace taldris {

// A government's name in the list of governments and over its explanation.
std::string governmentCaption(int governmentType);

// What there is to say about `optionInformationType` of the catalogue `optionInformationScreen`, if anything.
std::optional<Description> explainOption(const GameState& game);

}  // namespace taldris
