#pragma once

#include <QFontMetricsF>
#include <QList>
#include <QString>

// Where a caption of two lines whose second would stand alone breaks instead, so that its lines come out even
// (Caption.qml says when it asks): each is measured in the caption's font against its width, and gives a place in
// the text after which a line break goes, or -1 for none. Qt gives no line's width, so its wrapping is followed by
// measure.
namespace taldris {

// The text without the marks that hold words together or give their direction, which take no room on the line.
QString unmarked(QString text);

// After the pause nearest the middle of a text whose width is `whole`: the end of a sentence, or in Chinese, which
// Qt may break between any two characters, also the "，" or "、" nearest the middle, where it is no further from it
// than a fifth of the text and both lines fit; also a full-width colon before words, but not before its figure. A
// right-to-left text keeps its one direction for both lines, and so breaks only where Qt does.
qsizetype pauseBreak(const QString& text, const QFontMetricsF& metrics, qreal width, qreal whole);

// The widest piece that a line may not break: a word, or what the window holds together ("24 ώρες" in "Χρόνος
// άφιξης: 24 ώρες"). Chinese and Thai, which break between their characters, have none.
qreal widestWhole(const QString& text, const QFontMetricsF& metrics);

// Beside a name of two capitalised words, "United Nations", which an evened caption does not part: where its lines,
// wrapped at `lineRoom`, would break inside one, it breaks at the blank nearest that outside any name instead, where
// both lines fit ("Offer a / United Nations Partnership"). Only a Latin, Greek or Cyrillic caption has such names.
qsizetype nameBreak(const QString& text, const QFontMetricsF& metrics, qreal width, qreal lineRoom);

// In each paragraph of a text of several that takes two lines and whose second would stand alone, where its two
// lines come out most even: after a pause near the middle where there is one, and never inside a name, after a
// figure or inside a word. A paragraph that Qt breaks there already has none.
QList<qsizetype> paragraphBreaks(const QString& text, const QFontMetricsF& metrics, qreal width);

}  // namespace taldris
