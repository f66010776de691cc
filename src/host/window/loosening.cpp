#include "host/window/loosening.h"

#include <QRegularExpression>
#include <QStringList>
#include <QStringView>
#include <utility>
#include <vector>

namespace taldris {
namespace {

constexpr QChar noBreakSpace(0x00A0);

// The blanks of a line, as a script's own regular expressions read "\s", for a pattern's character class.
const QString blanks = QStringLiteral(
    "\\t\\n\\x{0B}\\f\\r \\x{00A0}\\x{1680}\\x{2000}-\\x{200A}\\x{2028}\\x{2029}\\x{202F}\\x{205F}\\x{3000}\\x{FEFF}");

// A time's hours and minutes, "Hours: 61 + Minutes: 59", which stays whole however far a caption is loosened.
const QRegularExpression& heldTime() {
    static const QRegularExpression time("[^" + blanks + ":]+:\\x{00A0}[0-9]+\\x{00A0}\\+\\x{00A0}[^" + blanks +
                                         ":]+:\\x{00A0}[0-9]+");
    return time;
}

// A row that names a thing before its price, "Send Economic Aid to the Country - $100 million", or after a language's
// dash, "Senjata Pengendali Cuaca – $500 juta", with the embedding that a right-to-left row starts with: the
// embedding, the name and the price.
const QRegularExpression& nameBeforePrice() {
    static const QRegularExpression row(
        "^([\\x{202A}\\x{202B}]?)([^\\n:]*[^" + blanks +
            ":]) [-\\x{2013}\\x{2014}][\\x{2060}\\x{00A0} ]*([\\x{2066}\\x{202D}]*\\$[0-9][^\\n]*)",
        QRegularExpression::MultilineOption);
    return row;
}

// The start of such a row, on a line of its own.
const QRegularExpression& pricedRow() {
    static const QRegularExpression row("^[\\x{202A}\\x{202B}]?[^\\n:]*[^" + blanks +
                                        ":] [-\\x{2013}\\x{2014}][\\x{2060}\\x{00A0} ]*[\\x{2066}\\x{202D}]*\\$[0-9]");
    return row;
}

bool isDigit(QChar character) {
    return character >= u'0' && character <= u'9';
}

// A letter of a word, a unit's or a label's, as against a figure and the marks around it.
bool isWordLetter(QChar character) {
    return !isDigit(character) && !QStringView(u" \n\u00A0:-+$()").contains(character);
}

// The marks that give a text its direction or join its words, which take no room between a figure and its unit.
bool isMark(QChar character) {
    return QStringView(u"\u202A\u202B\u202C\u202D\u202E\u2060\u2066\u2069").contains(character);
}

// "(39)": a player number in brackets, at the start of the text.
bool startsWithPlayerNumber(QStringView text) {
    constexpr qsizetype mostDigits = 6;
    if (!text.startsWith(u'(')) return false;
    qsizetype digits = 0;
    while (digits < mostDigits && 1 + digits < text.size() && isDigit(text[1 + digits])) ++digits;
    return digits > 0 && 1 + digits < text.size() && text[1 + digits] == u')';
}

// Keeps the no-break spaces that hold a figure and its unit, "$10 million", or "mk 2,500" in a line already turned
// right to left, where direction marks may stand between them; a time's hours and minutes, "Hours: 61 + Minutes:
// 59", which the label after a figure would otherwise part, rather than its minutes and the word after them ("59
// Hours we attack"); and a name and its player number in brackets, "Imperra (39)". Every other one becomes a blank.
QString keepingUnits(const QString& text) {
    std::vector<std::pair<qsizetype, qsizetype>> times;
    for (QRegularExpressionMatchIterator found = heldTime().globalMatch(text); found.hasNext();) {
        const QRegularExpressionMatch time = found.next();
        times.emplace_back(time.capturedStart(), time.capturedEnd());
    }
    const auto inTime = [&](qsizetype at) {
        return std::ranges::any_of(times, [&](const auto& time) { return at > time.first && at < time.second; });
    };
    const auto endsTime = [&](qsizetype at) {
        return std::ranges::any_of(times, [&](const auto& time) { return at == time.second; });
    };
    const auto holds = [&](qsizetype at) {
        if (inTime(at)) return true;
        if (endsTime(at)) return false;
        qsizetype before = at - 1, after = at + 1;
        while (before >= 0 && isMark(text[before])) --before;
        while (after < text.size() && isMark(text[after])) ++after;
        const bool hasBefore = before >= 0, hasAfter = after < text.size();
        const bool wordBefore = hasBefore && isWordLetter(text[before]);
        const bool figureFirst = hasBefore && isDigit(text[before]) && hasAfter && isWordLetter(text[after]);
        const bool unitFirst = wordBefore && hasAfter && (isDigit(text[after]) || text[after] == u'$');
        const bool numberedName = wordBefore && startsWithPlayerNumber(QStringView(text).sliced(after));
        return figureFirst || unitFirst || numberedName;
    };
    QString kept = text;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at] == noBreakSpace && !holds(at)) kept[at] = u' ';
    }
    return kept;
}

// The words of a name no longer than this that are in lower case, as "to" and "the", go to the next line with the
// word after them rather than end a line.
constexpr qsizetype shortWord = 3;

// Arabic, which has no capitals, has its short words ("إلى", "من") among them too.
bool isUncased(const QString& word) {
    return !word.isEmpty() && word == word.toUpper() &&
           std::ranges::all_of(word, [](QChar character) { return character >= u'\u0600' && character <= u'\u06FF'; });
}

bool isShort(const QString& word) {
    return word.size() <= shortWord && word == word.toLower() && (word != word.toUpper() || isUncased(word));
}

// A name that is wider than the line breaks between its words, each short word held to the word after it.
QString bindingShortWords(const QString& name) {
    const QStringList words = name.split(u' ');
    QString bound;
    for (qsizetype at = 0; at < words.size(); ++at) {
        bound += words[at];
        if (at + 1 < words.size()) bound += isShort(words[at]) ? noBreakSpace : u' ';
    }
    return bound;
}

// A row that names a thing before its price and is wider than the line breaks as a reader expects: its price takes a
// line of its own, the break standing where its dash did, as a title's does, so that no line starts with the dash. A
// right-to-left row starts with its embedding, which the price's line opens again.
QString partingNamesFromPrices(const QString& text, const QFontMetricsF& metrics, qreal width) {
    QString parted;
    qsizetype start = 0;
    for (QRegularExpressionMatchIterator found = nameBeforePrice().globalMatch(text); found.hasNext();) {
        const QRegularExpressionMatch row = found.next();
        parted += text.sliced(start, row.capturedStart() - start);
        start = row.capturedEnd();
        if (metrics.horizontalAdvance(row.captured()) <= width) {
            parted += row.captured();
            continue;
        }
        const QString embedding = row.captured(1), name = row.captured(2);
        parted += embedding + (metrics.horizontalAdvance(name) > width ? bindingShortWords(name) : name) + u'\n' +
                  embedding + row.captured(3);
    }
    return parted + text.sliced(start);
}

bool hasRowWiderThanLine(const QString& text, const QFontMetricsF& metrics, qreal width) {
    if (!text.contains(u'$')) return false;
    const QStringList lines = text.split(u'\n');
    return std::ranges::any_of(lines, [&](const QString& line) {
        return pricedRow().match(line).hasMatch() && metrics.horizontalAdvance(line) > width;
    });
}

// Chinese and Thai break between their characters or words, so a run of them with no blank, a whole sentence, is no
// piece, and only what stands between them is one ("：500。").
bool partsPieces(QChar character) {
    const char16_t code = character.unicode();
    return code == u' ' || code == u'\n' || (code >= 0x0E00 && code <= 0x0E7F) || (code >= 0x2E80 && code <= 0x9FFF) ||
           (code >= 0xF900 && code <= 0xFAFF) || (code >= 0xFF00 && code <= 0xFFEF);
}

// The longest piece that a line may not break, the first of them where several are as long.
QStringView widestPiece(QStringView text) {
    QStringView widest;
    qsizetype start = 0;
    for (qsizetype at = 0; at <= text.size(); ++at) {
        if (at < text.size() && !partsPieces(text[at])) continue;
        if (at - start > widest.size()) widest = text.sliced(start, at - start);
        start = at + 1;
    }
    return widest;
}

}  // namespace

QString loosened(const QString& text, Loosening level, const QFontMetricsF& metrics, qreal width) {
    switch (level) {
        case Loosening::none:
            return text;
        case Loosening::labels:
            return partingNamesFromPrices(keepingUnits(text), metrics, width);
        case Loosening::everywhere:
            return QString(text).replace(noBreakSpace, u' ');
    }
    return text;
}

Loosening looseningFor(const QString& text, const QFontMetricsF& metrics, qreal width) {
    Loosening level = Loosening::none;
    if (text.contains(noBreakSpace)) {
        while (level != Loosening::everywhere &&
               metrics.horizontalAdvance(widestPiece(loosened(text, level, metrics, width)).toString()) > width) {
            level = Loosening(int(level) + 1);
        }
    }
    return level == Loosening::none && hasRowWiderThanLine(text, metrics, width) ? Loosening::labels : level;
}

}  // namespace taldris
