#include "presentation/display_text.h"

#include <gmock/gmock.h>

#include "presentation/language_id.h"

namespace taldris {
namespace {

// Where a drawn text may not end a line, shown as "|" in place of each word joiner.
std::string joins(std::string_view logical, const WordTable& table, std::span<const std::string> listed = {}) {
    const std::string drawn = displayText(logical, LanguageId::ChineseS, listed, &table);
    const std::string_view joiner = "\u2060";
    std::string shown;
    for (std::size_t at = 0; at < drawn.size();) {
        const bool isJoiner = std::string_view(drawn).substr(at).starts_with(joiner);
        shown += isJoiner ? '|' : drawn[at];
        at += isJoiner ? joiner.size() : 1;
    }
    return shown;
}

// A Chinese text holds the words of its table whole: from its start, the longest word of the table at each place,
// so that two words that share a character do not run into one long piece that no line may part.
TEST(WordTable, AChineseTextHoldsEachLongestWordFromItsStart) {
    const WordTable table("联合\n联合国\n国家\n约束\r\n请求\n");
    struct Case {
        const char* what;
        std::string logical, drawn;
    };
    const Case cases[] = {
        {"the longer of two words", "联合国的请求", "联|合|国的请|求"},
        {"no word across the end of the one before", "联合国家", "联|合|国家"},
        {"a word after a Latin name and a figure", "Temur（33）发来了一项约束性的请求",
         "Temur（33）发来了一项约|束性的请|求"},
        {"a character that starts no word", "的了", "的了"},
        {"a text of another script", "Concord Alliance", "Concord Alliance"},
    };
    for (const auto& [what, logical, drawn] : cases) EXPECT_EQ(joins(logical, table), drawn) << what;
}

// A listed term still holds across the words of the table, as "合国的" here, which no word of it holds.
TEST(WordTable, AListedTermHoldsBesideIt) {
    const std::string listed[] = {"国的"};
    EXPECT_EQ(joins("联合国的请求", WordTable("联合国\n"), listed), "联|合|国|的请求");
    EXPECT_EQ(joins("联合国的请求", WordTable(""), listed), "联合国|的请求");
}

// The drawing joins the last two characters of a Chinese sentence before the tables are read; the word that they end
// is held whole all the same, and a joiner of the text stays where it stood.
TEST(WordTable, AWordHoldsAcrossAJoinerThatTheTextHoldsAlready) {
    const std::string listed[] = {"\u4F19\u4F34\u5173\u7CFB"};             // 伙伴关系
    const WordTable table("\u4E0B\u4E00\u7B14\n\u5173\u7CFB\n");           // 下一笔, 关系
    EXPECT_EQ(joins("\u7533\u8BF7\u4E0B\u4E00\u2060\u7B14\u3002", table),  // 申请下一|笔。
              "\u7533\u8BF7\u4E0B|\u4E00|\u7B14\u3002");
    EXPECT_EQ(joins("\u5EFA\u7ACB\u4F19\u4F34\u5173\u2060\u7CFB\u3002", table, listed),  // 建立伙伴关|系。
              "\u5EFA\u7ACB\u4F19|\u4F34|\u5173|\u7CFB\u3002");
    EXPECT_EQ(joins("Norland\u2060 \u00A0\u4E0B\u4E00\u7B14\u2060", table), "Norland| \u00A0\u4E0B|\u4E00|\u7B14|");
}

}  // namespace
}  // namespace taldris
