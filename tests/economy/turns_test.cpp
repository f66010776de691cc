/*
 * Checks how activateTurns settles the number of turns an action costs, books them, and credits
 * what the factories make in that many turns.
 */
#include "economy/turns.h"

#include <gmock/gmock.h>

namespace taldris {
namespace {

TEST(Turns, AnActionCostsItsOwnCountOrTheCallers) {
    const std::pair<TurnAction, int> costs[] = {{TurnAction::BuildWeapons, 5}, {TurnAction::BuildFactory, 3},
                                                {TurnAction::SearchLand, 3},   {TurnAction::UnitedNationsRequest, 20},
                                                {TurnAction::ByHand, 7},       {TurnAction::WarOperation, 7}};
    for (const auto& [action, cost] : costs) {
        GameState game;
        game.TurnsX = 30;
        game.turnsUsing = 7;
        // The caller's count: ByHand and WarOperation keep it, the other four replace it with
        // their own.
        game.serverTimeX = 1234;
        game.TechFactoriesX = 2;
        game.fWoodX = 3;
        game.fCoalX = -1;
        EXPECT_TRUE(activateTurns(game, action));
        EXPECT_EQ(std::tuple(game.TurnsX, game.TurnsUsedX, game.turnsUsing), std::tuple(30 - cost, cost, cost));
        // Three wood factories at level 2 yield 48 a turn, so 5 turns give 240; a factory count of
        // -1 gives 0 and not a loss.
        EXPECT_EQ(std::tuple(game.rWoodX, game.rCoalX), std::tuple(48 * cost, 0));
        EXPECT_EQ(game.coolDownTime18, action == TurnAction::UnitedNationsRequest ? 1234 : 0);
    }
}

TEST(Turns, NoCountChangesNothingAndLevelZeroWorksAsOne) {
    GameState game;
    game.fTitaniumX = 1;
    game.fGoldX = INT_MAX;
    EXPECT_FALSE(activateTurns(game, TurnAction::CommandoAttack));
    EXPECT_EQ(game.TechFactoriesX, 0);

    game.turnsUsing = 2;
    activateTurns(game, TurnAction::CommandoAttack);
    // The call stores the level it worked with, and a product too large for an int stops at
    // INT_MAX.
    EXPECT_EQ(std::tuple(game.TechFactoriesX, game.rTitaniumX, game.rGoldX), std::tuple(1, 6, INT_MAX));
}

}  // namespace
}  // namespace taldris
