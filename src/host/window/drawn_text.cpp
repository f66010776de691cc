#include "host/window/drawn_text.h"

#include <QRegularExpression>
#include <algorithm>
#include <vector>

namespace taldris {
namespace {

constexpr QChar noBreakSpace(0x00A0);
// A line may still break after a dash, before the no-break space that follows it, and the next line would then start
// with a blank. A word joiner between them holds the two together.
constexpr QChar wordJoiner(0x2060);

// What a rule needs a text to hold before it can match anywhere in it: a digit (any script's, as \d is with Unicode
// properties) and each of some characters. Most texts, a button's caption or a title, hold none of the figures and
// marks that most rules look for, and skip them at once.
struct Needs {
    bool digit = false;
    QStringView characters;

    bool metBy(const QString& text, bool hasDigit) const {
        if (digit && !hasDigit) return false;
        return std::ranges::all_of(characters, [&](QChar character) { return text.contains(character); });
    }
};

bool holdsADigit(const QString& text) {
    return std::ranges::any_of(text, [](QChar character) { return character.isDigit(); });
}

constexpr Needs aFigure{.digit = true};

struct Piece {
    QRegularExpression pattern;
    Needs needs;
};

// The spaces that may not break a line, each in the group that a rule keeps together. A figure may have a sign and a
// currency before its digits; a long one is not held to its neighbours, since the piece could then be wider than its
// box, which would break it anywhere.
const std::vector<Piece>& piecesToKeep() {
    // A share, "+3%", is a figure too, held to what it is a share of. A figure ends in a digit, so that the full stop
    // after it, "Troops gained: 60,000.", is no part of it.
    static const QString figure = QStringLiteral("[-+$]?\\d(?:[\\d,.]{0,4}\\d)?%?(?![\\d%]|[,.]\\d)");
    static const std::vector<Piece> pieces = [] {
        std::vector<Piece> made;
        for (const auto& [pattern, needs] : std::initializer_list<std::pair<QString, Needs>>{
                 {"\\S( )-( )(?!\\$)" + figure, {true, u"-"}},          // "Serravia - 37": a name and its player number
                 {"[:-]( )" + figure, aFigure},                         // "Votes: 11", "- $500"
                 {"[\\x{2013}\\x{2014}]( )(?=\\$)" + figure, aFigure},  // a language's "– $500"
                 // "of Drosvia Player Number: 7": a label of two words before its figure, wherever it stands.
                 {"(?<![\\p{L}\\p{M}])\\p{Lu}[\\p{L}\\p{M}]*( )\\p{L}[\\p{L}\\p{M}]*:[ \\x{00A0}]" + figure,
                  {true, u":"}},
                 // "$10 million", "2,500 ק״מ", "+7 Counter-Espionage"; but not a player number after its dash, which no
                 // unit follows.
                 {"(?<![\\d,.])(?!(?<=-[ \\x{00A0}])\\d)" + figure +
                      "( )\\p{L}[\\p{L}\\p{M}\\x{05F3}\\x{05F4}]*(?:-\\p{L}+)?(?:[\\s.,;:)!?]|$)",
                  aFigure},
                 {"[\\p{L}\\p{M}]( )[-+]" + figure, aFigure},  // "Turns +25"
                 // "35 %": the sign of a share that a language sets after a space.
                 {QStringLiteral("\\d( )%"), {true, u"%"}},
                 // "Facebook + 100": a right-to-left line draws a Latin name and the sum after it as one run, which
                 // would read backwards where it wrapped inside.
                 {"[\\p{L}\\p{M}]( )\\+[ \\x{00A0}]" + figure, {true, u"+"}},
                 // A time's hours and minutes: the code's "Hours: 167 + Minutes: 59", and a language's own
                 // counted "3 h 59 min" or "3 Std. 59 Min.", whose figures and units the rules above have held
                 // already, with the "and" that Arabic joins to the minutes' figure ("61 ساعةً و59 دقيقةً").
                 {QStringLiteral("\\d( )\\+[ \\x{00A0}]\\S"), {true, u"+"}},
                 {QStringLiteral("[ \\x{00A0}]\\+( )\\S"), {false, u"+"}},
                 {"\\d\\x{00A0}\\p{L}[\\p{L}\\p{M}]*\\.?( )\\x{0648}?" + figure + "\\x{00A0}\\p{L}", aFigure},
                 // "Date : 12/28/2026": a colon after a space
                 {QStringLiteral("\\p{L}( ):(?=[ \\x{00A0}])"), {false, u":"}},
                 // "12/28/2026 6:22:39 PM": a date and the time of that day.
                 {QStringLiteral("\\d{1,4}[/.-]\\d{1,2}[/.-]\\d{1,4}( )\\d{1,2}:\\d{2}"), {true, u":"}},
                 // "Abstain: 0 --- Time Left: Hours: 69 + Minutes: 59": the label of two words after the joiner and the
                 // time that it names, which would otherwise end the line alone. A label that starts a line may stand
                 // over its time, and holding it would make a piece wider than a narrow card.
                 {QStringLiteral("---[ \\x{00A0}]\\p{L}[\\p{L}\\p{M}]*(?:([ \\x{00A0}])\\p{L}[\\p{L}\\p{M}]*)?:( )"
                                 "(?=\\p{L}[\\p{L}\\p{M}]*:[ \\x{00A0}]\\d+[ \\x{00A0}]\\+)"),
                  {true, u"-:+"}},
                 // "Yes: 3 --- No: 0 --- Time Left:": the joiner ends its line, and the label after it is whole.
                 {QStringLiteral("\\S( )---(?=[ \\x{00A0}])"), {false, u"-"}},
                 // "…Daily Bonus - Turns, Land, Civilians": so does the dash that joins two facts, or a language's
                 // en dash, where words follow it. Before a price or a player number the rules above hold it.
                 {QStringLiteral("\\S( )-(?=[ \\x{00A0}]\\p{L})"), {false, u"-"}},
                 {QStringLiteral("\\S( )\\x{2013}(?=[ \\x{00A0}]\\p{L})"), {false, u"\u2013"}},
                 {QStringLiteral("---[ \\x{00A0}]\\p{L}+( )\\p{L}+:"), {false, u"-:"}},
                 // "Serravia (37) - Escort Troops: 50": so is the label after the dash that joins two facts.
                 {QStringLiteral("[ \\x{00A0}]-[ \\x{00A0}]\\p{L}[\\p{L}\\p{M}]*( )\\p{L}[\\p{L}\\p{M}]*:"),
                  {false, u"-:"}},
                 // "Darivmark (42)": a name and its player number
                 {QStringLiteral("\\S( )\\(\\d{1,6}\\)"), {true, u"()"}},
                 // "Target: Calavria (16)": a label of one word and the name that it gives, with its player number.
                 {QStringLiteral("(?<![\\p{L}\\p{M}])\\p{L}[\\p{L}\\p{M}]*:( )(?=[^\\s:]+\\x{00A0}\\(\\d{1,6}\\))"),
                  {true, u":()"}},
                 // "(حدِ اعلیٰ)": two words in brackets, which would otherwise open on one line and close on the next.
                 {QStringLiteral("\\(\\p{L}[\\p{L}\\p{M}]*( )\\p{L}[\\p{L}\\p{M}]*\\)"), {false, u"()"}},
                 // "of Costaverna 15", a number that ends a line
                 {QStringLiteral("\\p{L}( )\\d{1,6}(?=\\r?$)"), aFigure},
                 // "of Altanor 33 has sent a request": a name's player number within a sentence.
                 {QStringLiteral("\\p{Lu}\\p{Ll}+( )\\d{1,6}(?![\\d,./])"), aFigure},
             }) {
            made.push_back(Piece{QRegularExpression(pattern, QRegularExpression::UseUnicodePropertiesOption |
                                                                 QRegularExpression::MultilineOption),
                                 needs});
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

// A row that names a thing and then its price: "Cyber Attack on Industry - $50 million", or after a language's dash,
// "Senjata Pengendali Cuaca – $500 juta". The name is one piece, so
// that a row too long for its line breaks before the price; a longer name than this wraps as any text does.
const QRegularExpression& namesBeforePrices() {
    static const QRegularExpression names(QStringLiteral("^[^\\r\\n:]*[^\\s:](?= [-\\x{2013}\\x{2014}] \\$\\d)"),
                                          QRegularExpression::MultilineOption);
    return names;
}
constexpr qsizetype longestName = 40;

// Turns the spaces of each short match into no-break spaces.
void holdWhole(QString& text, const QRegularExpression& pieces, qsizetype longest) {
    for (QRegularExpressionMatchIterator found = pieces.globalMatch(text); found.hasNext();) {
        const QRegularExpressionMatch piece = found.next();
        if (piece.capturedLength() > longest) continue;
        text.replace(piece.capturedStart(), piece.capturedLength(), piece.captured().replace(u' ', noBreakSpace));
    }
}

// A slash between two letters joins one name, as in "GNU/Linux", which Qt would break after the slash.
const QRegularExpression& slashInAName() {
    static const QRegularExpression slash(QStringLiteral("(?<=\\p{L})/(?=\\p{L})"),
                                          QRegularExpression::UseUnicodePropertiesOption);
    return slash;
}

// A hyphen between letters joins one word, as in "Counter-Espionage", which Qt would break after the hyphen. A
// compound longer than this may still break there, as it could not stand whole on a narrow line.
const QRegularExpression& hyphenInAWord() {
    static const QRegularExpression hyphen(
        QStringLiteral("(?<![\\p{L}\\p{M}-])([\\p{L}\\p{M}]{1,14}-)(?=[\\p{L}\\p{M}]{1,16}(?![\\p{L}\\p{M}-]))"),
        QRegularExpression::UseUnicodePropertiesOption);
    return hyphen;
}

// A figure, its measure word and its noun in Chinese, as in "6 架無人機", which Qt would break between any two of its
// characters. A longer run of characters after a figure is a sentence, which breaks where it breaks, but not between
// its measure word and the noun's first character ("10,000 辆装甲运兵车", whose term is whole already).
const QRegularExpression& measuredNoun() {
    static const QRegularExpression noun(
        QStringLiteral("(?<![\\d,.])([-+$]?\\d[\\d,.]{0,5})[ \\x{00A0}](\\p{Han}{1,4}(?!\\p{Han})|\\p{Han}{2})"),
        QRegularExpression::UseUnicodePropertiesOption);
    return noun;
}

void holdMeasuredNouns(QString& text) {
    QString held;
    qsizetype start = 0;
    for (QRegularExpressionMatchIterator found = measuredNoun().globalMatch(text); found.hasNext();) {
        const QRegularExpressionMatch match = found.next();
        QString characters = match.captured(2);
        for (qsizetype at = characters.size() - 1; at > 0; --at) characters.insert(at, wordJoiner);
        held += text.sliced(start, match.capturedStart() - start) + match.captured(1) + noBreakSpace + characters;
        start = match.capturedEnd();
    }
    if (start > 0) text = held + text.sliced(start);
}

// The last two characters of a Chinese sentence that ends its line, as in "因此无需偿还。", which Qt would otherwise
// leave one of alone on the paragraph's last line. Held together, they take the line together.
const QRegularExpression& lastCharacters() {
    static const QRegularExpression last(
        QStringLiteral("(?<=\\p{Han})(?=\\p{Han}[\\x{3002}\\x{FF01}\\x{FF1F}]+\\r?$)"),
        QRegularExpression::UseUnicodePropertiesOption | QRegularExpression::MultilineOption);
    return last;
}
// Its full stop, exclamation mark or question mark, which only a Chinese text holds.
bool endsAChineseSentence(const QString& text) {
    return text.contains(u'\u3002') || text.contains(u'\uFF01') || text.contains(u'\uFF1F');
}

// A name's player number in full-width brackets, "Temur（33）", before whose bracket Qt may start a line.
const QRegularExpression& fullWidthNumber() {
    static const QRegularExpression number(QStringLiteral("(?<=\\S)(?=\\x{FF08}\\d{1,6}\\x{FF09})"));
    return number;
}

// A paragraph's last two words, which a typesetter holds together so that the last line never holds one word alone:
// "in / force." Words of letters parted by blanks, in any script that writes them so (Persian's half-space is part of
// its word), before the paragraph's closing marks, or before the colon of a label alone on its line ("Who may contact
// you:"). A figure ends a paragraph by its own rules.
const QRegularExpression& lastTwoWords() {
    static const QRegularExpression last(
        QStringLiteral("(?<![\\p{L}\\p{M}\\x{200C}'\\-])[\\p{L}\\p{M}\\x{200C}']+( )[\\p{L}\\p{M}\\x{200C}']+"
                       "(?:[.!?\\x{2026}\\x{061F}\\x{06D4}\\x{0964}\"\\x{201D}\\x{00BB})]*|:)(?=\\r?$)"),
        QRegularExpression::UseUnicodePropertiesOption | QRegularExpression::MultilineOption);
    return last;
}
// About what a caption's line holds at the narrowest window, in body text: the pair takes no more than a third of it,
// counted with the words that it is already held to ("Tanks power" in "+3% Tanks power", whose share is short in any
// language), so that the line before keeps most of its words. A
// short text, a fact's label or a button's caption, holds its pair too, since a narrow column wraps it ("Who may /
// contact you"); where it stands on one line the pair changes nothing.
constexpr qsizetype lineCharacters = 45;
constexpr qsizetype longestHeldPair = lineCharacters / 3;

// Two capitalised words are a name ("Emir Odalys"), which stays as the player wrote it.
bool isName(const QString& text, qsizetype first, qsizetype second) {
    return text[first].isUpper() && text[second].isUpper();
}

// A script that parts no words with blanks, whose lines break between its characters or words: a blank in Chinese or
// Thai stands beside a name or a figure ("Tehuala 发射了弹道导弹"), not between two words.
bool writesNoBlanks(const QString& pair) {
    static const QRegularExpression unspaced(QStringLiteral("[\\p{Han}\\p{Thai}]"),
                                             QRegularExpression::UseUnicodePropertiesOption);
    return pair.contains(unspaced);
}

// A share or a figure that the pair is held to, "+3%" in "+3% لقوة المروحيات", which is short whatever the words.
const QRegularExpression& heldFigure() {
    static const QRegularExpression figure(QStringLiteral("[-+$]?\\d[\\d,.]{0,6}%?\\x{00A0}"));
    return figure;
}

void holdLastTwoWords(QString& text) {
    for (QRegularExpressionMatchIterator found = lastTwoWords().globalMatch(text); found.hasNext();) {
        const QRegularExpressionMatch pair = found.next();
        const qsizetype space = pair.capturedStart(1);
        const qsizetype lineStart = text.lastIndexOf(u'\n', pair.capturedStart()) + 1;
        qsizetype pieceStart = text.lastIndexOf(u' ', pair.capturedStart()) + 1;
        // A line of the pair alone, or of the pair and what it is held to, would no longer wrap at all.
        if (pieceStart <= lineStart) continue;
        const QRegularExpressionMatch figure = heldFigure().match(text, pieceStart, QRegularExpression::NormalMatch,
                                                                  QRegularExpression::AnchorAtOffsetMatchOption);
        const qsizetype counted = pair.capturedEnd() - pieceStart - (figure.hasMatch() ? figure.capturedLength() : 0);
        if (counted > longestHeldPair) continue;
        if (isName(text, pair.capturedStart(), space + 1) || writesNoBlanks(pair.captured())) continue;
        text[space] = noBreakSpace;
    }
}

// A sentence's short first word and the word after it, "…one factory. The Land Search…", so that no line ends with
// the first word of the next sentence alone: the line breaks after the sentence's end instead. A longer first word
// reads on its own, and holding it would cost a narrow column a line.
const QRegularExpression& firstTwoWords() {
    static const QRegularExpression first(
        QStringLiteral("(?<=[.!?\\x{061F}\\x{06D4}\\x{0964}] )[\\p{L}\\p{M}\\x{200C}']{1,3}( )[\\p{L}\\p{M}\\x{200C}']+"
                       "(?![\\p{L}\\p{M}\\x{200C}'])"),
        QRegularExpression::UseUnicodePropertiesOption);
    return first;
}

void holdFirstTwoWords(QString& text) {
    for (QRegularExpressionMatchIterator found = firstTwoWords().globalMatch(text); found.hasNext();) {
        const QRegularExpressionMatch pair = found.next();
        if (pair.capturedLength() > longestHeldPair || writesNoBlanks(pair.captured())) continue;
        text[pair.capturedStart(1)] = noBreakSpace;
    }
}

}  // namespace

QString keepFiguresWithLabels(QString text) {
    if (text.contains(QStringLiteral(": "))) holdWhole(text, shortValues(), longestShortValue);
    if (text.contains(QStringLiteral(" - $")) || text.contains(QStringLiteral(" \u2013 $")) ||
        text.contains(QStringLiteral(" \u2014 $"))) {
        holdWhole(text, namesBeforePrices(), longestName);
    }
    // A no-break space that a rule puts in is no digit nor any of the characters that another rule needs.
    const bool hasDigit = holdsADigit(text);
    for (const Piece& piece : piecesToKeep()) {
        if (!piece.needs.metBy(text, hasDigit)) continue;
        for (QRegularExpressionMatchIterator found = piece.pattern.globalMatch(text); found.hasNext();) {
            const QRegularExpressionMatch match = found.next();
            for (int group = 1; group <= match.lastCapturedIndex(); ++group) {
                if (match.capturedStart(group) >= 0) text[match.capturedStart(group)] = noBreakSpace;
            }
        }
    }
    holdLastTwoWords(text);
    if (text.contains(QStringLiteral(". ")) || text.contains(QStringLiteral("? ")) ||
        text.contains(QStringLiteral("! ")) || text.contains(u'\u0964') || text.contains(u'\u061F') ||
        text.contains(u'\u06D4')) {
        holdFirstTwoWords(text);
    }
    if (text.contains(u'/')) text.replace(slashInAName(), QStringLiteral("/") + wordJoiner);
    if (hasDigit) holdMeasuredNouns(text);
    if (endsAChineseSentence(text)) text.replace(lastCharacters(), wordJoiner);
    if (text.contains(u'\uFF08')) text.replace(fullWidthNumber(), wordJoiner);
    if (text.contains(u'-')) text.replace(hyphenInAWord(), QStringLiteral("\\1") + wordJoiner);
    return text.replace(QStringLiteral("-") + noBreakSpace, QStringLiteral("-") + wordJoiner + noBreakSpace);
}

void prepareFiguresWithLabels() {
    keepFiguresWithLabels(QStringLiteral("Votes: 11 - $10 million"));
}

}  // namespace taldris
