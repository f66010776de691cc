#pragma once

#include <optional>

#include "core/game_state.h"
#include "screens/base/message.h"

namespace taldris::War {

// Whether the operation `selectedMission` may be launched against the target: the first reason why not, if any.
// It leaves the operation's cost in `turnsUsing`, and the figures that the reason's message shows in their fields.
// An operation against the rebels makes the own country the target. The practice world decides by this too.
std::optional<Message> admit(GameState& game);

}  // namespace taldris::War
