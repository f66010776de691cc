#pragma once

#include <optional>

#include "core/goods.h"
#include "screens/base/message.h"

// Buying and selling on either market. The device and the practice world both decide by these.
namespace taldris::Trade {

// The values of `actionType`.
enum class Side { Buy = 1, Sell = 2 };

// The most units that the money pays for.
int affordableAmount(double money, double unitPrice);

std::optional<Message> findRefusal(const GameState& country, const Goods& goods, Side side, int quantity);
// Moves the money, the own stock and the market's stock.
void apply(GameState& country, const Goods& goods, Side side, int quantity);

}  // namespace taldris::Trade
