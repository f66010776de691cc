#include "presentation/text_shaper.h"

#include <fribidi.h>

#include <algorithm>
#include <vector>

namespace taldris {
namespace {

using Characters = std::vector<FriBidiChar>;

constexpr FriBidiChar alefMaksura = 0x0649;
constexpr FriBidiChar farsiYeh = 0x06CC;
constexpr FriBidiChar heh = 0x0647;
constexpr FriBidiChar isolatedHeh = 0xFEE9;
constexpr FriBidiChar zeroWidthNonJoiner = 0x200C;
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

bool joins(FriBidiChar character) {
    return fribidi_get_joining_type(character) != FRIBIDI_JOINING_TYPE_U;
}

// A letter that joins but kept its own code after shaping, since no presentation form expresses it: teh with ring,
// heh goal with hamza, the letters of the Arabic supplement.
bool keptWithoutForm(FriBidiChar character) {
    const FriBidiJoiningType type = fribidi_get_joining_type(character);
    const bool arabic = (character >= 0x0600 && character <= 0x06FF) || (character >= 0x0750 && character <= 0x077F) ||
                        (character >= 0x08A0 && character <= 0x08FF);
    return arabic && (type == FRIBIDI_JOINING_TYPE_D || type == FRIBIDI_JOINING_TYPE_R);
}

bool isDigit(FriBidiChar character) {
    return character >= '0' && character <= '9';
}

// Where the marked figure that starts at `at` ends, or `at` when none starts there: a sign, a dollar or both before
// the digits, as "+$1,000", "-5", "+10%" or "$300.00". After Arabic letters the ordering would put such a mark after
// the figure, and after Hebrew ones only the sign: set apart, each stays in front as it is written.
std::size_t endOfMarkedFigure(const Characters& line, std::size_t at) {
    const bool hasSign = line[at] == '+' || line[at] == '-';
    if (!hasSign && line[at] != '$') return at;
    if (at > 0 && (isDigit(line[at - 1]) || fribidi_get_bidi_type(line[at - 1]) == FRIBIDI_TYPE_LTR)) return at;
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

// A line in the letters that the shaper is to join, with the non-joiners and isolates that it only needs while it
// joins and orders them.
struct Letters {
    Characters characters;
    std::vector<bool> onlyWhileJoining;
};

// Every yeh arrives as alef maksura, which has no dots in mid-word: Farsi yeh has them there, and none at the end.
// A heh that arrives in its isolated form has been cut from what follows it, but still joins the letter before it.
// A marked figure is set apart, left to right, so that its marks stay in front.
Letters toShape(Characters logical) {
    std::ranges::replace(logical, alefMaksura, farsiYeh);
    Letters letters;
    letters.characters.reserve(logical.size());
    const auto addHelper = [&](FriBidiChar character) {
        letters.characters.push_back(character);
        letters.onlyWhileJoining.push_back(true);
    };
    for (std::size_t at = 0, figureEnd = 0; at < logical.size(); ++at) {
        if (at >= figureEnd && (figureEnd = endOfMarkedFigure(logical, at)) > at) addHelper(leftToRightIsolate);
        const bool cut = logical[at] == isolatedHeh;
        letters.characters.push_back(cut ? heh : logical[at]);
        letters.onlyWhileJoining.push_back(false);
        if (cut) addHelper(zeroWidthNonJoiner);
        if (at + 1 == figureEnd) addHelper(popDirectionalIsolate);
    }
    return letters;
}

std::string shapeLine(std::string_view line) {
    const auto [logical, onlyWhileJoining] = toShape(decode(line));
    if (std::ranges::none_of(logical, isRightToLeftLetter)) return std::string(line);

    const auto length = static_cast<FriBidiStrIndex>(logical.size());
    Characters visual(logical.size());
    std::vector<FriBidiStrIndex> toLogical(logical.size());
    FriBidiParType direction = FRIBIDI_PAR_RTL;
    if (!fribidi_log2vis(logical.data(), length, &direction, visual.data(), nullptr, toLogical.data(), nullptr)) {
        return std::string(line);
    }

    // A word with a letter that has no presentation form is left whole in its own letters, in visual order, for the
    // font to join: one letter in its isolated form would break the word.
    std::vector<bool> leftToFont(logical.size());
    for (std::size_t at = 0; at < visual.size(); ++at) {
        if (!keptWithoutForm(visual[at])) continue;
        const auto letter = static_cast<std::size_t>(toLogical[at]);
        std::size_t start = letter, end = letter + 1;
        while (start > 0 && joins(logical[start - 1])) --start;
        while (end < logical.size() && joins(logical[end])) ++end;
        std::fill(leftToFont.begin() + static_cast<std::ptrdiff_t>(start),
                  leftToFont.begin() + static_cast<std::ptrdiff_t>(end), true);
    }

    Characters drawn;
    drawn.reserve(visual.size());
    for (std::size_t at = 0; at < visual.size(); ++at) {
        const auto letter = static_cast<std::size_t>(toLogical[at]);
        if (leftToFont[letter]) {
            drawn.push_back(logical[letter]);
        } else if (visual[at] != FRIBIDI_CHAR_FILL &&
                   !onlyWhileJoining[letter]) {  // left in the place of a letter that went into a ligature
            drawn.push_back(visual[at]);
        }
    }
    return encode(drawn);
}

}  // namespace

std::string shapeToVisualOrder(std::string_view text) {
    std::string shaped;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        shaped += shapeLine(text.substr(start, end - start));
        shaped += text.substr(end, 1);
        start = end + 1;
    }
    return shaped;
}

}  // namespace taldris
