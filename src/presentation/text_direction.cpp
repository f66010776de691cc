#include "presentation/text_direction.h"

#include <fribidi.h>

#include <algorithm>
#include <vector>

namespace taldris {
namespace {

using Characters = std::vector<FriBidiChar>;

constexpr FriBidiChar leftToRightEmbedding = 0x202A;
constexpr FriBidiChar rightToLeftEmbedding = 0x202B;
constexpr FriBidiChar popDirection = 0x202C;
constexpr FriBidiChar leftToRightOverride = 0x202D;
constexpr FriBidiChar leftToRightIsolate = 0x2066;
constexpr FriBidiChar popDirectionalIsolate = 0x2069;
constexpr std::size_t longestUtf8Sequence = 4;

Characters decode(std::string_view text) {
    Characters characters(text.size());
    characters.resize(fribidi_charset_to_unicode(FRIBIDI_CHAR_SET_UTF8, text.data(),
                                                 static_cast<FriBidiStrIndex>(text.size()), characters.data()));
    return characters;
}

std::string encode(const Characters& characters) {
    std::string text(characters.size() * longestUtf8Sequence + 1, '\0');
    text.resize(fribidi_unicode_to_charset(FRIBIDI_CHAR_SET_UTF8, characters.data(),
                                           static_cast<FriBidiStrIndex>(characters.size()), text.data()));
    return text;
}

bool isRightToLeftLetter(FriBidiChar character) {
    const FriBidiCharType type = fribidi_get_bidi_type(character);
    return type == FRIBIDI_TYPE_RTL || type == FRIBIDI_TYPE_AL;
}

bool isLeftToRightLetter(FriBidiChar character) {
    return fribidi_get_bidi_type(character) == FRIBIDI_TYPE_LTR;
}

bool isDigit(FriBidiChar character) {
    return character >= '0' && character <= '9';
}

// Where the marked figure that starts at `at` ends, or `at` when none starts there: a sign, a dollar or both before
// the digits, as "+$1,000", "-5", "+10%" or "$300.00". A dash between two figures or after a word is no sign.
std::size_t endOfMarkedFigure(const Characters& line, std::size_t at) {
    const bool hasSign = line[at] == '+' || line[at] == '-';
    if (!hasSign && line[at] != '$') return at;
    const bool followsWord =
        at > 0 && (isDigit(line[at - 1]) || isLeftToRightLetter(line[at - 1]) || isRightToLeftLetter(line[at - 1]));
    if (followsWord) return at;
    std::size_t end = at + 1;
    if (hasSign && end < line.size() && line[end] == '$') ++end;
    if (end == line.size() || !isDigit(line[end])) return at;
    while (end < line.size() && (isDigit(line[end]) || ((line[end] == ',' || line[end] == '.') &&
                                                        end + 1 < line.size() && isDigit(line[end + 1])))) {
        ++end;
    }
    if (end < line.size() && line[end] == '%') ++end;
    return end;
}

// A run that may read left to right: from a Latin letter, a digit or a marked figure at `start` up to the last of
// them before the next right-to-left letter, with a bracket that closes one opened within it.
struct Run {
    std::size_t end;
    bool hasLatinLetter = false;
    bool hasDateOrTime = false;
};

Run runFrom(const Characters& line, std::size_t start) {
    Run run{.end = std::max(start + 1, endOfMarkedFigure(line, start))};
    int openBrackets = 0;
    for (std::size_t at = start; at < line.size() && !isRightToLeftLetter(line[at]); ++at) {
        const FriBidiChar character = line[at];
        if (character == '(') ++openBrackets;
        const bool closes = character == ')' && openBrackets > 0;
        if (closes) --openBrackets;
        const bool betweenDigits = at > start && at + 1 < line.size() && isDigit(line[at - 1]) && isDigit(line[at + 1]);
        run.hasDateOrTime |= betweenDigits && (character == ':' || character == '/');
        run.hasLatinLetter |= isLeftToRightLetter(character);
        if (isLeftToRightLetter(character) || isDigit(character) || closes || character == '%') {
            run.end = std::max(run.end, at + 1);
        }
    }
    return run;
}

// Where a bracket that opens at `at` closes, past it, when only figures, signs and Latin words stand within it:
// "(+10%)", "(42)". Set apart, the brackets go with what they hold, or each would take the direction of its side.
std::size_t endOfBracketed(const Characters& line, std::size_t at) {
    if (line[at] != '(' || at + 1 == line.size() || line[at + 1] == ')') return at;
    for (std::size_t inside = at + 1; inside < line.size() && !isRightToLeftLetter(line[inside]); ++inside) {
        if (line[inside] == '(') return at;
        if (line[inside] == ')') return inside + 1;
    }
    return at;
}

void addOverridden(Characters& drawn, const Characters& line, std::size_t start, std::size_t end) {
    drawn.insert(drawn.end(), {leftToRightIsolate, leftToRightOverride});
    drawn.insert(drawn.end(), line.begin() + static_cast<std::ptrdiff_t>(start),
                 line.begin() + static_cast<std::ptrdiff_t>(end));
    drawn.insert(drawn.end(), {popDirection, popDirectionalIsolate});
}

// The letters of a right-to-left line, with each run that reads left to right overridden so.
void addRightToLeft(Characters& drawn, const Characters& line, std::size_t start) {
    for (std::size_t at = start; at < line.size();) {
        const std::size_t bracketedEnd = endOfBracketed(line, at);
        const bool mayStartRun =
            isLeftToRightLetter(line[at]) || isDigit(line[at]) || endOfMarkedFigure(line, at) > at || bracketedEnd > at;
        const Run run = mayStartRun ? runFrom(line, at) : Run{.end = at + 1};
        const std::size_t end = run.hasLatinLetter || run.hasDateOrTime ? run.end
                                : bracketedEnd > at                     ? bracketedEnd
                                                                        : endOfMarkedFigure(line, at);
        if (end > at) {
            addOverridden(drawn, line, at, end);
            at = end;
        } else {
            drawn.push_back(line[at++]);
        }
    }
}

std::string lineInDirection(std::string_view text) {
    const Characters line = decode(text);
    const auto content =
        static_cast<std::size_t>(std::ranges::find_if(line, [](FriBidiChar c) { return c != ' '; }) - line.begin());
    if (content == line.size()) return std::string(text);
    Characters drawn(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(content));
    if (std::ranges::any_of(line, isRightToLeftLetter)) {
        drawn.push_back(rightToLeftEmbedding);
        addRightToLeft(drawn, line, content);
    } else {
        drawn.push_back(leftToRightEmbedding);
        drawn.insert(drawn.end(), line.begin() + static_cast<std::ptrdiff_t>(content), line.end());
    }
    drawn.push_back(popDirection);
    return encode(drawn);
}

}  // namespace

std::string inReadingDirection(std::string_view text) {
    std::string directed;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        directed += lineInDirection(text.substr(start, end - start));
        directed += text.substr(end, 1);
        start = end + 1;
    }
    return directed;
}

}  // namespace taldris
