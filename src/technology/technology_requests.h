#pragma once

#include "core/request.h"

namespace taldris {

enum class ResearchRefusal { NotEnoughMoney = 5, AtCap };

namespace requests {
// Posts the purchase of the technology `actionID`. Its reply carries only the code.
extern const Request TechnologyUpdateData;
}  // namespace requests

}  // namespace taldris
