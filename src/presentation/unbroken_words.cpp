/*
 * Puts word joiners into the listed words wherever they occur in a text. Each word is first built
 * in its joined form, which then replaces the plain one.
 */
#include "presentation/unbroken_words.h"

#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <vector>

namespace taldris {
namespace {

// A combining mark belongs to the letter before it: Thai's vowels above and below, and its tone marks.
bool isCombining(UChar32 codePoint) {
    const auto category = u_charType(codePoint);
    return category == U_NON_SPACING_MARK || category == U_COMBINING_SPACING_MARK || category == U_ENCLOSING_MARK;
}

// Goes by code points, not bytes: "abc" gets two joiners and grows from 3 bytes to 9.
std::string joined(std::string_view word) {
    const icu::UnicodeString letters = icu::UnicodeString::fromUTF8(icu::StringPiece(word.data(), word.size()));
    icu::UnicodeString kept;
    for (int32_t index = 0; index < letters.length(); index = letters.moveIndex32(index, 1)) {
        const UChar32 codePoint = letters.char32At(index);
        if (index > 0 && !isCombining(codePoint)) kept.append(static_cast<UChar32>(0x2060));
        kept.append(codePoint);
    }
    std::string text;
    return kept.toUTF8String(text);
}

std::vector<std::string_view> wordsOf(std::string_view list) {
    std::vector<std::string_view> found;
    for (std::size_t start = 0; start < list.size();) {
        const std::size_t end = std::min(list.find(' ', start), list.size());
        // Skips the gap between doubled blanks; an empty word would match everywhere and the
        // replacing would never end.
        if (end > start) found.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    return found;
}

}  // namespace

std::string withWordsKeptWhole(std::string_view text, std::string_view words) {
    std::string kept(text);
    for (const std::string_view word : wordsOf(words)) {
        const std::string whole = joined(word);
        // The search goes on behind the replacement. A word of one letter is replaced by itself,
        // and would otherwise be found again forever.
        for (std::size_t at = kept.find(word); at != std::string::npos; at = kept.find(word, at + whole.size()))
            kept.replace(at, word.size(), whole);
    }
    return kept;
}

}  // namespace taldris
