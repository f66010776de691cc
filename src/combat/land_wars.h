#pragma once

#include "combat/battle.h"

// The two operations that move a border.
namespace taldris::combat {

// Five strikes each way, then the land battle, and the loser pays.
void totalWarAction(Battle& battle);

void borderSkirmish(Battle& battle);

}  // namespace taldris::combat
