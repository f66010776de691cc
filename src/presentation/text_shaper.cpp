#include "presentation/text_shaper.h"

#include <fribidi.h>

#include <algorithm>
#include <vector>

namespace taldris {
namespace {

using Characters = std::vector<FriBidiChar>;

constexpr FriBidiChar alefMaksura = 0x0649;
constexpr FriBidiChar farsiYeh = 0x06CC;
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

std::string shapeLine(std::string_view line) {
    Characters logical = decode(line);
    if (std::ranges::none_of(logical, isRightToLeftLetter)) return std::string(line);

    // Every yeh arrives as alef maksura, which has no dots in mid-word. Farsi yeh has them there, and none at the end.
    std::ranges::replace(logical, alefMaksura, farsiYeh);

    Characters visual(logical.size());
    FriBidiParType direction = FRIBIDI_PAR_RTL;
    if (!fribidi_log2vis(logical.data(), static_cast<FriBidiStrIndex>(logical.size()), &direction, visual.data(),
                         nullptr, nullptr, nullptr)) {
        return std::string(line);
    }
    std::erase(visual, FRIBIDI_CHAR_FILL);  // left in the place of a letter that went into a ligature
    return encode(visual);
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
