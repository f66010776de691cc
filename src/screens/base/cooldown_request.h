#pragma once

#include "core/request.h"

namespace taldris::requests {

// Tells the server that the cooldown slot `activateCoolDownType` has started. `dataSent1` to `dataSent3` say why: the
// general chosen, or a world mission with its result and reward. The caller starts the slot itself, and it keeps
// running whatever the answer.
extern const Request activateCoolDown;

}  // namespace taldris::requests
