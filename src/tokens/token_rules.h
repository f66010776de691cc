#pragma once

#include <optional>

#include "core/mcrypt.h"
#include "screens/base/message.h"
#include "tokens/token_options.h"

// Buying, pausing and resuming options, and giving tokens away.
namespace taldris::Tokens {

enum class Press { Nothing, Buy, Switch };

Press meaningOfPress(const GameState& game, const TokenOption& option);

// `Message::None` is a refusal that the player is not told of.
std::optional<Message> findPurchaseRefusal(const GameState& game, const TokenOption& option);
// Charges the price and grants the option. A loan leaves its two sealed proofs for the next tokens sync.
void buy(GameState& game, const TokenOption& option, const MCrypt& cipher);
void pauseOrResume(GameState& game, const TokenOption& option);

// Of the gift of `selectedTokens` to `selectedPlayerID`.
std::optional<Message> findGiftRefusal(const GameState& game);

}  // namespace taldris::Tokens
