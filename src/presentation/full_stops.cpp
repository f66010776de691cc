#include "presentation/full_stops.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "core/replace_all.h"

namespace taldris {
namespace {

constexpr Punctuation chinese{.fullStop = "。",
                              .listComma = "、",
                              .betweenSentences = "",
                              .openBracket = "（",
                              .closeBracket = "）",
                              .ellipsis = "……",
                              .afterEllipsis = ""};
// Most languages set the ellipsis close after the word that it follows, "au membre…", and a blank after it before
// another sentence. German, Dutch, Czech, Indonesian and Malay set a blank before it too, "an das Mitglied …", one that
// does not break, so that the mark never starts a line.
constexpr Punctuation closeEllipsis{.ellipsis = "…", .afterEllipsis = " "};
constexpr Punctuation spacedEllipsis{.ellipsis = "…", .beforeEllipsis = "\u00A0", .afterEllipsis = " "};
constexpr Punctuation arabicScript{.fullStop = ".", .listComma = "، ", .ellipsis = "…", .afterEllipsis = " "};
constexpr Punctuation devanagariAndBengali{.fullStop = "।", .ellipsis = "…", .afterEllipsis = " "};

// The marks of every language but English, whose are the code's own. Thai ends a sentence with no mark at all.
constexpr auto ownPunctuation = std::to_array<std::pair<int, Punctuation>>({
    {LanguageId::ChineseS, chinese},
    {LanguageId::ChineseT, chinese},
    {LanguageId::Arabic, arabicScript},
    {LanguageId::Persian, arabicScript},
    {LanguageId::Urdu, {.fullStop = "۔", .listComma = "، ", .ellipsis = "…", .afterEllipsis = " "}},
    {LanguageId::Hindi, devanagariAndBengali},
    {LanguageId::Bangla, devanagariAndBengali},
    {LanguageId::Thai, {.fullStop = "", .ellipsis = "…", .afterEllipsis = " "}},
    {LanguageId::German, spacedEllipsis},
    {LanguageId::Dutch, spacedEllipsis},
    {LanguageId::Czech, spacedEllipsis},
    {LanguageId::Indonesian, spacedEllipsis},
    {LanguageId::Malay, spacedEllipsis},
    {LanguageId::Azerbaijani, closeEllipsis},
    {LanguageId::Bosnian, closeEllipsis},
    {LanguageId::Bulgarian, closeEllipsis},
    {LanguageId::French, closeEllipsis},
    {LanguageId::Greek, closeEllipsis},
    {LanguageId::Hebrew, closeEllipsis},
    {LanguageId::Hungarian, closeEllipsis},
    {LanguageId::Italian, closeEllipsis},
    {LanguageId::Polish, closeEllipsis},
    {LanguageId::Portuguese, closeEllipsis},
    {LanguageId::Russian, closeEllipsis},
    {LanguageId::Serbian, closeEllipsis},
    {LanguageId::Spanish, closeEllipsis},
    {LanguageId::Turkish, closeEllipsis},
    {LanguageId::Vietnamese, closeEllipsis},
});

bool isChinese(char32_t character) {
    constexpr std::pair<char32_t, char32_t> ranges[]{
        {0x3000, 0x303F},  // marks: 。、「」
        {0x3400, 0x9FFF},  // characters
        {0xFF01, 0xFF0F},  // full-width marks: ！（），
        {0xFF1A, 0xFF20},  // ：；？
    };
    return std::ranges::any_of(
        ranges, [&](const auto& range) { return character >= range.first && character <= range.second; });
}

// A full-width mark holds its own room, so Chinese sets no blank beside it, whatever stands on its other side.
bool isFullWidthMark(char32_t character) {
    constexpr std::pair<char32_t, char32_t> ranges[]{
        {0x3000, 0x303F},                                      // 。、「」
        {0xFF01, 0xFF0F},                                      // ！（），
        {0xFF1A, 0xFF20},                                      // ：；？
        {0xFF3B, 0xFF40}, {0xFF5B, 0xFF65}, {0x2026, 0x2026},  // …, which Chinese sets in pairs as its ellipsis
    };
    return std::ranges::any_of(
        ranges, [&](const auto& range) { return character >= range.first && character <= range.second; });
}

constexpr std::size_t longestCharacter = 4;  // bytes

bool continuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The characters of UTF-8 text, each with the place where it starts.
std::vector<std::pair<char32_t, std::size_t>> decode(std::string_view text) {
    std::vector<std::pair<char32_t, std::size_t>> characters;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t character = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t next = 1; next < length && at + next < text.size(); ++next) {
            character = (character << 6) | (static_cast<unsigned char>(text[at + next]) & 0x3F);
        }
        characters.emplace_back(character, at);
        at += length;
    }
    return characters;
}

// The first and the last character of UTF-8 text; 0 for none.
char32_t firstCharacter(std::string_view text) {
    const auto characters = decode(text.substr(0, longestCharacter));
    return characters.empty() ? 0 : characters.front().first;
}
char32_t lastCharacter(std::string_view text) {
    std::size_t lead = text.size();
    while (lead > 0 && text.size() - lead < longestCharacter) {
        if (!continuesCharacter(text[--lead])) break;
    }
    return firstCharacter(text.substr(lead));
}

// The text without the blanks that `dropped` picks by the characters on either side, if there are any.
template <typename Predicate>
std::string withoutBlanksWhere(std::string_view text, Predicate dropped) {
    const auto characters = decode(text);
    std::string kept;
    kept.reserve(text.size());
    for (std::size_t index = 0; index < characters.size(); ++index) {
        const std::size_t start = characters[index].second;
        const bool last = index + 1 == characters.size();
        const std::size_t end = last ? text.size() : characters[index + 1].second;
        const auto before = index > 0 ? std::optional(characters[index - 1].first) : std::nullopt;
        const auto after = last ? std::nullopt : std::optional(characters[index + 1].first);
        if (characters[index].first != U' ' || !dropped(before, after)) kept.append(text.substr(start, end - start));
    }
    return kept;
}

}  // namespace

std::string_view blankBetween(std::string_view before, std::string_view after) {
    const char32_t last = lastCharacter(before), first = firstCharacter(after);
    const bool unspaced = (isChinese(last) && isChinese(first)) || isFullWidthMark(last) || isFullWidthMark(first);
    return unspaced && writesChinese(Language::GlobalLanguageVariable) ? "" : " ";
}

std::string withoutBlanksAt(std::string text, std::span<const std::size_t> blanks) {
    if (blanks.empty() || !writesChinese(Language::GlobalLanguageVariable)) return text;
    std::vector<std::size_t> dropped;
    for (const std::size_t at : blanks) {
        if (at < text.size() && text[at] == ' ' &&
            blankBetween(std::string_view(text).substr(0, at), std::string_view(text).substr(at + 1)).empty())
            dropped.push_back(at);
    }
    std::ranges::sort(dropped);
    dropped.erase(std::unique(dropped.begin(), dropped.end()), dropped.end());
    for (auto at = dropped.rbegin(); at != dropped.rend(); ++at) text.erase(*at, 1);
    return text;
}

std::string withoutBlanksBetweenChinese(std::string_view text) {
    return withoutBlanksWhere(text, [](std::optional<char32_t> before, std::optional<char32_t> after) {
        return before && after && isChinese(*before) && isChinese(*after);
    });
}

std::string withEllipsisSet(std::string_view text) {
    const Punctuation marks = punctuationOf(Language::GlobalLanguageVariable);
    const std::string blankAndMark = std::string(" ").append(marks.ellipsis);
    if (!text.ends_with(blankAndMark) || text.size() == blankAndMark.size()) return std::string(text);
    // After a colon or a dash the blank stays, "a következő tagnak: …"; after a word it is the language's own.
    const std::string_view before = text.substr(0, text.size() - blankAndMark.size());
    constexpr std::u32string_view keepTheirBlank = U":;,-\u2013\u2014";
    if (keepTheirBlank.find(lastCharacter(before)) != std::u32string_view::npos) return std::string(text);
    return std::string(before).append(marks.beforeEllipsis).append(marks.ellipsis);
}

Punctuation punctuationOf(int languageId) {
    const auto found = std::ranges::find(ownPunctuation, languageId, &std::pair<int, Punctuation>::first);
    return found == ownPunctuation.end() ? Punctuation{} : found->second;
}

std::string withReadableStops(std::string sentences) {
    if (!isRightToLeft(Language::GlobalLanguageVariable)) return sentences;
    for (const std::string_view stop :
         {std::string_view("."), punctuationOf(Language::GlobalLanguageVariable).fullStop}) {
        sentences = replaceAll(std::move(sentences), std::string(stop) + " ", std::string(stop) + lineBreak);
    }
    return sentences;
}

}  // namespace taldris
