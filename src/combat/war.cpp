/*
 * Runs one operation from start to end: both countries are read from the game, fought over and
 * written back, and then the result is sealed and kept in the game.
 */
#include "combat/war.h"

#include "combat/battle.h"

namespace taldris::War {

WarResult WarOP(GameState& game, RandomSource& random, const MCrypt& cipher) {
    combat::Battle battle{
        .operation = WarOperation{game.selectedMission},
        .missiles = game.selectedQuantity,
        .fromCarriers = needsCarriers(game),
        .own = combat::readCountry(game, combat::Side::Own),
        .target = combat::readCountry(game, combat::Side::Target),
        .random = random,
    };
    combat::fight(battle);
    combat::writeCountry(game, combat::Side::Own, battle.own);
    combat::writeCountry(game, combat::Side::Target, battle.target);

    if (game.CapitalNameY.empty()) game.CapitalNameY = 'X';
    game.warDataFinal = battle.list.seal(game.CapitalNameY, cipher);

    WarResult result = battle.list.result(game.CapitalNameY);
    // This assignment copies only the `BattleState` part, so the other two figures follow one by
    // one; `lastResult` puts the same pieces together again.
    static_cast<BattleState&>(game) = result;
    game.DataHolder1 = result.DataHolder1;
    game.RandomIndustrialTarget = result.RandomIndustrialTarget;
    return result;
}

WarResult lastResult(const GameState& game) {
    return {game, game.DataHolder1, game.RandomIndustrialTarget, game.CapitalNameY};
}

}  // namespace taldris::War
