#pragma once

#include <QString>

namespace taldris {

// The window's part of presentation/display_text.h, which the scene's text preparation then applies. This step stays
// here because it needs Qt's regular expressions, with their Unicode classes and look-behinds, which the game's layers
// below the host do not have.

// Keeps a figure on the line of its label, its sign and its unit, a time's hours with its minutes, a name with its
// player number, a short value after a label and a priced row's name each in one piece, by turning the spaces between
// them into no-break spaces. It takes a text in logical order.
QString keepFiguresWithLabels(QString text);
// Compiles the patterns of keepFiguresWithLabels, which the first text would otherwise wait for. Any thread may.
void prepareFiguresWithLabels();

}  // namespace taldris
