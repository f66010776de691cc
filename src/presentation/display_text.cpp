#include "presentation/display_text.h"

#include <array>
#include <utility>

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

std::string withoutEscapes(std::string_view text) {
    std::string resolved = replaceAll(std::string(text), "\\n", "\n");
    std::erase(resolved, '\\');
    return resolved;
}

}  // namespace

std::string displayText(std::string_view text, int languageId) {
    if (!isRightToLeft(languageId)) return std::string(text);
    return inReadingDirection(inOwnLetters(std::string(text), languageId));
}

std::string fromStringFile(std::string_view text, int languageId) {
    std::string resolved = withoutEscapes(text);
    return writesChinese(languageId) ? withoutBlanksBetweenChinese(resolved) : resolved;
}

}  // namespace taldris
