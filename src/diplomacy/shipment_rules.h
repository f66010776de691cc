#pragma once

#include <optional>

#include "core/code_of.h"
#include "core/game_state.h"
#include "screens/base/message.h"

// What can be shipped, and how much of it. A shipment's type is a resource id (1 to 15), a weapon's market number
// above those (16 to 28), or money, which is counted in millions.
namespace taldris::Shipping {

inline constexpr int lastResourceType = 15;
inline constexpr int lastWeaponType = 28;
inline constexpr int moneyType = 30;

enum class Status { UnderWay = 0, Arrived = 1, Captured = 2, Claimed = 3 };

// The largest quantity that one shipment may carry: about two per cent of the stock. 0 for a type without goods.
int capOf(const GameState& country, int type);
// Stores every cap in its `canSend` field, where `notedCap` reads it.
void checkWhatCanSend(GameState& game);
int notedCap(const GameState& game, int type);

// A negative quantity takes the goods away.
void addGoods(GameState& country, int type, int quantity);

// Why the shipment that is being prepared cannot leave.
std::optional<Message> findRefusal(const GameState& game);

}  // namespace taldris::Shipping
