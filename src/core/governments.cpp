/*
 * Adds the Education level to a government's rate in whole millionths, which avoids binary noise:
 * 0.0005 at level 3 gives 503 millionths, or 0.000503.
 */
#include "core/governments.h"

#include <cmath>

namespace taldris {

double incomePerCivilian(int governmentType, int educationLevel) {
    constexpr double millionths = 1'000'000;
    const auto* government = findGovernment(governmentType);
    // An unknown type has rate 0, so only Education counts.
    const double rate = government ? government->incomePerCivilian : 0;
    return (std::round(rate * millionths) + educationLevel) / millionths;
}

}  // namespace taldris
