#pragma once

#include <string>
#include <string_view>

namespace taldris {

// Turns logical order into the order in which a left-to-right label draws, line by line. Arabic letters take their
// joined forms; diacritics and Latin digits stay. A line without a right-to-left letter is left as it is.
std::string shapeToVisualOrder(std::string_view text);

}  // namespace taldris
