#pragma once

#include <type_traits>

namespace taldris {

// The number behind a named code, as the game state and the server hold it.
template <typename Code>
requires std::is_enum_v<Code>
constexpr int codeOf(Code code) {
    return static_cast<int>(code);
}

}  // namespace taldris
