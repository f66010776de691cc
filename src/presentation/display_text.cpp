#include "presentation/display_text.h"

#include <array>
#include <utility>
#include <vector>

#include "core/replace_all.h"
#include "presentation/full_stops.h"
#include "presentation/language_id.h"
#include "presentation/text_direction.h"

namespace taldris {
namespace {

struct LetterRule {
    int languageId;
    std::string_view from, to;
};

// Persian and Urdu write one yeh, dotted within a word and bare at its end, which is Farsi yeh; a text typed on an
// Arabic keyboard holds Arabic yeh or alef maksura in its place. Arabic writes both of those, which tell the name Ali
// from the word "on", so its text keeps them.
constexpr auto letterRules = std::to_array<LetterRule>({
    {LanguageId::Persian, "\u064A", "\u06CC"},
    {LanguageId::Persian, "\u0649", "\u06CC"},
    {LanguageId::Urdu, "\u064A", "\u06CC"},
    {LanguageId::Urdu, "\u0649", "\u06CC"},
});

std::string inOwnLetters(std::string text, int languageId) {
    for (const auto& [language, from, to] : letterRules) {
        if (language == languageId) text = replaceAll(std::move(text), from, to);
    }
    return text;
}

// Invisible, and no line ends before or after it.
constexpr std::string_view wordJoiner = "\u2060";

bool startsLetter(char byte) {
    constexpr unsigned char continuationMask = 0xC0;
    constexpr unsigned char continuation = 0x80;
    return (static_cast<unsigned char>(byte) & continuationMask) != continuation;
}

// A joiner between the letters of every listed word that the text holds. Words may overlap, as "联盟" in "联盟银行".
std::string withWordsUnbroken(std::string_view text, std::span<const std::string> words) {
    if (words.empty()) return std::string(text);
    std::vector<bool> joinedBefore(text.size());
    for (const std::string& word : words) {
        for (std::size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
            for (std::size_t inside = 1; inside < word.size(); ++inside) {
                if (startsLetter(word[inside])) joinedBefore[at + inside] = true;
            }
        }
    }
    std::string held;
    held.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (joinedBefore[at]) held += wordJoiner;
        held += text[at];
    }
    return held;
}

std::string withoutEscapes(std::string_view text) {
    std::string resolved = replaceAll(std::string(text), "\\n", "\n");
    std::erase(resolved, '\\');
    return resolved;
}

}  // namespace

std::string displayText(std::string_view text, int languageId, std::span<const std::string> unbrokenWords) {
    std::string held = withWordsUnbroken(text, unbrokenWords);
    if (!isRightToLeft(languageId)) return held;
    return inReadingDirection(inOwnLetters(std::move(held), languageId));
}

std::string fromStringFile(std::string_view text, int languageId) {
    std::string resolved = withoutEscapes(text);
    return writesChinese(languageId) ? withoutBlanksBetweenChinese(resolved) : resolved;
}

}  // namespace taldris
