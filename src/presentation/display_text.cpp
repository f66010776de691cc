#include "presentation/display_text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <functional>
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
// The lead bytes of the characters from U+3000 to U+9FFF, the Chinese characters and their punctuation.
bool startsHanCharacter(char byte) {
    constexpr unsigned char first = 0xE3, last = 0xE9;
    const auto lead = static_cast<unsigned char>(byte);
    return lead >= first && lead <= last;
}

// The ordinary words that follow each other from the text's start, each the longest of the table there, hold their
// characters together as a listed word does; a character that starts none stands alone.
void joinOrdinaryWords(std::string_view text, const WordTable& ordinaryWords, std::vector<bool>& joinedBefore) {
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = startsHanCharacter(text[at]) ? ordinaryWords.longestAtStart(text.substr(at)) : 0;
        if (length == 0) {
            ++at;
            continue;
        }
        for (std::size_t inside = at + 1; inside < at + length; ++inside) {
            if (startsLetter(text[inside])) joinedBefore[inside] = true;
        }
        at += length;
    }
}

std::string withWordsUnbroken(std::string_view text, std::span<const std::string> words,
                              const WordTable* ordinaryWords);

// A rule of the drawing may have joined characters already, as the last two of a Chinese sentence ("一\u2060笔。"),
// which would hide the word that they end ("下一笔") from the tables: the words are found in the text without those
// joiners, which then stand where they stood.
std::string withWordsUnbrokenAcrossJoiners(std::string_view text, std::span<const std::string> words,
                                           const WordTable* ordinaryWords) {
    if (text.find(wordJoiner) == std::string_view::npos) return withWordsUnbroken(text, words, ordinaryWords);
    std::string bare;
    std::vector<std::size_t> joinersAt;  // in the bare text, the place before which each joiner stood
    for (std::size_t at = 0; at < text.size();) {
        if (text.substr(at, wordJoiner.size()) == wordJoiner) {
            joinersAt.push_back(bare.size());
            at += wordJoiner.size();
        } else {
            bare += text[at++];
        }
    }
    const std::string held = withWordsUnbroken(bare, words, ordinaryWords);
    // The held text is the bare one with joiners added and blanks made no-break ones; each bare byte is found again
    // by counting, and a joiner of the text goes before it unless the tables set one there already.
    std::string result;
    result.reserve(held.size() + joinersAt.size() * wordJoiner.size());
    std::size_t bareAt = 0;
    auto nextJoiner = joinersAt.begin();
    for (std::size_t at = 0; at < held.size();) {
        const bool tablesJoiner = held.substr(at, wordJoiner.size()) == wordJoiner;
        if (!tablesJoiner) {
            while (nextJoiner != joinersAt.end() && *nextJoiner == bareAt) {
                result += wordJoiner;
                ++nextJoiner;
            }
        }
        if (tablesJoiner) {
            result += wordJoiner;
            while (nextJoiner != joinersAt.end() && *nextJoiner == bareAt) ++nextJoiner;
            at += wordJoiner.size();
            continue;
        }
        const bool heldBlank = held.substr(at, noBreakSpace.size()) == noBreakSpace && bare[bareAt] == ' ';
        const std::size_t length = heldBlank ? noBreakSpace.size() : 1;
        result.append(held, at, length);
        at += length;
        ++bareAt;
    }
    for (; nextJoiner != joinersAt.end(); ++nextJoiner) result += wordJoiner;
    return result;
}

std::string withWordsUnbroken(std::string_view text, std::span<const std::string> words,
                              const WordTable* ordinaryWords) {
    const bool hasOrdinaryWords = ordinaryWords && !ordinaryWords->empty();
    if (words.empty() && !hasOrdinaryWords) return std::string(text);
    std::vector<bool> joinedBefore(text.size());
    std::vector<bool> heldBlank(text.size());
    if (hasOrdinaryWords) joinOrdinaryWords(text, *ordinaryWords, joinedBefore);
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

WordTable::WordTable(std::string lines) : lines_(std::move(lines)) {
    std::erase(lines_, '\r');
    if (!lines_.empty() && lines_.back() != '\n') lines_ += '\n';
    for (std::size_t start = 0; start < lines_.size(); start = lines_.find('\n', start) + 1) {
        if (lines_[start] != '\n') starts_.push_back(static_cast<std::uint32_t>(start));
    }
    std::ranges::sort(starts_, std::less<>(), [this](std::uint32_t start) { return word(start); });
    for (const std::uint32_t start : starts_) {
        longest_ = std::max(longest_, word(start).size());
        shortest_ = std::min(shortest_, word(start).size());
    }
}

std::string_view WordTable::word(std::uint32_t start) const {
    return std::string_view(lines_).substr(start, lines_.find('\n', start) - start);
}

std::size_t WordTable::longestAtStart(std::string_view text) const {
    for (std::size_t length = std::min(longest_, text.size()); length >= shortest_ && length > 0; --length) {
        // Only where a character ends.
        if (length < text.size() && !startsLetter(text[length])) continue;
        const std::string_view candidate = text.substr(0, length);
        const auto found = std::ranges::lower_bound(starts_, candidate, std::less<>(),
                                                    [this](std::uint32_t start) { return word(start); });
        if (found != starts_.end() && word(*found) == candidate) return length;
    }
    return 0;
}

std::string displayText(std::string_view text, int languageId, std::span<const std::string> unbrokenWords,
                        const WordTable* ordinaryWords) {
    std::string held = withWordsUnbrokenAcrossJoiners(text, unbrokenWords, ordinaryWords);
    if (!isRightToLeft(languageId)) return held;
    return inReadingDirection(withLightVerbsHeld(inOwnLetters(std::move(held), languageId), languageId));
}

std::string fromStringFile(std::string_view text, int languageId) {
    std::string resolved = withoutEscapes(text);
    return writesChinese(languageId) ? withoutBlanksBetweenChinese(resolved) : resolved;
}

}  // namespace taldris
