#pragma once

#include <string>
#include <string_view>

// Keeping a language's compounds whole at a line's end, where the line breaker's dictionary would split them.
namespace taldris {

// U+2060 WORD JOINER: no line breaks beside it, and it draws nothing.
inline constexpr std::string_view wordJoiner = "\u2060";

// The text with a word joiner between the letters of every one of the words, which are parted by blanks (the
// language's text of `unbroken_words`). A joiner never comes before a combining mark, which stays on its letter.
// The texts themselves hold no joiners, so this is a step of drawing a text, never of writing one.
std::string withWordsKeptWhole(std::string_view text, std::string_view words);

}  // namespace taldris
