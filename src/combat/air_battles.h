#pragma once

#include "combat/battle_kit.h"
#include "core/war_operation.h"

namespace taldris::combat::WarAttackByUnit {

// A technology that was set back.
struct IndustryDamage {
    int draw = 0;  // that aimed at a technology
    int levelsLimit = 0;
    int levels = 0;
    int type = 0;  // see `industries`; 0 when nothing was hit
};

IndustryDamage selectIndustry(Combatant& defender, RandomSource& random);

struct BombingResult : Outcome {
    Loss jets;
    Loss antiAir;  // its limit only decides whether it is hit at all
    Loss troops, apcs, tanks;
    IndustryDamage industry;
    bool nuclearDestroyed = false, biologicalDestroyed = false, chemicalDestroyed = false;
    Count lastDamageLimit = 0;  // of the last draw that hit the defender
};

// Jets against anti-air, and then against what the operation aims at.
BombingResult BombingRaid(WarOperation operation, Combatant& attacker, Combatant& defender, RandomSource& random);

struct SeekAndDestroyResult : Outcome {
    Loss helicopters;
    Loss apcs, tanks, artillery, robots;
};

// Helicopters against anti-air, and then against the vehicles on the ground.
SeekAndDestroyResult SeekAndDestroy(Combatant& attacker, Combatant& defender, RandomSource& random);

struct BlackjackResult : Outcome {
    Losses jets;
};

// Jets against jets, and then against ballistic missiles.
BlackjackResult Blackjack(Combatant& attacker, Combatant& defender, RandomSource& random);

}  // namespace taldris::combat::WarAttackByUnit
