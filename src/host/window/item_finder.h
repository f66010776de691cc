#pragma once

#include <QQuickItem>

#include "host/window/desktop.h"

namespace taldris {

// Lays the window out and draws it now, without waiting for the event loop.
void drawNow(QQuickWindow& window);

// The item that a layout gives a widget (`of: screen.name`), scrolled into view. Null when no layout shows it.
QQuickItem* revealItem(Desktop& desktop, Node& widget);

}  // namespace taldris
