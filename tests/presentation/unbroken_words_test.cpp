#include "presentation/unbroken_words.h"

#include <gmock/gmock.h>

namespace taldris {
namespace {

constexpr std::string_view thaiWords = "คำร้อง ความช่วยเหลือ";

// A word joiner goes between the letters of each listed compound, and never before a vowel or tone mark.
TEST(UnbrokenWords, JoinTheLettersOfEachListedCompoundAndLeaveTheRestAlone) {
    const std::pair<std::string_view, std::string> cases[] = {
        {"ได้ยื่นคำร้อง", "ได้ยื่นค\u2060ำ\u2060ร้\u2060อ\u2060ง"},
        {"ส่งความช่วยเหลือ", "ส่งค\u2060ว\u2060า\u2060ม\u2060ช่\u2060ว\u2060ย\u2060เ\u2060ห\u2060ลื\u2060อ"},
        {"คำร้อง และคำร้อง", "ค\u2060ำ\u2060ร้\u2060อ\u2060ง และค\u2060ำ\u2060ร้\u2060อ\u2060ง"},
        {"ลงมติเห็นชอบ", "ลงมติเห็นชอบ"},
        {"", ""},
    };
    for (const auto& [given, kept] : cases) EXPECT_EQ(withWordsKeptWhole(given, thaiWords), kept) << given;
}

TEST(UnbrokenWords, ALanguageWithoutAListKeepsItsTextAsItIs) {
    EXPECT_EQ(withWordsKeptWhole("Concord Alliance", ""), "Concord Alliance");
    EXPECT_EQ(withWordsKeptWhole("Concord Alliance", "  "), "Concord Alliance");
}

}  // namespace
}  // namespace taldris
