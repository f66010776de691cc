#pragma once

#include "core/game_state.h"
#include "presentation/wording.h"

namespace taldris {

// "1,000 Tokens"
inline std::string tokensText(int tokens) {
    return counted(Key::extra_package1, tokens);
}

inline std::string sendTokensTitle() {
    return words(Key::send, Key::tokens_object);
}

// How many tokens may still be given away.
inline std::string giftAllowanceText(const GameState& account) {
    return labelled(Key::multiplayer223, tokensText(account.tokensCanSendToFriends));
}

}  // namespace taldris
