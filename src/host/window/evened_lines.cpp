#include "host/window/evened_lines.h"

#include <QStringList>
#include <QStringView>
#include <algorithm>
#include <cmath>
#include <limits>

namespace taldris {
namespace {

// A second line no wider than this share of the line stands alone.
constexpr qreal loneShare = 0.25;
// How far from the middle a pause may be, as a share of the text's width, for the text to break after it.
constexpr qreal pauseReach = 0.2;

// The marks after which a text pauses: Chinese commas and stops, and those that end a sentence where words are parted
// by blanks, the danda of Hindi and Bangla among them.
constexpr QStringView pauses = u"\uFF0C\u3001\u3002\uFF1B\uFF01\uFF1F";
constexpr QStringView stops = u".!?;\u0964";
constexpr QChar fullWidthColon(0xFF1A);
// The marks that no line ends with, and those that no line starts with.
constexpr QStringView opensLine = u"\uFF08\u300C\u300E\u201C\u3010\uFF3B\u2018(";
constexpr QStringView closesLine =
    u"\uFF0C\u3001\u3002\uFF1B\uFF1A\uFF01\uFF1F\uFF09\u300D\u300F\u201D\u3011\uFF3D\u2019\u2026),.:;!?%";

bool isDigit(QChar character) {
    return character >= u'0' && character <= u'9';
}

bool hasDigit(QStringView text) {
    return std::ranges::any_of(text, isDigit);
}

// A character of a script that parts no words with blanks, whose lines break between its characters.
bool isUnspaced(QChar character) {
    const char16_t code = character.unicode();
    return (code >= 0x0E00 && code <= 0x0E7F) || (code >= 0x2E80 && code <= 0x9FFF) ||
           (code >= 0xF900 && code <= 0xFAFF) || (code >= 0xFF00 && code <= 0xFFEF);
}

bool hasUnspaced(QStringView text) {
    return std::ranges::any_of(text, isUnspaced);
}

// Hebrew or Arabic script, or the marks that turn a line right to left.
bool isRightToLeft(QStringView text) {
    return std::ranges::any_of(text, [](QChar character) {
        return (character >= u'\u0590' && character <= u'\u08FF') || character == u'\u202B' || character == u'\u202E';
    });
}

// The blanks that the game's layouts trim from the ends of a line, as their script's trim() does.
bool isBlank(QChar character) {
    const char16_t code = character.unicode();
    return (code >= 0x09 && code <= 0x0D) || code == u' ' || code == 0xA0 || code == 0x1680 ||
           (code >= 0x2000 && code <= 0x200A) || code == 0x2028 || code == 0x2029 || code == 0x202F || code == 0x205F ||
           code == 0x3000 || code == 0xFEFF;
}

QStringView trimmed(QStringView text) {
    while (!text.isEmpty() && isBlank(text.front())) text = text.sliced(1);
    while (!text.isEmpty() && isBlank(text.back())) text.chop(1);
    return text;
}

// The word after the last blank, or all of it.
QStringView lastWord(QStringView text) {
    return text.sliced(text.lastIndexOf(u' ') + 1);
}

QStringView firstWord(QStringView text) {
    const qsizetype blank = text.indexOf(u' ');
    return blank < 0 ? text : text.first(blank);
}

// Two capitalised words are a name.
bool isCapital(QStringView word) {
    return !word.isEmpty() && word.front().toLower() != word.front();
}

// A capitalised word that a name may go on after: not a label before its colon, "Time to Arrival: Hours: 24", nor the
// end of a sentence or a clause, "…succeeded. Troops gained".
bool goesOnAsName(QStringView word) {
    return isCapital(word) && !QStringView(u":.,;!?").contains(word.back());
}

// A full-width colon before a figure, "获得回合：500", which stays with its label.
bool figureFollows(QStringView text) {
    constexpr qsizetype looked = 3;
    text = text.first(std::min(looked, text.size()));
    const auto figure =
        std::ranges::find_if_not(text, [](QChar c) { return c == u' ' || c == u'\u00A0' || c == u'\u2060'; });
    return figure != text.end() && (isDigit(*figure) || QStringView(u"$+-").contains(*figure));
}

// Where the line may break after the character at `at`: the place after the pause, or -1.
qsizetype pauseEndsAt(const QString& text, qsizetype at, bool spaced) {
    if (pauses.contains(text[at])) return at + 1;
    if (text[at] == fullWidthColon && !figureFollows(QStringView(text).sliced(at + 1))) return at + 1;
    const bool endsSentence = spaced && stops.contains(text[at]) && at + 1 < text.size() && text[at + 1] == u' ' &&
                              at > 0 && text[at - 1] != u' ';
    return endsSentence ? at + 2 : -1;
}

qreal widthOf(const QFontMetricsF& metrics, QStringView text) {
    return metrics.horizontalAdvance(unmarked(text.toString()));
}

// The width of a piece as a line of its own, without its blanks at either end.
qreal lineWidth(const QFontMetricsF& metrics, QStringView piece) {
    return metrics.horizontalAdvance(trimmed(unmarked(piece.toString())).toString());
}

// Where a line may start in a paragraph, as Qt breaks it: after a blank, or between two characters of which one is
// Chinese, where no word joiner or no-break space holds them and no mark keeps them apart.
QList<qsizetype> lineStarts(QStringView paragraph) {
    const auto holds = [](QChar character) {
        return character == u' ' || character == u'\u00A0' || character == u'\u2060';
    };
    QList<qsizetype> starts;
    for (qsizetype at = 1; at < paragraph.size(); ++at) {
        const QChar before = paragraph[at - 1], after = paragraph[at];
        if (before == u' ' && after != u' ') {
            starts.append(at);
        } else if ((isUnspaced(before) || isUnspaced(after)) && !holds(before) && !holds(after) &&
                   !opensLine.contains(before) && !closesLine.contains(after)) {
            starts.append(at);
        }
    }
    return starts;
}

// Where a paragraph of two lines whose second would stand alone breaks instead, counted from the paragraph's start,
// or -1 where Qt's break stands.
qsizetype paragraphBreak(QStringView paragraph, const QFontMetricsF& metrics, qreal width) {
    const qreal whole = lineWidth(metrics, paragraph);
    if (whole <= width || whole > 2 * width) return -1;
    // Its second line is at least what the first leaves over, so one that leaves more than a lone line holds is left
    // without finding its breaks.
    const QStringView last = lastWord(paragraph);
    const qreal lastWidth = lineWidth(metrics, last);
    if (whole - width > std::max(loneShare * width, lastWidth + 1)) return -1;
    const QList<qsizetype> all = lineStarts(paragraph);
    // The first line ends at the last start that fits, which a halving finds.
    qsizetype fitting = 0, over = all.size();
    while (fitting < over) {
        const qsizetype middle = (fitting + over) / 2;
        if (lineWidth(metrics, paragraph.first(all[middle])) <= width) {
            fitting = middle + 1;
        } else {
            over = middle;
        }
    }
    if (fitting == 0) return -1;
    const qsizetype wrapped = all[fitting - 1];
    const qreal second = lineWidth(metrics, paragraph.sliced(wrapped));
    // Alone is a short line, or one that holds only the last word of a script that parts its words by blanks, but not
    // a figure that the window holds, as a time that stands under its label ("Time to Arrival: / Hours: 18 +
    // Minutes: 13").
    const bool onlyLastWord = !hasDigit(last) && !hasUnspaced(last) && second <= lastWidth + 1;
    if (second > width || (second > loneShare * width && !onlyLastWord)) return -1;

    const auto wordBefore = [&](qsizetype at) { return lastWord(paragraph.first(at - 1)); };
    const auto insideName = [&](qsizetype at) {
        return paragraph[at - 1] == u' ' && isCapital(firstWord(paragraph.sliced(at))) && goesOnAsName(wordBefore(at));
    };
    // Nor after a figure, which the window may not have held to its unit ("$0.000112 million").
    const auto afterFigure = [&](qsizetype at) { return paragraph[at - 1] == u' ' && hasDigit(wordBefore(at)); };
    qsizetype best = -1, bestPause = -1;
    qreal bestWidest = std::numeric_limits<qreal>::infinity(), pauseOff = pauseReach * whole;
    for (qsizetype index = 0; index < fitting; ++index) {
        const qsizetype at = all[index];
        const qreal first = lineWidth(metrics, paragraph.first(at)), rest = lineWidth(metrics, paragraph.sliced(at));
        if (rest > width || insideName(at) || afterFigure(at)) continue;
        const qreal widest = std::max(first, rest);
        if (widest < bestWidest) {
            best = at;
            bestWidest = widest;
        }
        // A line that would hold only blanks ends at no mark, and counts as a pause.
        const QStringView before = trimmed(paragraph.first(at));
        const bool pause = before.isEmpty() || pauses.contains(before.back()) ||
                           (stops.contains(before.back()) && paragraph[at - 1] == u' ');
        if (pause && std::abs(first - whole / 2) <= pauseOff) {
            bestPause = at;
            pauseOff = std::abs(first - whole / 2);
        }
    }
    const qsizetype chosen = bestPause >= 0 ? bestPause : best;
    return chosen > 0 && chosen != wrapped ? chosen : -1;
}

}  // namespace

QString unmarked(QString text) {
    return text.removeIf([](QChar character) {
        const char16_t code = character.unicode();
        return (code >= 0x200B && code <= 0x200F) || (code >= 0x202A && code <= 0x202E) || code == 0x2060 ||
               (code >= 0x2066 && code <= 0x2069);
    });
}

qsizetype pauseBreak(const QString& text, const QFontMetricsF& metrics, qreal width, qreal whole) {
    const bool spaced = !isRightToLeft(text);
    qsizetype best = -1;
    qreal bestOff = pauseReach * whole;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const qsizetype after = pauseEndsAt(text, at, spaced);
        if (after < 0) continue;
        const qreal first = widthOf(metrics, QStringView(text).first(at + 1));
        const qreal off = std::abs(first - whole / 2);
        if (off <= bestOff && first <= width && whole - first <= width) {
            best = after;
            bestOff = off;
        }
    }
    return best;
}

qreal widestWhole(const QString& text, const QFontMetricsF& metrics) {
    qreal widest = 0;
    qsizetype start = 0;
    for (qsizetype at = 0; at <= text.size(); ++at) {
        if (at < text.size() && text[at] != u' ' && text[at] != u'\n') continue;
        const QStringView piece = QStringView(text).sliced(start, at - start);
        if (!hasUnspaced(piece)) widest = std::max(widest, metrics.horizontalAdvance(piece.toString()));
        start = at + 1;
    }
    return widest;
}

qsizetype nameBreak(const QString& text, const QFontMetricsF& metrics, qreal width, qreal lineRoom) {
    const bool isEuropean = std::ranges::all_of(text, [](QChar character) {
        return character.unicode() <= 0x052F || character == u'\u00A0' || character == u'\u2060';
    });
    if (!isEuropean) return -1;
    const QStringList words = text.split(u' ');
    // The first two words of a run of capitalised ones: "United Nations Partnership" may part before its last word,
    // and "The Honorable President / Norerus" where it is most even.
    const auto insideName = [&](qsizetype at) {
        return goesOnAsName(words[at - 1]) && isCapital(words[at]) && (at < 2 || !goesOnAsName(words[at - 2]));
    };
    // Most captions hold no such name, and are left without measuring.
    bool hasName = false;
    for (qsizetype at = 1; at < words.size() && !hasName; ++at) hasName = insideName(at);
    if (!hasName) return -1;
    const auto wordsWidth = [&](qsizetype from, qsizetype to) {
        return metrics.horizontalAdvance(unmarked(words.sliced(from, to - from).join(u' ')));
    };
    // Where a line as wide as the room ends: before the first word that would not fit on it.
    qsizetype wrapped = 1;
    while (wrapped < words.size() && wordsWidth(0, wrapped + 1) <= lineRoom) ++wrapped;
    if (wrapped >= words.size() || !insideName(wrapped)) return -1;
    qsizetype best = -1;
    qreal bestWidest = std::numeric_limits<qreal>::infinity();
    for (qsizetype at = 1; at < words.size() - 1; ++at) {
        const qreal widest = std::max(wordsWidth(0, at), wordsWidth(at, words.size()));
        if (!insideName(at) && widest <= width && widest < bestWidest) {
            best = at;
            bestWidest = widest;
        }
    }
    return best < 0 ? -1 : words.first(best).join(u' ').size() + 1;
}

QList<qsizetype> paragraphBreaks(const QString& text, const QFontMetricsF& metrics, qreal width) {
    QList<qsizetype> breaks;
    if (isRightToLeft(text)) return breaks;
    qsizetype start = 0;
    for (const QStringView paragraph : QStringView(text).split(u'\n')) {
        const qsizetype at = paragraphBreak(paragraph, metrics, width);
        if (at >= 0) breaks.append(start + at);
        start += paragraph.size() + 1;
    }
    return breaks;
}

}  // namespace taldris
