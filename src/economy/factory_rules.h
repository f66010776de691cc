#pragma once

#include <optional>

#include "core/resources.h"
#include "screens/base/message.h"

// Searching for deposits and building factories on them. The device and the practice world both decide by these.
namespace taldris::Factories {

// The values of `actionType`.
enum class Action { Build = 1, Destroy = 2 };

// Stores the use of the land in the four land totals.
void updateLandTotals(GameState& country);

bool hasFreeDeposit(const GameState& country, const ResourceInfo& resource);
// Goes by the stored land totals, and does not ask for a free deposit.
std::optional<Message> findBuildRefusal(const GameState& country, const ResourceInfo& resource);
// Pays for the factory and counts it, so that it produces during the turns of its own building.
void build(GameState& country, const ResourceInfo& resource);

std::optional<Message> findSearchRefusal(const GameState& country);

}  // namespace taldris::Factories
