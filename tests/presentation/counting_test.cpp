/*
 * Checks that a figure shown beside a noun picks the noun's right plural form in English, German,
 * Polish, Russian and Arabic. The fixture puts its own nouns into the scene's assets, and a table
 * of cases then switches the global language, composes a text and compares it with the finished
 * string. The remaining tests need no scene: they call the two steps beneath directly, the choice
 * of a category from a language code and a number, and the filling of a pattern's places with
 * pieces.
 */
#include <gmock/gmock.h>

#include "presentation/language_id.h"
#include "presentation/plural_forms.h"
#include "presentation/wording.h"
#include "support/language_scene.h"
#include "support/language_texts.h"

namespace taldris {
namespace {

// Each language's forms are the test's own, so that a translator who rewords a noun breaks nothing here; the form
// that is chosen for each figure comes from the language's plural rules.
struct CountingTest : testing::Test, test::LanguageScene {
    // The nouns go into the assets here, before a test body asks for its first text, because a
    // language's table is kept once it has been read.
    CountingTest() {
        test::givePlurals(device.assets, "de", "million", "Millionen",
                          R"(<item quantity="one">%s Million</item><item quantity="other">%s Millionen</item>)");
        test::givePlurals(device.assets, "de", "extra_package1", "Token",
                          R"(<item quantity="one">%s Token</item><item quantity="other">%s Token</item>)");
        test::givePlurals(device.assets, "pl", "extra_package1", "Żetony",
                          R"(<item quantity="one">%s Żeton</item><item quantity="few">%s Żetony</item>)"
                          R"(<item quantity="many">%s Żetonów</item><item quantity="other">%s Żetonu</item>)");
        // Plain text without forms, which the last case of the table needs: there "$5" and "mln"
        // are simply joined.
        test::giveText(device.assets, "pl", "million", "mln");
        test::givePlurals(device.assets, "ru", "extra_package1", "Жетоны",
                          R"(<item quantity="one">%s жетон</item><item quantity="few">%s жетона</item>)"
                          R"(<item quantity="many">%s жетонов</item><item quantity="other">%s жетона</item>)");
        // The forms for one and two have no place for the figure, since the Arabic noun itself
        // says the number; 2 therefore reads as a single word without a digit.
        test::givePlurals(device.assets, "ar", "extra_package1", "الرموز",
                          R"(<item quantity="zero">%s رمز</item><item quantity="one">رمز واحد</item>)"
                          R"(<item quantity="two">رمزان</item><item quantity="few">%s رموز</item>)"
                          R"(<item quantity="many">%s رمزًا</item><item quantity="other">%s رمز</item>)");
        test::givePlurals(device.assets, "ar", "million", "مليون",
                          R"(<item quantity="few">%s ملايين</item><item quantity="many">%s مليونًا</item>)"
                          R"(<item quantity="other">%s مليون</item>)");
    }
    // The language is a global that outlives the fixture, so it is put back for whichever test
    // runs next.
    ~CountingTest() override { Language::GlobalLanguageVariable = LanguageId::English; }
};

// The forms that each language's grammar gives a noun after a figure.
TEST_F(CountingTest, AFigureTakesTheNounsPluralFormInEachLanguage) {
    struct Case {
        int languageId;
        // A function rather than a finished string, because the text depends on the global
        // language, which the loop sets only after this table is built.
        std::function<std::string()> composed;
        std::string expected;
    };
    // The figures sit on the edges of the rules. In Polish 22 takes "few" but 12 takes "many",
    // although both end in 2; in Russian 21 takes "one" but 11 "many". Arabic goes by the last two
    // digits: 3 to 10 are "few", 11 to 99 "many", and 100 or 300, ending in 00, "other". A figure
    // written with decimals leaves the singular, so German has "$1 Million" but "$1.00 Millionen".
    const Case cases[] = {
        {LanguageId::English, [] { return wholeMillions(1); }, "$1 million"},
        {LanguageId::English, [] { return counted(Key::extra_package1, 1); }, "1 Tokens"},
        {LanguageId::German, [] { return wholeMillions(1); }, "$1 Million"},
        {LanguageId::German, [] { return wholeMillions(2); }, "$2 Millionen"},
        {LanguageId::German, [] { return millions(1); }, "$1.00 Millionen"},
        {LanguageId::German, [] { return counted(Key::extra_package1, 1); }, "1 Token"},
        {LanguageId::Polish, [] { return counted(Key::extra_package1, 1); }, "1 Żeton"},
        {LanguageId::Polish, [] { return counted(Key::extra_package1, 2); }, "2 Żetony"},
        {LanguageId::Polish, [] { return counted(Key::extra_package1, 5); }, "5 Żetonów"},
        {LanguageId::Polish, [] { return counted(Key::extra_package1, 12); }, "12 Żetonów"},
        {LanguageId::Polish, [] { return counted(Key::extra_package1, 22); }, "22 Żetony"},
        {LanguageId::Polish, [] { return counted(Key::extra_package1, 100); }, "100 Żetonów"},
        {LanguageId::Polish, [] { return counted(Key::extra_package1, "1.5", 1.5, 1); }, "1.5 Żetonu"},
        {LanguageId::Russian, [] { return counted(Key::extra_package1, 1); }, "1 жетон"},
        {LanguageId::Russian, [] { return counted(Key::extra_package1, 3); }, "3 жетона"},
        {LanguageId::Russian, [] { return counted(Key::extra_package1, 11); }, "11 жетонов"},
        {LanguageId::Russian, [] { return counted(Key::extra_package1, 21); }, "21 жетон"},
        {LanguageId::Russian, [] { return counted(Key::extra_package1, 1000); }, "1,000 жетонов"},
        {LanguageId::Arabic, [] { return counted(Key::extra_package1, 1); }, "رمز واحد"},
        {LanguageId::Arabic, [] { return counted(Key::extra_package1, 2); }, "رمزان"},
        {LanguageId::Arabic, [] { return counted(Key::extra_package1, 3); }, "3 رموز"},
        {LanguageId::Arabic, [] { return counted(Key::extra_package1, 11); }, "11 رمزًا"},
        {LanguageId::Arabic, [] { return counted(Key::extra_package1, 100); }, "100 رمز"},
        {LanguageId::Arabic, [] { return counted(Key::extra_package1, 0); }, "0 رمز"},
        {LanguageId::Arabic, [] { return wholeMillions(10); }, "$10 ملايين"},
        {LanguageId::Arabic, [] { return wholeMillions(20); }, "$20 مليونًا"},
        {LanguageId::Arabic, [] { return wholeMillions(300); }, "$300 مليون"},
        // A language that gives no forms keeps the join of the figure and the key's text.
        {LanguageId::Polish, [] { return wholeMillions(5); }, "$5 mln"},
    };
    for (const auto& [languageId, composed, expected] : cases) {
        // Must come before composed() is called, or the text would be in the previous case's
        // language.
        Language::GlobalLanguageVariable = languageId;
        EXPECT_EQ(composed(), expected) << languageId;
    }
}

TEST(PluralCategory, FollowsTheWrittenDigits) {
    EXPECT_EQ(pluralCategory("en", 1), "one");
    // The third argument is the number of decimals written: 1 with two of them reads "1.00", which
    // English counts as plural.
    EXPECT_EQ(pluralCategory("en", 1, 2), "other");
    EXPECT_EQ(pluralCategory("ar", 2), "two");
    EXPECT_EQ(pluralCategory("pl", 1.5, 1), "other");
    // An unknown language code still gives a category, "other", even for 1.
    EXPECT_EQ(pluralCategory("xx-unknown", 1), "other");
}

// The game's Portuguese is Portugal's, where only exactly one is singular; Brazil's counts 0 and 1.5 as one too.
TEST(PluralCategory, CountsPortugueseAsPortugalDoes) {
    EXPECT_EQ(pluralCategory("pt", 1), "one");
    EXPECT_EQ(pluralCategory("pt", 0), "other");
    EXPECT_EQ(pluralCategory("pt", 1.5, 2), "other");
    // Portuguese has a third category for whole millions, so a noun with only "one" and "other"
    // does not cover every figure.
    EXPECT_EQ(pluralCategory("pt", 1'000'000), "many");
}

TEST(FillPlaces, PutsThePiecesInTheirNumberedOrInTurn) {
    const std::string pieces[] = {"Concord", "7"};
    EXPECT_EQ(fillPlaces("%2$s: %1$s", pieces), "7: Concord");
    // Places without a number take the pieces in order, and %d accepts a piece that is already
    // text just as %s does.
    EXPECT_EQ(fillPlaces("%s (%d)", pieces), "Concord (7)");
    // With two pieces there is no third, so that place stays as written, and so does the doubled
    // percent sign.
    EXPECT_EQ(fillPlaces("100%% %3$s", pieces), "100%% %3$s");
}

}  // namespace
}  // namespace taldris
