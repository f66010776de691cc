#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A text of "Label: value" lines, set apart for a layout that draws the labels and the values in columns of their own.
namespace taldris {

// One line of the grid. A line without a label spans the grid, and one with neither parts two groups.
struct Fact {
    QString label;
    QString value;

    bool operator==(const Fact&) const = default;
};

// Splits a text as it is handed to QML to draw at each label's separator, and a line of several labelled pieces,
// which the game joins by " - ", " --- " or " / " and some languages by " – ", into one fact for each. Nothing is
// reworded: a fact's label and value, in turn, are the text without its separators and the joiners between facts. A
// line keeps the direction mark that it starts with on each of its pieces. The values that the text's label gives, as
// drawn, split where no separator does: a piece that ends in one ("剩余 66 小时 59 分钟") is labelled by what stands
// before it, and a short line over one whole, as "Description" over what a player wrote, labels it.
QList<Fact> factsOf(const QString& text, const QString& separator, const QStringList& values = {});

// A text that starts with the given values in turn, joined by blanks, a line break, a colon or a dash, as a request's
// sender and what it asks, set apart into those values as drawn, and the lines after them, if any, as one more piece.
// Any other text stays whole.
QStringList valuesOf(const QString& text, const QStringList& values);

}  // namespace taldris
