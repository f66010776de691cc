#pragma once

#include "combat/battle_kit.h"

namespace taldris::combat::WarAttackByUnit {

struct NavalResult : Outcome {
    Losses ships;
    Loss troops;
};

// Ships against ships, shelling the defender's troops.
NavalResult NavalAttack(Combatant& attacker, Combatant& defender, RandomSource& random);

struct DeepSeaResult : Outcome {
    Losses troops;
};

// A few divers against the guards of a harbor, and then against its ships.
DeepSeaResult DeepSea(Combatant& attacker, Combatant& defender, RandomSource& random);

struct SubmarineResult : Outcome {
    Losses submarines;
    Loss prey;  // what the surviving submarines came for
};

// Submarines against submarines, and then against ships and carriers.
SubmarineResult SubmarinesAttack(Combatant& attacker, Combatant& defender, RandomSource& random);
// Submarines against submarines, and then against anti-ballistic missiles.
SubmarineResult StealthAttack(Combatant& attacker, Combatant& defender, RandomSource& random);

struct FleetPower {
    Count ships = 0, submarines = 0, carriers = 0;
};

struct SeaBattleResult : Outcome {
    FleetPower attackerFleet, defenderFleet;
    Losses ships, submarines, carriers;
    bool blockade = false;  // of the defender
};

// Whole fleet against whole fleet.
SeaBattleResult SeaPowerBattle(Combatant& attacker, Combatant& defender, RandomSource& random);

}  // namespace taldris::combat::WarAttackByUnit
