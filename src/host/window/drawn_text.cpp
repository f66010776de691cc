#include "host/window/drawn_text.h"

#include <QRegularExpression>
#include <vector>

namespace taldris {
namespace {

constexpr QChar noBreakSpace(0x00A0);
// A line may still break after a dash, before the no-break space that follows it, and the next line would then start
// with a blank. A word joiner between them holds the two together.
constexpr QChar wordJoiner(0x2060);

// The spaces that may not break a line, each in the group that a rule keeps together. A figure may have a sign and a
// currency before its digits; a long one is not held to its neighbours, since the piece could then be wider than its
// box, which would break it anywhere.
const std::vector<QRegularExpression>& piecesToKeep() {
    static const QString figure = QStringLiteral("[-+$]?\\d[\\d,.]{0,5}(?![\\d,.])");
    static const std::vector<QRegularExpression> pieces = [] {
        std::vector<QRegularExpression> made;
        for (const QString& pattern : {
                 "\\S( )-( )" + figure,  // "Weapon - $500"
                 "[:-]( )" + figure,     // "Votes: 11", "- 37"
                 "(?<![\\d,.])" + figure +
                     "( )\\p{L}[\\p{L}\\p{M}\\x{05F3}\\x{05F4}]*(?:[\\s.,;:)!?]|$)",  // "$10 million", "2,500 ק״מ"
                 "[\\p{L}\\p{M}]( )[-+]" + figure,                                    // "Turns +25"
                 QStringLiteral(" \\+( )\\S"),            // "Hours: 167 + Minutes: 59" breaks before the "+"
                 QStringLiteral("\\S( )\\(\\d{1,6}\\)"),  // "Darivmark (42)": a name and its player number
             }) {
            made.emplace_back(pattern,
                              QRegularExpression::UseUnicodePropertiesOption | QRegularExpression::MultilineOption);
        }
        return made;
    }();
    return pieces;
}

// A name of a few words, after a label's colon at the end of a line: "Leader Title: Supreme Leader".
const QRegularExpression& shortValues() {
    static const QRegularExpression values(QStringLiteral("(?<=: )[^\\s:\\d]+(?: [^\\s:\\d]+){1,2}(?=\\r?$)"),
                                           QRegularExpression::MultilineOption);
    return values;
}
constexpr qsizetype longestShortValue = 24;

}  // namespace

QString keepFiguresWithLabels(QString text) {
    for (QRegularExpressionMatchIterator found = shortValues().globalMatch(text); found.hasNext();) {
        const QRegularExpressionMatch value = found.next();
        if (value.capturedLength() > longestShortValue) continue;
        text.replace(value.capturedStart(), value.capturedLength(), value.captured().replace(u' ', noBreakSpace));
    }
    for (const QRegularExpression& piece : piecesToKeep()) {
        for (QRegularExpressionMatchIterator found = piece.globalMatch(text); found.hasNext();) {
            const QRegularExpressionMatch match = found.next();
            for (int group = 1; group <= match.lastCapturedIndex(); ++group)
                text[match.capturedStart(group)] = noBreakSpace;
        }
    }
    return text.replace(QStringLiteral("-") + noBreakSpace, QStringLiteral("-") + wordJoiner + noBreakSpace);
}

void prepareFiguresWithLabels() {
    keepFiguresWithLabels(QStringLiteral("Votes: 11 - $10 million"));
}

}  // namespace taldris
