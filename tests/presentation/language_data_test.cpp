#include "presentation/language_data.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <mutex>
#include <thread>

#include "presentation/language_id.h"
#include "support/scripted_services.h"

namespace taldris {
namespace {

// A language file whose n-th element holds the number n, after whatever `opening` holds.
std::string numberedFile(std::size_t count, std::string_view opening = "", std::string_view root = "resources") {
    std::string children(opening);
    for (std::size_t position = 1; position <= count; ++position) children += fmt::format("\n  <s>{}</s>", position);
    return fmt::format("<?xml version=\"1.0\"?>\n<{0}>{1}\n</{0}>", root, children);
}

TEST(LanguageFile, IsReadByPositionAndNoFurtherThanTheLastKey) {
    const LanguageData table = parseXmlFile(numberedFile(keyCount + 1));
    EXPECT_EQ(table.texts.size(), keyCount);
    EXPECT_EQ(table[Key::BACK], "1");
    EXPECT_EQ(table[Key::GAMEDETX196], "124");
    EXPECT_EQ(table[Key::MULTIPL105], "1118");
    EXPECT_EQ(table[Key::MULTIPL106], "1119");
    EXPECT_EQ(table[Key::COUNTYIDONLINE180], "3296");
}

TEST(LanguageFile, EveryKindOfChildTakesAPositionAndGivesItsInnerText) {
    const std::pair<std::string, std::string> children[] = {
        {"<!--note-->", "note"},    {"<?target data?>", "data"},
        {"<![CDATA[a<b]]>", "a<b"}, {"<s/>", ""},
        {"<s> </s>", " "},          {"<s> a &amp; <b>b&#33;</b><!--no-->\\n</s>", " a & b!\\n"},
    };
    for (const auto& [child, innerText] : children) {
        const LanguageData table = parseXmlFile(numberedFile(3296, child));
        EXPECT_EQ(table[Key::BACK], innerText) << child;
        EXPECT_EQ(table[Key::COUNTYIDONLINE180], "3295") << child;
    }
}

TEST(LanguageFile, NoDepthOfNestingExhaustsTheStack) {
    std::string nested = "deep";
    std::string opening;
    for (int level = 0; level < 100'000; ++level) {
        opening += "<b>";
        nested += "</b>";
    }
    EXPECT_EQ(parseXmlFile(numberedFile(3296, opening + nested))[Key::BACK], "deep");
}

TEST(LanguageFile, MayLackOnlyItsLastText) {
    EXPECT_EQ(parseXmlFile(numberedFile(3295)).texts.size(), 3295U);
    EXPECT_TRUE(parseXmlFile(numberedFile(3296, "", "texts")).texts.empty());
    for (const auto& damaged : {numberedFile(3294), numberedFile(0), numberedFile(3296, "<s>"), std::string()}) {
        EXPECT_THROW(parseXmlFile(damaged), LanguageFileError);
    }
}

struct LanguageTablesTest : testing::Test {
    test::BuiltAssets assets;
    test::RecordedLog log;
    LanguageTables tables{assets, log};
};

TEST_F(LanguageTablesTest, EnglishStandsInForWhatAFileDoesNotGive) {
    assets.replaced["languages/ar.xml"] = "<resources>";
    assets.replaced["languages/he.xml"] = std::nullopt;
    assets.replaced["languages/es.xml"] = numberedFile(3295);

    for (const int id : {-1, 0, 2, 3, 9, 40}) EXPECT_EQ(tables[id][Key::COUNTYIDONLINE62], "Germany") << id;
    EXPECT_EQ(log.lines.size(), 2U);
    EXPECT_EQ(tables[LanguageId::Spanish][Key::BACK], "1");
    EXPECT_EQ(tables[LanguageId::Spanish][Key::COUNTYIDONLINE180], "Zimbabwe");
    // A key that the game added after the files were made.
    EXPECT_EQ(tables[LanguageId::Spanish][Key::land_unit], "km");
    EXPECT_EQ(tables[LanguageId::German][Key::COUNTYIDONLINE62], "Deutschland");
}

// A text is handed out by reference, so no later change of language may free or move the table that holds it.
TEST_F(LanguageTablesTest, KeepsEveryTableOnceReadWhereItWas) {
    const std::string& french = tables[LanguageId::French][Key::COUNTYIDONLINE62];
    const std::string& english = tables[LanguageId::English][Key::COUNTYIDONLINE62];
    const char* const frenchLetters = french.data();

    assets.replaced["languages/fr.xml"] = numberedFile(3295);
    for (const int id : {LanguageId::Arabic, LanguageId::Persian, LanguageId::German, LanguageId::Spanish}) {
        EXPECT_NE(tables[id][Key::COUNTYIDONLINE62], "Allemagne") << id;
    }
    EXPECT_EQ(&tables[LanguageId::French][Key::COUNTYIDONLINE62], &french) << "not read again";
    EXPECT_EQ(french.data(), frenchLetters);
    EXPECT_EQ(french, "Allemagne");
    EXPECT_EQ(english, "Germany");
}

// The drawing leaves a text as it is, so the blanks between the words of a Chinese file go when it is read.
TEST_F(LanguageTablesTest, AChineseTableLosesTheBlanksBetweenItsWordsWhenRead) {
    const std::string file = numberedFile(3296, "<s>\u8D44\u6E90 \u5E02\u573A Norland \u8D44\u91D1 5</s>");
    for (const std::string_view code : {"zh-Hans", "zh-Hant", "de"}) {
        assets.replaced[fmt::format("languages/{}.xml", code)] = file;
    }
    EXPECT_EQ(tables[LanguageId::ChineseS][Key::BACK], "\u8D44\u6E90\u5E02\u573A Norland \u8D44\u91D1 5");
    EXPECT_EQ(tables[LanguageId::ChineseT][Key::BACK], "\u8D44\u6E90\u5E02\u573A Norland \u8D44\u91D1 5");
    EXPECT_EQ(tables[LanguageId::German][Key::BACK], "\u8D44\u6E90 \u5E02\u573A Norland \u8D44\u91D1 5");
}

// The table of a Chinese language's words, which the build makes from its texts, keeps a particle with the word
// before it, since no line may start with it, an adjective of one character with its noun, and "下" with the "一" and
// measure word after it, where that parts no other word.
TEST_F(LanguageTablesTest, AChineseTextKeepsItsParticlesAndAdjectivesWithTheirWords) {
    struct Case {
        int languageId;
        Key key;
        std::string_view held;
    };
    const Case cases[] = {
        {LanguageId::ChineseS, Key::multiplayer163, "\u51FA\u4E86"},           // 发出了
        {LanguageId::ChineseT, Key::multiplayer163, "\u51FA\u4E86"},           // 發出了
        {LanguageId::ChineseS, Key::DIPLOMACYMESSAGE5, "\u5C0F\u793C\u7269"},  // 小礼物
        {LanguageId::ChineseT, Key::DIPLOMACYMESSAGE5, "\u5C0F\u79AE\u7269"},  // 小禮物
        {LanguageId::ChineseS, Key::DIPLOMACYMESSAGE5, "\u6536\u5230\u7684"},  // 收到的
        {LanguageId::ChineseS, Key::multiplayer439, "\u4E0B\u4E00\u7B14"},     // 下一笔
        {LanguageId::ChineseT, Key::multiplayer439, "\u4E0B\u4E00\u7B46"},     // 下一筆
        {LanguageId::ChineseS, Key::multiplayer177, "\u4E0B\u4E00\u6279"},     // 下一批
        {LanguageId::ChineseS, Key::MULTIPL11, "\u56DE\u5408"},                // 回合 of 下一回合, whole
        {LanguageId::ChineseS, Key::leadertitle25, "\u5973\u5927\u516C"},      // 女大公
        {LanguageId::ChineseT, Key::leadertitle13, "\u5973\u8607\u4E39"},      // 女蘇丹
        // A term of the glossary, which the language lists itself.
        {LanguageId::ChineseS, Key::multiplayer138, "\u4F19\u4F34\u5173\u7CFB"},  // 伙伴关系
        {LanguageId::ChineseT, Key::multiplayer138, "\u5925\u4F34\u95DC\u4FC2"},  // 夥伴關係
        {LanguageId::ChineseS, Key::leadertitle16, "\u6C99\u963F"},               // 沙阿
    };
    for (const auto& [languageId, key, held] : cases) {
        const LanguageData& table = tables[languageId];
        std::string joined;
        for (std::size_t at = 0; at < held.size(); at += 3)
            joined += (at > 0 ? "\u2060" : "") + std::string(held.substr(at, 3));
        EXPECT_THAT(displayText(table[key], languageId, table.unbrokenWords, &table.ordinaryWords),
                    testing::HasSubstr(joined))
            << languageId << " " << table[key];
    }
}

// An Arabic idiom of two words that reads as one, "بشق الأنفس" (barely), which its list holds on one line.
TEST_F(LanguageTablesTest, AnArabicIdiomStaysOnOneLine) {
    const LanguageData& table = tables[LanguageId::Arabic];
    EXPECT_THAT(displayText(table[Key::GAMEDETX434], LanguageId::Arabic, table.unbrokenWords, &table.ordinaryWords),
                testing::HasSubstr("\u0628\u0634\u0642\u00A0\u0627\u0644\u0623\u0646\u0641\u0633"));
}

// The built assets, noting which thread read each file.
struct WatchedAssets : test::BuiltAssets {
    std::optional<std::string> read(const std::string& path) const override {
        const std::scoped_lock lock(guard);
        readers.emplace(path, std::this_thread::get_id());
        return BuiltAssets::read(path);
    }
    mutable std::mutex guard;
    mutable std::multimap<std::string, std::thread::id> readers;
};

// A table read ahead is read once, away from the game's thread, and is the one asked for later. A file that cannot be
// read is told of once, when it is asked for.
TEST(PreparedLanguageTables, AreReadOnceOnAnotherThreadAndToldOfWhenAskedFor) {
    WatchedAssets assets;
    test::RecordedLog log;
    LanguageTables tables{assets, log};
    assets.replaced["languages/es.xml"] = numberedFile(3295);
    assets.replaced["languages/he.xml"] = std::nullopt;
    for (const int id : std::initializer_list<int>{LanguageId::Spanish, LanguageId::Hebrew, LanguageId::Spanish, 40}) {
        tables.prepare(id);
    }
    EXPECT_EQ(tables[LanguageId::Spanish][Key::BACK], "1");
    EXPECT_EQ(tables[LanguageId::Spanish][Key::land_unit], "km");
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(tables[LanguageId::Hebrew][Key::COUNTYIDONLINE62], "Germany");
    tables.prepare(LanguageId::Hebrew);
    EXPECT_EQ(tables[LanguageId::Hebrew][Key::COUNTYIDONLINE62], "Germany");
    EXPECT_EQ(log.lines.size(), 1U);

    const std::scoped_lock lock(assets.guard);
    ASSERT_EQ(assets.readers.count("languages/es.xml"), 1U);
    EXPECT_NE(assets.readers.find("languages/es.xml")->second, std::this_thread::get_id());
    EXPECT_EQ(assets.readers.find("languages/en.xml")->second, std::this_thread::get_id()) << "not prepared";
}

TEST_F(LanguageTablesTest, WithoutEnglishATextIsItsKey) {
    assets.replaced["languages/en.xml"] = std::nullopt;
    EXPECT_EQ(tables[LanguageId::English][Key::GAMDEETX690], "GAMDEETX690");
}

TEST_F(LanguageTablesTest, EveryOfferedLanguageShipsAndIsFoundByItsOwnNameInAllOthers) {
    for (const auto& sought : offeredLanguages) {
        const Key name = numberedKey(Key::TEXT_LANG_1, sought.id - 1);
        for (const auto& current : offeredLanguages) {
            // Only the mark keeps a right-to-left name in front on a left-to-right line.
            const bool needsMark = isRightToLeft(sought.id) && !isRightToLeft(current.id);
            EXPECT_THAT(tables[current.id][name],
                        testing::StartsWith((needsMark ? "\u200E" : "") + tables[sought.id][name]))
                << current.name;
        }
    }
    EXPECT_EQ(tables[LanguageId::English][Key::TEXT_LANG_11], "Deutsch (German)");
    EXPECT_THAT(log.lines, testing::IsEmpty());
}

}  // namespace
}  // namespace taldris
