#pragma once

// The balance of the game, in `namespace Constants`. Times are seconds and money is millions.
// Addresses, keys and identifiers are settings: see core/settings.h.
#include "core/constants/conflict.h"
#include "core/constants/economy.h"
#include "core/constants/technology.h"
#include "core/constants/tokens.h"
#include "core/constants/world.h"
