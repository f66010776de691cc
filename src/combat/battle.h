#pragma once

#include "combat/combatant.h"
#include "combat/war_result_list.h"
#include "core/war_operation.h"
#include "engine/services.h"

namespace taldris::combat {

// One operation while it is fought: the order, both countries and the figures written down so far.
struct Battle {
    WarOperation operation = WarOperation::None;
    int missiles = 0;           // to launch
    bool fromCarriers = false;  // the jets have no base within reach of the target
    Combatant own, target;
    RandomSource& random;
    WarResultList list{};
};

// Runs the operation's calculators and writes their figures into the list. Any other code changes nothing.
void fight(Battle& battle);

}  // namespace taldris::combat
