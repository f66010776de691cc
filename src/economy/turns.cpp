/*
 * Spends turns and credits what the factories make meanwhile. activateTurns settles the cost and
 * hands it to workFor, which moves the turn counters and adds output per turn times turns to the
 * stock of each resource that has factories.
 */
#include "economy/turns.h"

#include "core/cooldowns.h"
#include "core/numbers.h"

namespace taldris {
namespace {

int turnsFor(TurnAction action, int chosenByCaller) {
    switch (action) {
        case TurnAction::BuildWeapons:
            return Constants::factoryMilitaryIndustryNeedTurns;
        case TurnAction::BuildFactory:
            return Constants::needTurnsBuildFactory;
        case TurnAction::SearchLand:
            return Constants::needTurnsExploreLand;
        case TurnAction::UnitedNationsRequest:
            return Constants::SendingUNRequestNeedTurns;
        default:
            return chosenByCaller;
    }
}

}  // namespace

bool activateTurns(GameState& game, TurnAction action) {
    // A fixed cost replaces whatever turnsUsing held; for the other actions it must have been set
    // beforehand.
    game.turnsUsing = turnsFor(action, game.turnsUsing);
    if (game.turnsUsing < 1) return false;
    Factories::workFor(game, game.turnsUsing);
    if (action == TurnAction::UnitedNationsRequest) {
        startCooldown(game, CooldownSlot::UnitedNationsRequest, game.serverTimeX);
    }
    return true;
}

int Factories::outputPerTurn(const GameState& country, const ResourceInfo& resource) {
    // Level 3 with 4 factories of weight 2 gives 24 a turn. Widening first keeps the product of
    // level and count from overflowing int.
    const std::int64_t levelledFactories = std::int64_t{country.TechFactoriesX} * country.*resource.factories;
    return saturate(saturatingMultiply(levelledFactories, resource.outputWeight));
}

void Factories::workFor(GameState& country, int turns) {
    subtractFrom(country.TurnsX, turns);
    addTo(country.TurnsUsedX, turns);
    // Raised before the loop, because outputPerTurn multiplies by the level and would give 0. The
    // new level stays.
    if (country.TechFactoriesX == 0) country.TechFactoriesX = 1;
    for (const ResourceInfo& resource : resources) {
        if (country.*resource.factories < 1) continue;
        addTo(country.*resource.stock, std::int64_t{outputPerTurn(country, resource)} * turns);
    }
}

}  // namespace taldris
