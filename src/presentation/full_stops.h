#pragma once

#include <span>
#include <string>
#include <string_view>

#include "presentation/language.h"
#include "presentation/language_id.h"
#include "presentation/wording.h"

namespace taldris {

// In a right-to-left language the sentences of a news row or a description each start a line of their own. Every
// line is drawn in its own direction, so a sentence keeps its stop, at its end. The blank after a stop goes, lest it
// indent the next line, and a stop within a figure stays. The stop is the Latin one or the language's own, as Urdu's.
std::string withReadableStops(std::string sentences);

// How the player's language ends a sentence and parts the items of a list, where the code and not a text does it.
struct Punctuation {
    std::string_view fullStop = ".";
    std::string_view listComma = ", ";
    std::string_view betweenSentences = " ";
    std::string_view openBracket = "(";
    std::string_view closeBracket = ")";
    // Where a sentence trails off, or stands for what is not chosen yet: the mark, the blank that the language sets
    // before it after a word and the one after it before another sentence.
    std::string_view ellipsis = "...";
    std::string_view beforeEllipsis = "";
    std::string_view afterEllipsis = "";
};
Punctuation punctuationOf(int languageId);

inline std::string fullStop() {
    return std::string(punctuationOf(Language::GlobalLanguageVariable).fullStop);
}
// A sentence with its stop, unless it already ends in one: a language's abbreviation ("mil.") ends it already.
inline std::string endedByStop(std::string sentence) {
    const std::string stop = fullStop();
    if (!sentence.ends_with(stop)) sentence += stop;
    return sentence;
}
// A stop that another sentence follows.
inline std::string stopBeforeSentence() {
    const Punctuation marks = punctuationOf(Language::GlobalLanguageVariable);
    return std::string(marks.fullStop).append(marks.betweenSentences);
}
inline std::string_view listComma() {
    return punctuationOf(Language::GlobalLanguageVariable).listComma;
}

// The mark alone, where it holds the place of a name: "...", "…", in Chinese "……".
inline std::string ellipsis() {
    return std::string(punctuationOf(Language::GlobalLanguageVariable).ellipsis);
}
// The mark where a sentence trails off, after its last word: "then changes...", "puis change…", "dann\u00A0…".
inline std::string trailingEllipsis() {
    const Punctuation marks = punctuationOf(Language::GlobalLanguageVariable);
    return std::string(marks.beforeEllipsis).append(marks.ellipsis);
}
// The same where another sentence follows: "Please check...Every", "Veuillez vérifier… Chaque", "请注意……每座".
inline std::string ellipsisBeforeSentence() {
    return trailingEllipsis().append(punctuationOf(Language::GlobalLanguageVariable).afterEllipsis);
}

// A text in the brackets of the player's language: "(Tokens unlock…)", "（代币…）".
inline std::string bracketed(std::string_view inside) {
    const Punctuation marks = punctuationOf(Language::GlobalLanguageVariable);
    return std::string(marks.openBracket).append(inside).append(marks.closeBracket);
}

// Chinese sets no blank between its words, where other languages do. So in Chinese the blank that the code sets where
// it joins two texts goes between two Chinese characters or marks, and stays beside a figure or a Latin name. A text's
// own blanks, such as those of a name that a player wrote, are not the code's to take.
std::string_view blankBetween(std::string_view before, std::string_view after);
// The same rule for the blanks at `blanks` of a text, which the code or a pattern set there: the others stay.
std::string withoutBlanksAt(std::string text, std::span<const std::size_t> blanks);
// The same rule for the blanks within one text of the language's own table, applied once when the table is read.
std::string withoutBlanksBetweenChinese(std::string_view text);
// A pattern's blank before its place for a name, where the place holds the ellipsis instead and ends the text: after
// a word it is the language's own, "au membre…", "an das Mitglied\u00A0…"; other blanks stay. (In Chinese the rule of
// a pattern's blanks sets none beside the ellipsis, "成员……支付".)
std::string withEllipsisSet(std::string_view text);

}  // namespace taldris
