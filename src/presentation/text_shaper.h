#pragma once

#include <string>
#include <string_view>

namespace taldris {

// Turns logical order into the order in which a left-to-right label draws, line by line. Arabic letters take their
// joined forms; diacritics and Latin digits stay. A word with a letter that has no joined form of its own, such as
// teh with ring, keeps its letters, in visual order, for the font to join. A line without a right-to-left letter is
// left as it is.
std::string shapeToVisualOrder(std::string_view text);

}  // namespace taldris
