#pragma once

#include "core/resources.h"

// Spending turns. Factories produce only while turns are spent, whatever they are spent on.
namespace taldris {

// Building, searching and filing a request have a fixed cost. The others take theirs from `turnsUsing`.
enum class TurnAction {
    BuildWeapons = 1,
    BuildFactory,
    SearchLand,
    ByHand,
    SpyMission,
    CommandoAttack,
    UnitedNationsRequest,  // also starts its cooldown
    WarOperation,
    Satellite,
    UAV,
};

// Spends the action's turns; the caller has checked that there are enough. False when the count is below 1: then
// nothing has changed, and the caller sends and shows nothing.
bool activateTurns(GameState& game, TurnAction action);

namespace Factories {

// What a country's factories of one resource make in one turn.
int outputPerTurn(const GameState& country, const ResourceInfo& resource);
// Takes the turns and credits the factories' output, which no storage limits.
void workFor(GameState& country, int turns);

}  // namespace Factories
}  // namespace taldris
