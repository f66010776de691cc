#pragma once

#include <string>
#include <string_view>

#include "core/replace_all.h"
#include "presentation/language.h"
#include "presentation/language_id.h"
#include "presentation/wording.h"

namespace taldris {

// A full stop would land at the wrong end of a right-to-left line, so in those languages it becomes a line break.
inline std::string withReadableStops(std::string sentences) {
    if (!isRightToLeft(Language::GlobalLanguageVariable)) return sentences;
    return replaceAll(std::move(sentences), ".", lineBreak);
}

// How the player's language ends a sentence and parts the items of a list, where the code and not a text does it.
struct Punctuation {
    std::string_view fullStop = ".";
    std::string_view listComma = ", ";
    std::string_view betweenSentences = " ";
    std::string_view openBracket = "(";
    std::string_view closeBracket = ")";
};
Punctuation punctuationOf(int languageId);

inline std::string fullStop() {
    return std::string(punctuationOf(Language::GlobalLanguageVariable).fullStop);
}
// A stop that another sentence follows.
inline std::string stopBeforeSentence() {
    const Punctuation marks = punctuationOf(Language::GlobalLanguageVariable);
    return std::string(marks.fullStop).append(marks.betweenSentences);
}
inline std::string_view listComma() {
    return punctuationOf(Language::GlobalLanguageVariable).listComma;
}

// A text in the brackets of the player's language: "(Tokens unlock…)", "（代币…）".
inline std::string bracketed(std::string_view inside) {
    const Punctuation marks = punctuationOf(Language::GlobalLanguageVariable);
    return std::string(marks.openBracket).append(inside).append(marks.closeBracket);
}

// Chinese sets no blank between its words, but the code joins keys with one: the blanks between two Chinese
// characters or marks go, and those beside a figure or a Latin name stay.
std::string withoutBlanksBetweenChinese(std::string_view text);

}  // namespace taldris
