#pragma once

#include <optional>

#include "core/resources.h"
#include "screens/base/message.h"

// Buying and selling resources. The device and the practice world both decide by these.
namespace taldris::Trade {

// The values of `actionType`.
enum class Side { Buy = 1, Sell = 2 };

// The most units that the money pays for.
int affordableAmount(double money, double unitPrice);

struct Storage {
    int held = 0;
    int capacity = 0;
    int room = 0;  // never negative
};

Storage storage(const GameState& country);

std::optional<Message> findRefusal(const GameState& country, const ResourceInfo& resource, Side side, int quantity);
// Moves the money, the own stock and the market's stock.
void apply(GameState& country, const ResourceInfo& resource, Side side, int quantity);

}  // namespace taldris::Trade
