#include "presentation/display_text.h"

#include <algorithm>
#include <array>
#include <cctype>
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
constexpr std::string_view noBreakSpace = "\u00A0";

bool startsLetter(char byte) {
    constexpr unsigned char continuationMask = 0xC0;
    constexpr unsigned char continuation = 0x80;
    return (static_cast<unsigned char>(byte) & continuationMask) != continuation;
}

// Every listed word that the text holds, kept whole. Words may overlap, as "联盟" in "联盟银行". A word written with
// blanks, as Vietnamese writes a word's syllables apart ("Liên minh"), may end a line only at them, so a no-break
// space takes their place; one written without, as a Chinese word, takes a joiner between its characters.
std::string withWordsUnbroken(std::string_view text, std::span<const std::string> words) {
    if (words.empty()) return std::string(text);
    std::vector<bool> joinedBefore(text.size());
    std::vector<bool> heldBlank(text.size());
    for (const std::string& word : words) {
        const bool isSpaced = word.find(' ') != std::string::npos;
        for (std::size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
            for (std::size_t inside = 1; inside < word.size(); ++inside) {
                if (isSpaced && word[inside] == ' ') heldBlank[at + inside] = true;
                if (!isSpaced && startsLetter(word[inside])) joinedBefore[at + inside] = true;
            }
        }
    }
    std::string held;
    held.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (joinedBefore[at]) held += wordJoiner;
        held += heldBlank[at] ? noBreakSpace : text.substr(at, 1);
    }
    return held;
}

// Persian and Urdu end a compound verb with a light verb ("پیروز شد", "شلیک کرد", "حملہ کیا"), which a line would
// otherwise start with, parted from the word that carries the verb's meaning. The common forms of the game's texts.
constexpr auto persianLightVerbs = std::to_array<std::string_view>({
    "شد",
    "شدند",
    "شده",
    "شود",
    "شوند",
    "شوید",
    "نشد",
    "می‌شود",
    "کرد",
    "کردند",
    "کرده",
    "کند",
    "کنند",
    "کنید",
    "می‌کند",
    "می‌کنند",
    "می‌کنید",
    "می‌کنیم",
    "نکرد",
    "است",
    "نیست",
    "داد",
    "دادند",
    "داده",
    "دهد",
    "دهید",
    "می‌دهد",
    "زد",
    "زدند",
    "گرفت",
    "گرفتند",
    "می‌گیرد",
    "دارد",
});
constexpr auto urduLightVerbs = std::to_array<std::string_view>({
    "ہے",  "ہیں", "تھا", "تھے",  "تھی", "ہو",   "ہوا",  "ہوئے", "ہوئی", "گیا", "گئے",
    "گئی", "کیا", "کیے", "کریں", "کرے", "کرتا", "کرتے", "کرتی", "دیا",  "دیے", "لیا",
});
struct LightVerbs {
    int languageId;
    std::span<const std::string_view> verbs;
};
constexpr auto lightVerbs = std::to_array<LightVerbs>({
    {LanguageId::Persian, persianLightVerbs},
    {LanguageId::Urdu, urduLightVerbs},
});

// Whether the text goes on with a letter or a mark of the Arabic script, whose UTF-8 starts with one of these bytes;
// its punctuation (، ؛ ؟ ۔) ends a word as a blank does.
bool goesOnWithArabicLetter(std::string_view rest) {
    constexpr unsigned char firstLead = 0xD8, lastLead = 0xDB;
    if (rest.empty()) return false;
    const auto lead = static_cast<unsigned char>(rest.front());
    if (lead < firstLead || lead > lastLead) return false;
    return !std::ranges::any_of(std::to_array<std::string_view>({"،", "؛", "؟", "۔"}),
                                [&](std::string_view mark) { return rest.starts_with(mark); });
}

// A no-break space between each light verb and the word before it.
std::string withLightVerbsHeld(std::string text, int languageId) {
    const auto rule = std::ranges::find(lightVerbs, languageId, &LightVerbs::languageId);
    if (rule == lightVerbs.end()) return text;
    for (const std::string_view verb : rule->verbs) {
        const std::string blankAndVerb = " " + std::string(verb);
        for (std::size_t at = text.find(blankAndVerb); at != std::string::npos; at = text.find(blankAndVerb, at + 1)) {
            const bool followsAWord = at > 0 && !std::isspace(static_cast<unsigned char>(text[at - 1]));
            if (!followsAWord || goesOnWithArabicLetter(std::string_view(text).substr(at + blankAndVerb.size())))
                continue;
            text.replace(at, 1, noBreakSpace);
        }
    }
    return text;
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
    return inReadingDirection(withLightVerbsHeld(inOwnLetters(std::move(held), languageId), languageId));
}

std::string fromStringFile(std::string_view text, int languageId) {
    std::string resolved = withoutEscapes(text);
    return writesChinese(languageId) ? withoutBlanksBetweenChinese(resolved) : resolved;
}

}  // namespace taldris
