#pragma once

#include "core/game_state.h"
#include "presentation/wording.h"

namespace taldris {

// "1,000 Tokens"
inline std::string tokensText(int tokens) {
    return counted(Key::extra_package1, tokens);
}

// "Send Tokens", the gift's title
inline std::string sendTokensTitle() {
    return phrase(Key::phrase_send_tokens, Key::send, Key::tokens_object);
}

// How many tokens may still be given away.
inline std::string giftAllowanceText(const GameState& account) {
    return labelled(Key::multiplayer223, tokensText(account.tokensCanSendToFriends));
}

}  // namespace taldris
