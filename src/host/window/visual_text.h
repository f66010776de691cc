#pragma once

#include <QString>

namespace taldris {

// Prepares a text that is already shaped and in visual order for Qt, which would otherwise reorder it again.
// A line with right-to-left letters is turned around and forced right to left, so that it looks the same but wraps
// from its right end and reads from the top; the left-to-right words in it keep their own order, and so wrap and are
// shaped as usual. Any other line is forced left to right.
QString keepVisualOrder(const QString& text);

// Keeps a figure on the line of its label, its sign and its unit, and a short value after a label in one piece, by
// turning the spaces between them into no-break spaces. It takes a text in logical order.
QString keepFiguresWithLabels(QString text);
// Compiles the patterns of keepFiguresWithLabels, which the first text would otherwise wait for. Any thread may.
void prepareFiguresWithLabels();

}  // namespace taldris
