#pragma once

#include "core/units.h"

namespace taldris::test {

inline constexpr int targetNumber = 7;

// Enough of everything for any operation, with a target chosen that nothing protects.
inline void armForWar(GameState& game) {
    for (const UnitInfo& unit : units) unit.setOwned(game, 30'000);
    game.PlayerIDX = 1042;
    game.CountryNameX = "Northland";
    game.TurnsX = 100;
    game.MoneyX = 1000;
    game.RebelsX = 10;
    game.TechEnergyX = 3;
    game.TechChemicalWarHeadX = game.TechBiologicalWarHeadX = game.TechNuclearWarHeadX = 50;
    game.serverTimeX = game.serverTimeY = 1000;
    game.selectedQuantity = 5;

    game.targetSelection = game.loadedTargetID = game.PlayerIDY = targetNumber;
    game.CountryNameY = "Southland";
    game.allowToWarY = 1;
}

}  // namespace taldris::test
