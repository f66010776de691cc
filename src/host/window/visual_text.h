#pragma once

#include <QString>

namespace taldris {

// Prepares a text that is already shaped and in visual order for Qt, which would otherwise reorder it again.
// A line with right-to-left letters is turned around and forced right to left, so that it looks the same but wraps
// from its right end and reads from the top; the left-to-right words in it keep their own order, and so wrap and are
// shaped as usual. Any other line is forced left to right.
QString keepVisualOrder(const QString& text);

}  // namespace taldris
