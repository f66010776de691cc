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
                              .ellipsis = "……"};
constexpr Punctuation arabicScript{.fullStop = ".", .listComma = "، "};
constexpr Punctuation devanagariAndBengali{.fullStop = "।"};

// The languages that do not write the Latin stop and comma. Thai ends a sentence with no mark at all.
constexpr auto ownPunctuation = std::to_array<std::pair<int, Punctuation>>({
    {LanguageId::ChineseS, chinese},
    {LanguageId::ChineseT, chinese},
    {LanguageId::Arabic, arabicScript},
    {LanguageId::Persian, arabicScript},
    {LanguageId::Urdu, {.fullStop = "۔", .listComma = "، "}},
    {LanguageId::Hindi, devanagariAndBengali},
    {LanguageId::Bangla, devanagariAndBengali},
    {LanguageId::Thai, {.fullStop = ""}},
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

std::string withoutBlanksBetweenChinese(std::string_view text) {
    return withoutBlanksWhere(text, [](std::optional<char32_t> before, std::optional<char32_t> after) {
        return before && after && isChinese(*before) && isChinese(*after);
    });
}

std::string withoutBlanksBesideMarks(std::string_view text) {
    if (!writesChinese(Language::GlobalLanguageVariable)) return std::string(text);
    return withoutBlanksWhere(text, [](std::optional<char32_t> before, std::optional<char32_t> after) {
        return (before && isFullWidthMark(*before)) || (after && isFullWidthMark(*after));
    });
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
