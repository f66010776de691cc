#pragma once

#include "combat/battle_kit.h"

namespace taldris::combat::WarAttackByUnit {

struct ArmyBattleResult : Outcome {
    Count attackerTroopPower = 0, defenderTroopPower = 0;
    Losses troops, apcs;
};

struct LandBattleResult : ArmyBattleResult {
    Losses tanks, robots;
};

// Whole army against whole army: the battle that decides a total war.
LandBattleResult LandPowerBattle(Combatant& attacker, Combatant& defender, RandomSource& random);

// What one side sends to the border.
struct BorderForce {
    Count troops = 0, apcs = 0;
};

struct SkirmishResult : ArmyBattleResult {
    BorderForce attackerForce, defenderForce;
};

SkirmishResult BorderSkirmishBattle(Combatant& attacker, Combatant& defender, RandomSource& random);

struct BarrageResult : Outcome {
    Losses artillery;
    Loss casualties;  // among the troops or among the reserves
};

// Artillery against artillery, shelling the defender's soldiers.
BarrageResult ArtilleryBarrage(Combatant& attacker, Combatant& defender, RandomSource& random);

struct RebelsResult : Outcome {
    Count fightingTroops = 0, fightingRebels = 0;
    int levelDraw = 0;  // how far the rebels' weapons lag behind the army's
    int rebelsLevel = 0;
    Count rebelsLeaving = 0;     // for civilian life, after a victory
    Count civiliansJoining = 0;  // the rebels, after a defeat
};

// A country's troops against its own rebels. The row's limits are percentages of those who fight.
RebelsResult RebelsAttack(Combatant& country, RandomSource& random);

}  // namespace taldris::combat::WarAttackByUnit
