#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/spy_codes.h"

namespace taldris::Spy {

struct Finding {
    std::string sprite;
    std::string text;
};

struct Intelligence {
    std::string heading;
    std::vector<Finding> findings;
};

// The figures of the target block that a mission reveals, in words; nothing for a result that reveals none.
std::optional<Intelligence> intelligenceFrom(SpyResult result, const GameState& game);

}  // namespace taldris::Spy
