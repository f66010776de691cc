#pragma once

#include <optional>
#include <string>

#include "core/game_state.h"
#include "engine/services.h"
#include "screens/base/message.h"

namespace taldris {

// What a message says in the current language, with the figures of `game`. Nothing for a number that is no message.
std::optional<std::string> messageText(Message message, const GameState& game, const Clock& clock);

// "United Nations Vote": a notice's title, and the end of a refusal.
std::string unitedNationsVote();

}  // namespace taldris
