#pragma once

#include <QFontMetricsF>
#include <QString>

// How a caption gives up the pieces that the window holds together with no-break spaces (drawn_text.h) where such a
// piece is wider than the caption, which would break it in the middle: first between a label and its figure, and
// only where that is not enough between the figure and its unit. A caption asks for these through `Host`, measuring
// in its own font at its own width.
namespace taldris {

enum class Loosening {
    none,
    // Between labels and figures, keeping a figure with its unit, a time whole and a name with its player number;
    // and a priced row that is wider than the line breaks before its price.
    labels,
    // At every no-break space.
    everywhere,
};

// The text loosened that far.
QString loosened(const QString& text, Loosening level, const QFontMetricsF& metrics, qreal width);
// How far the text must be loosened for its widest piece to fit the width, or for a priced row that is wider than the
// line to break before its price.
Loosening looseningFor(const QString& text, const QFontMetricsF& metrics, qreal width);

}  // namespace taldris
