#pragma once

#include <string>

#include "core/war_operation.h"

namespace taldris {

// The name under which the war room lists an operation that it offers; empty for any other.
std::string operationName(WarOperation operation);

}  // namespace taldris
