#pragma once

#include "combat/battle_kit.h"

// Who has won a war on land, how clearly, and what the loser pays.
namespace taldris::combat {

// Those that a war result counts as troops.
Count soldiersLost(const Combatant& side);

struct Verdict {
    bool attackerWon = false;
    int level = 0;     // how clear the victory is
    Count margin = 0;  // how many more soldiers the loser lost, where that set the level
};

// `attackerPrevailed` is the roll of the battle, which is worth nothing to an attacker without troops.
Verdict judgeTotalWar(bool attackerPrevailed, const Combatant& attacker, const Combatant& defender);
Verdict judgeSkirmish(bool attackerPrevailed, const Combatant& attacker, const Combatant& defender);

struct Reparations {
    int factoryDraw = 0;
    int factoryType = 0;  // a resource's number
    int factoriesDestroyed = 0;
    int freeLand = 0;
    int land = 0;
    int money = 0;
};

// After a total war: some of the loser's factories are destroyed, and land and money pass to the winner.
Reparations calcLostForLoser(int level, Combatant& winner, Combatant& loser, RandomSource& random);

struct BorderShift {
    int freeLand = 0;
    int limit = 0;
    int land = 0;
};

// After a skirmish: only land changes hands.
BorderShift shiftBorder(int level, Combatant& winner, Combatant& loser, RandomSource& random);

}  // namespace taldris::combat
