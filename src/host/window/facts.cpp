#include "host/window/facts.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <optional>
#include <ranges>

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

// A value that the text's label gives, line by line, as a pattern that finds it in the drawn text: the window may
// have set marks of direction or of words held together in it, and turned a blank into a no-break space.
using GivenValue = QStringList;

bool isMark(QChar character) {
    return character.category() == QChar::Other_Format;
}

QString patternOf(const QString& line) {
    QStringList characters;
    for (const QChar character : line) {
        if (isMark(character)) continue;
        characters.append(character == u' ' || character == QChar::Nbsp ? QStringLiteral("[ \\x{00A0}]")
                                                                        : QRegularExpression::escape(character));
    }
    return characters.join(QStringLiteral("\\p{Cf}*"));
}

QList<GivenValue> patternsOf(const QStringList& values) {
    QList<GivenValue> given;
    for (const QString& value : values) {
        GivenValue lines;
        for (QString line : value.split(u'\n')) {
            takeDirection(line);
            lines.append(patternOf(line));
        }
        if (!lines.join(QString()).isEmpty()) given.append(lines);
    }
    return given;
}

// A piece that ends in a value of one line, as "Eldmark 向您出价 $60 百万" or "剩余 66 小时 59 分钟": what stands
// before the value is its label. A language that sets the value inside its sentence keeps the sentence whole.
std::optional<Fact> endingInValue(const Direction& direction, const QString& piece, const QList<GivenValue>& values) {
    for (const GivenValue& value : values) {
        if (value.size() != 1) continue;
        const QRegularExpression ending(QStringLiteral("(?:%1)\\p{Cf}*$").arg(value.front()));
        const QRegularExpressionMatch found = ending.match(piece);
        if (!found.hasMatch()) continue;
        // The marks before the value's first letter open its own run.
        qsizetype start = found.capturedStart();
        while (start > 0 && isMark(piece[start - 1])) --start;
        // The dash or colon that a language sets between such a label and its value, as Hebrew "הזמן שנותר – 66 שעות",
        // parts them as a separator does.
        static const QRegularExpression partingMark(QStringLiteral("[ \\x{00A0}]+[-\\x{2013}:\\x{FF1A}]\\p{Cf}*$"));
        const QString label = piece.first(start).trimmed().remove(partingMark);
        if (std::ranges::all_of(label, isMark)) continue;
        return Fact{.label = direction.around(label), .value = direction.around(piece.sliced(start).trimmed())};
    }
    return std::nullopt;
}

// The pieces of a line that each hold a label, or end in a given value: a piece without one, such as the player
// number in "Jianshu - 23", stays with the piece before it.
QStringList labelledPieces(const QString& line, const QRegularExpression& separator, const QList<GivenValue>& values) {
    QStringList pieces;
    qsizetype start = 0;
    for (QRegularExpressionMatchIterator found = joiner().globalMatch(line); found.hasNext();) {
        const QRegularExpressionMatch match = found.next();
        const qsizetype nextEnd = [&] {
            QRegularExpressionMatchIterator after = found;
            return after.hasNext() ? after.peekNext().capturedStart() : line.size();
        }();
        const QString next = line.sliced(match.capturedEnd(), nextEnd - match.capturedEnd());
        if (!separator.match(next).hasMatch() && !endingInValue({}, next, values)) continue;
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

// The lines from `at` on that are a given value whole, or none.
qsizetype linesOfValue(const QStringList& lines, qsizetype at, const QList<GivenValue>& values) {
    for (const GivenValue& value : values) {
        if (at + value.size() > lines.size()) continue;
        const bool isWhole = std::ranges::all_of(std::views::iota(qsizetype{0}, value.size()), [&](qsizetype line) {
            QString drawn = lines[at + line];
            takeDirection(drawn);
            return QRegularExpression(QStringLiteral("^\\p{Cf}*(?:%1)\\p{Cf}*$").arg(value[line]))
                .match(drawn)
                .hasMatch();
        });
        if (isWhole) return value.size();
    }
    return 0;
}

// A value of several lines as it stands in a drawn text, where each line may open and close an embedding of its own.
QString wholePatternOf(const GivenValue& value) {
    return value.join(QStringLiteral("\\p{Cf}*\\r?\\n\\p{Cf}*"));
}

}  // namespace

QStringList valuesOf(const QString& text, const QStringList& values) {
    const QList<GivenValue> given = patternsOf(values);
    if (given.size() < 2 || given.size() != values.size()) return {text};
    // What a language sets between two values: a line break, a colon, a dash or a blank, with marks of direction.
    static const QString joining = QStringLiteral(
        "\\p{Cf}*(?:\\r?\\n|[ \\x{00A0}]*[-:\\x{2013}\\x{FF1A}]\\x{2060}?[ \\x{00A0}]*|[ \\x{00A0}]+)\\p{Cf}*");
    QStringList groups;
    for (const GivenValue& value : given) groups.append(QStringLiteral("(%1)").arg(wholePatternOf(value)));
    const QRegularExpression leading(
        QStringLiteral("^\\p{Cf}*%1\\p{Cf}*(?:\\r?\\n(.*))?$").arg(groups.join(joining)),
        QRegularExpression::UseUnicodePropertiesOption | QRegularExpression::DotMatchesEverythingOption);
    QString line = text;
    const Direction direction = takeDirection(line);
    const QRegularExpressionMatch found = leading.match(line);
    if (!found.hasMatch()) return {text};
    QStringList pieces;
    for (int group = 1; group <= given.size(); ++group) pieces.append(direction.around(found.captured(group)));
    // The lines after them keep the marks of direction that each opens itself.
    if (const QString rest = found.captured(given.size() + 1); !rest.isEmpty()) pieces.append(rest);
    return pieces;
}

QList<Fact> factsOf(const QString& text, const QString& separator, const QStringList& givenValues) {
    const QRegularExpression separatorInText = separatorPattern(separator);
    const QList<GivenValue> values = patternsOf(givenValues);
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
        // A short line over a given value whole, as "Description" over the text that a player wrote, colons and all,
        // is its heading.
        if (const qsizetype valueLines = linesOfValue(lines, at + 1, values);
            valueLines > 0 && line.size() <= longestLabel && !separatorInText.match(line).hasMatch()) {
            QStringList value;
            for (QString next : lines.sliced(at + 1, valueLines)) {
                const Direction nextDirection = takeDirection(next);
                value.append(nextDirection.around(next));
            }
            facts.append({.label = direction.around(line), .value = value.join(u'\n')});
            at += valueLines;
            continue;
        }
        for (const QString& piece : labelledPieces(line, separatorInText, values)) {
            const Fact fact = factOf(direction, piece, separatorInText);
            const auto valued = fact.label.isEmpty() ? endingInValue(direction, piece, values) : std::nullopt;
            facts.append(valued.value_or(fact));
        }
    }
    if (!facts.isEmpty() && facts.back() == Fact{}) facts.removeLast();
    return facts;
}

}  // namespace taldris
