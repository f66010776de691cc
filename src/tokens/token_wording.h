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

// How many tokens may still be given away, "You can send up to: 1,000 Tokens", or a sentence in the language's order.
inline std::string giftAllowanceText(const GameState& account) {
    const std::string tokens = tokensText(account.tokensCanSendToFriends);
    return phraseOr(Key::phrase_gift_allowance, labelled(Key::multiplayer223, tokens), Key::multiplayer223, tokens);
}

}  // namespace taldris
