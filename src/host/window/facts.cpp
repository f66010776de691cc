#include "host/window/facts.h"

#include <QRegularExpression>
#include <QStringList>
#include <optional>

namespace taldris {
namespace {

// A longer "label" is a sentence with a colon in it, which stays whole.
constexpr qsizetype longestLabel = 40;

// The embedding that a line drawn in a right-to-left language opens after its leading blanks, and the mark that closes
// it at the line's end.
constexpr QChar leftToRightEmbedding(0x202A);
constexpr QChar rightToLeftEmbedding(0x202B);
constexpr QChar popDirection(0x202C);

bool isEmbedding(QChar character) {
    return character == leftToRightEmbedding || character == rightToLeftEmbedding;
}

// Each piece of a line keeps the line's direction: it opens the line's embedding and closes it again.
struct Direction {
    QString opening;
    QString closing;

    QString around(const QString& piece) const { return opening + piece + closing; }
};

// The line's direction, taken off the line.
Direction takeDirection(QString& line) {
    line = line.trimmed();
    if (line.isEmpty() || !isEmbedding(line.front())) return {};
    const Direction direction{.opening = line.first(1),
                              .closing = line.endsWith(popDirection) ? QString(popDirection) : QString()};
    line = line.sliced(1, line.size() - 1 - direction.closing.size()).trimmed();
    return direction;
}

// The separator as it stands in a drawn text, where the host may have turned its blank into a no-break space.
QRegularExpression separatorPattern(const QString& separator) {
    QString pattern;
    for (const QChar character : separator) {
        pattern += character == u' ' ? QStringLiteral("[ \\x{00A0}]") : QRegularExpression::escape(QString(character));
    }
    return QRegularExpression(pattern);
}

// " - ", " --- " and " / " between two labelled pieces, with the word joiner that may follow a dash, and the en dash
// " – " that several languages write there. Chinese sets no blank beside a full-width mark, so a joiner after a
// player number in full-width brackets has none before it: "Jianshu（23）/ 领袖姓名: Meilin".
const QRegularExpression& joiner() {
    static const QRegularExpression pattern(
        QStringLiteral("(?:[ \\x{00A0}]|(?<=[\\x{3000}-\\x{303F}\\x{FF01}-\\x{FF0F}\\x{FF1A}-\\x{FF20}]))"
                       "(?:-{1,3}|/|\\x{2013})\\x{2060}?"
                       "(?:[ \\x{00A0}]|(?=[\\x{3000}-\\x{303F}\\x{FF01}-\\x{FF0F}\\x{FF1A}-\\x{FF20}]))"));
    return pattern;
}

// The pieces of a line that each hold a label: a piece without one, such as the player number in "Jianshu - 23",
// stays with the piece before it.
QStringList labelledPieces(const QString& line, const QRegularExpression& separator) {
    QStringList pieces;
    qsizetype start = 0;
    for (QRegularExpressionMatchIterator found = joiner().globalMatch(line); found.hasNext();) {
        const QRegularExpressionMatch match = found.next();
        const qsizetype nextEnd = [&] {
            QRegularExpressionMatchIterator after = found;
            return after.hasNext() ? after.peekNext().capturedStart() : line.size();
        }();
        const QString next = line.sliced(match.capturedEnd(), nextEnd - match.capturedEnd());
        if (!separator.match(next).hasMatch()) continue;
        pieces.append(line.sliced(start, match.capturedStart() - start));
        start = match.capturedEnd();
    }
    pieces.append(line.sliced(start));
    return pieces;
}

Fact factOf(const Direction& direction, const QString& piece, const QRegularExpression& separator) {
    const QRegularExpressionMatch found = separator.match(piece);
    const bool isLabelled = found.hasMatch() && found.capturedStart() > 0 && found.capturedStart() <= longestLabel &&
                            found.capturedEnd() < piece.size();
    if (!isLabelled) return {.label = {}, .value = direction.around(piece)};
    return {.label = direction.around(piece.first(found.capturedStart())),
            .value = direction.around(piece.sliced(found.capturedEnd()))};
}

// The colon that a Chinese label alone on its line ends in, whichever separator the language sets between a label and
// a value on one line.
constexpr QChar fullWidthColon(0xFF1A);

// The mark that ends a label alone on its line: the separator's own, or the full-width colon.
qsizetype bareLabelMark(const QString& line, const QString& separator) {
    const QString mark = separator.trimmed();
    if (mark.isEmpty()) return 0;
    if (line.endsWith(mark)) return mark.size();
    return line.endsWith(fullWidthColon) ? 1 : 0;
}

// A line that is only a label, as "Who may contact you:" or "谁可以联系您：", whose value stands on the line after it.
// A longer line, or one that holds a label already, is a sentence or a heading.
std::optional<QString> bareLabel(const QString& line, const QString& separator, const QRegularExpression& inText) {
    const qsizetype mark = bareLabelMark(line, separator);
    if (mark == 0) return std::nullopt;
    const QString label = line.chopped(mark).trimmed();
    if (label.isEmpty() || label.size() > longestLabel || inText.match(label).hasMatch()) return std::nullopt;
    return label;
}

// The label's value: the next line, where that is neither empty nor labelled itself.
std::optional<Fact> withValueBelow(const Direction& direction, const QString& label, QString next,
                                   const QRegularExpression& separator) {
    const Direction nextDirection = takeDirection(next);
    if (next.isEmpty() || separator.match(next).hasMatch()) return std::nullopt;
    return Fact{.label = direction.around(label), .value = nextDirection.around(next)};
}

// A line as it stands, without its direction.
QString bare(QString line) {
    takeDirection(line);
    return line;
}

// The marks that end a sentence or a heading over facts, which a label alone on its line never ends in.
bool endsAsSentence(const QString& line) {
    static const QString marks = QStringLiteral(".!?:\u3002\uFF01\uFF1F\uFF1A\u061F\u06D4\u0964");
    return !line.isEmpty() && marks.contains(line.back());
}

// A short line without a separator that stands over one other line as a group of their own, as "Description" over an
// alliance's description, in a text of several groups: it labels that line, which is its value whole, even where a
// player wrote a colon into it.
bool headsItsLine(const QStringList& lines, qsizetype at, const QRegularExpression& separator) {
    const auto isBlank = [&](qsizetype index) {
        return index < 0 || index >= lines.size() || bare(lines[index]).isEmpty();
    };
    if (!isBlank(at - 1) || isBlank(at + 1) || !isBlank(at + 2)) return false;
    bool hasOtherGroups = false;
    for (qsizetype index = 0; index < lines.size() && !hasOtherGroups; ++index)
        hasOtherGroups = (index < at || index > at + 1) && !isBlank(index);
    if (!hasOtherGroups) return false;
    const QString line = bare(lines[at]);
    return line.size() <= longestLabel && !endsAsSentence(line) && !separator.match(line).hasMatch();
}

}  // namespace

QList<Fact> factsOf(const QString& text, const QString& separator) {
    const QRegularExpression separatorInText = separatorPattern(separator);
    QList<Fact> facts;
    const QStringList lines = text.split(u'\n');
    for (qsizetype at = 0; at < lines.size(); ++at) {
        QString line = lines[at];
        const Direction direction = takeDirection(line);
        if (line.isEmpty()) {
            // Only between two groups.
            if (!facts.isEmpty() && facts.back() != Fact{}) facts.append(Fact{});
            continue;
        }
        if (separator.isEmpty()) {
            facts.append({.label = {}, .value = direction.around(line)});
            continue;
        }
        if (const auto label = bareLabel(line, separator, separatorInText); label && at + 1 < lines.size()) {
            if (const auto fact = withValueBelow(direction, *label, lines[at + 1], separatorInText)) {
                facts.append(*fact);
                ++at;
                continue;
            }
        }
        if (headsItsLine(lines, at, separatorInText)) {
            QString next = lines[at + 1];
            const Direction nextDirection = takeDirection(next);
            facts.append({.label = direction.around(line), .value = nextDirection.around(next)});
            ++at;
            continue;
        }
        for (const QString& piece : labelledPieces(line, separatorInText))
            facts.append(factOf(direction, piece, separatorInText));
    }
    if (!facts.isEmpty() && facts.back() == Fact{}) facts.removeLast();
    return facts;
}

}  // namespace taldris
