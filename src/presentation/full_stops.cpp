#include "presentation/full_stops.h"

#include <algorithm>
#include <array>
#include <utility>

namespace taldris {
namespace {

constexpr Punctuation chinese{.fullStop = "。", .listComma = "、", .betweenSentences = ""};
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

}  // namespace

Punctuation punctuationOf(int languageId) {
    const auto found = std::ranges::find(ownPunctuation, languageId, &std::pair<int, Punctuation>::first);
    return found == ownPunctuation.end() ? Punctuation{} : found->second;
}

}  // namespace taldris
