#include <gmock/gmock.h>

#include <array>
#include <span>
#include <string>

#include "core/replace_all.h"
#include "engine/widgets.h"
#include "presentation/full_stops.h"
#include "presentation/language_id.h"
#include "presentation/news/sentence.h"
#include "presentation/news/world_missions.h"
#include "presentation/text.h"
#include "support/language_scene.h"
#include "support/language_texts.h"

namespace taldris {
namespace {

struct Relabeled final : ILanguageChangeBase {
    std::vector<std::string> germanyAsSeen;
    std::function<void()> onRelabel = [] {};

    void ChangeLanguage(const LanguageData& languageData) override {
        germanyAsSeen.push_back(languageData[Key::COUNTYIDONLINE62]);
        onRelabel();
    }
};

struct LanguageTest : testing::Test, test::LanguageScene {
    SceneObject& startScreen = scene.add<SceneObject>(std::string(nameOf(ScreenId::showGameStartScreen)));
    Label label{&startScreen, "label"};

    std::string drawn(int languageId, std::string logical) {
        Language::GlobalLanguageVariable = languageId;
        label.setText(std::move(logical));
        return label.displayText();
    }

    // A text as its language sets it, and as a label draws it.
    struct Drawing {
        const char* what;
        int languageId;
        std::string logical, visual;
    };

    void expectDrawn(std::span<const Drawing> drawings) {
        for (const auto& [what, languageId, logical, visual] : drawings) {
            EXPECT_EQ(drawn(languageId, logical), visual) << what;
        }
    }
};

TEST_F(LanguageTest, StartsInTheSavedLanguageAndOpensTheStartScreen) {
    game.playerSettings().langID = LanguageId::Russian;
    scene.runFrame(0);
    EXPECT_EQ(text(Key::COUNTYIDONLINE62), "Германия");
    EXPECT_TRUE(startScreen.isActive());
    EXPECT_TRUE(game.signalsOf(ScreenId::showGameStartScreen).reloadScreen);
}

TEST_F(LanguageTest, AChoiceRelabelsBeforeItIsSaved) {
    Relabeled redrawing, next, createdMeanwhile;
    redrawing.onRelabel = [&] {
        Language::GlobalLanguageVariable = game.playerSettings().langID;
        language.languageChangeBases.push_back(&createdMeanwhile);
    };
    language.languageChangeBases = {&redrawing, &next};

    language.SetLangugae(LanguageId::German);

    EXPECT_THAT(redrawing.germanyAsSeen, testing::ElementsAre("Deutschland"));
    EXPECT_THAT(next.germanyAsSeen, testing::ElementsAre("Germany"));
    EXPECT_THAT(createdMeanwhile.germanyAsSeen, testing::ElementsAre("Germany"));
    EXPECT_EQ(SaveManager(device.files, device.log).PlayerSettings().langID, LanguageId::German);
}

TEST_F(LanguageTest, EachChoiceSpeaksItsOwnLanguage) {
    const std::pair<int, const char*> choices[] = {
        {LanguageId::German, "Deutschland"}, {LanguageId::Spanish, "Alemania"}, {LanguageId::French, "Allemagne"},
        {LanguageId::German, "Deutschland"}, {LanguageId::English, "Germany"},  {LanguageId::Spanish, "Alemania"}};
    for (const auto& [id, germany] : choices) {
        language.SetLangugae(id);
        EXPECT_EQ(text(Key::COUNTYIDONLINE62), germany) << id;
    }
}

TEST_F(LanguageTest, LabelsTakeTheFontAndSideOfTheChosenScript) {
    const TextStyle arabic{"Fonts/NotoSansArabic-Regular", true};
    const std::pair<int, TextStyle> styles[] = {
        {2, arabic},
        {1, {}},
        {18, arabic},
        {3, {"Fonts/NotoSansHebrew-Regular", true}},
        {22, arabic},
        {16, {"Fonts/NotoSansBengali-Regular"}},
        {23, {"Fonts/NotoSansGeorgian-Regular"}},
        {35, {"Fonts/NotoSansThai-Regular"}},
        {37, {"Fonts/NotoSans-Regular"}},
        // Chinese in the Chinese face, whose Latin letters and figures are drawn to sit with its characters.
        {15, {"Fonts/NotoSansCJKsc-Regular"}},
        {21, {"Fonts/NotoSansCJKtc-Regular"}},
    };
    for (const auto& [id, style] : styles) {
        language.SetLangugae(id);
        const TextStyle& shown = scene.textStyle();
        EXPECT_EQ(std::pair(shown.font, shown.rightToLeft), std::pair(style.font, style.rightToLeft)) << id;
    }
}

// A layout draws the game's own lines quieter than a caption, so it is told them in the chosen language.
TEST_F(LanguageTest, TheStyleNamesTheGamesOwnLinesInTheChosenLanguage) {
    language.SetLangugae(1);
    EXPECT_THAT(scene.textStyle().taglines, testing::Contains("A World at Stake"));
    EXPECT_THAT(scene.textStyle().taglines, testing::Contains("The world is watching."));
}

TEST_F(LanguageTest, NamesAnyLanguageId) {
    for (const int id : {-1, 0, 1, 29, 38, 39, 41}) EXPECT_EQ(Language::getLanguageText(id), "English") << id;
    for (int id = 2; id <= 37; ++id) EXPECT_THAT(Language::getLanguageText(id), Not(testing::HasSubstr("TEXT_LANG")));
    EXPECT_EQ(Language::getLanguageText(37), text(Key::TEXT_LANG_37));
    EXPECT_EQ(Language::getLanguageText(40), text(Key::TEXT_LANG_14) + " (Brazil)");
}

TEST_F(LanguageTest, ASecondComponentIsOnlyReported) {
    scene.add<Language>(game).setActive(true);
    EXPECT_EQ(Language::Instance, &language);
    EXPECT_THAT(device.log.lines, testing::Contains("Warning: multiple Language in scene!"));
}

// The direction controls that a right-to-left language's lines are embedded in, and the isolated override that holds
// a run left to right.
constexpr std::string_view rtl = "\u202B", ltr = "\u202A", pop = "\u202C";

std::string inLine(std::string_view direction, std::string_view line) {
    return std::string(direction).append(line).append(pop);
}
std::string leftToRight(std::string_view run) {
    return "\u2066\u202D" + std::string(run) + "\u202C\u2069";
}

// Qt joins the letters and orders the words; the game only says each line's direction and keeps the runs that read
// left to right so, as Qt's own ordering would move a sign behind its figure and a number in front of its name.
TEST_F(LanguageTest, LabelsDrawRightToLeftTextInLogicalOrderWithItsDirection) {
    const std::string alefBet = "\u05D0\u05D1", gimel = "\u05D2", dalet = "\u05D3";
    const std::string salam = "\u0633\u0644\u0627\u0645", from = "\u0627\u0632";
    const Drawing cases[] = {
        {"a left-to-right language", LanguageId::English, alefBet, alefBet},
        {"nothing", LanguageId::Arabic, "", ""},
        {"an untranslated line", LanguageId::Arabic, "Money: $5 (max).", inLine(ltr, "Money: $5 (max).")},
        {"plain letters, joined by Qt", LanguageId::Arabic, salam + " \u0628\u064E\u062A",
         inLine(rtl, salam + " \u0628\u064E\u062A")},
        {"numbers, names and brackets", LanguageId::Hebrew, alefBet + ": 1,250 " + gimel + " (New York)",
         inLine(rtl, alefBet + ": 1,250 " + gimel + " " + leftToRight("(New York)"))},
        {"a sign or a dollar stays in front of its figure", LanguageId::Hebrew,
         alefBet + ": +$1,000 " + gimel + " -5 (+10%) 1-2 $300.50",
         inLine(rtl, alefBet + ": " + leftToRight("+$1,000") + " " + gimel + " " + leftToRight("-5") + " " +
                         leftToRight("(+10%)") + " 1-2 " + leftToRight("$300.50"))},
        {"a name with its player number", LanguageId::Urdu, salam + " Darivmark (42) " + salam,
         inLine(rtl, salam + " " + leftToRight("Darivmark (42)") + " " + salam)},
        {"a name, a dash and a number", LanguageId::Persian, from + " Serravia - 37",
         inLine(rtl, from + " " + leftToRight("Serravia - 37"))},
        {"a date with its time", LanguageId::Arabic, salam + ": 12/29/2026 10:37:05 AM",
         inLine(rtl, salam + ": " + leftToRight("12/29/2026 10:37:05 AM"))},
        {"lines keep their order and their leading blanks", LanguageId::Hebrew,
         alefBet + "\r\n  " + gimel + dalet + "\nA",
         inLine(rtl, alefBet) + "\r\n  " + inLine(rtl, gimel + dalet) + "\n" + inLine(ltr, "A")},
    };
    expectDrawn(cases);
}

TEST_F(LanguageTest, EachLanguageWritesItsLettersInItsOwnForms) {
    const std::string yeh = "\u064A", alefMaksura = "\u0649", farsiYeh = "\u06CC";
    const std::string kaf = "\u06A9", montenegro = "\u0645\u0648\u0646\u062A\u0647\u200C\u0646\u06AF\u0631\u0648";
    const Drawing cases[] = {
        {"Arabic keeps yeh and alef maksura apart", LanguageId::Arabic, "\u0641" + yeh + " \u0639\u0644" + alefMaksura,
         inLine(rtl, "\u0641" + yeh + " \u0639\u0644" + alefMaksura)},
        {"Persian writes one yeh", LanguageId::Persian, kaf + yeh + " " + kaf + alefMaksura,
         inLine(rtl, kaf + farsiYeh + " " + kaf + farsiYeh)},
        {"and so does Urdu", LanguageId::Urdu, kaf + yeh, inLine(rtl, kaf + farsiYeh)},
        {"a heh before a non-joiner is left to the font", LanguageId::Persian, montenegro, inLine(rtl, montenegro)},
        {"Hebrew has no yeh", LanguageId::Hebrew, "%%%%%%%%%", inLine(ltr, "%%%%%%%%%")},
    };
    expectDrawn(cases);
}

TEST_F(LanguageTest, TheReaderChangesNothingThatIsDrawn) {
    const std::string logical = "\u0628\u064A\n\u062A";
    const std::string drawnWithoutReader = drawn(LanguageId::Arabic, logical);
    device.reader.on = true;
    EXPECT_EQ(drawn(LanguageId::Arabic, logical), drawnWithoutReader);
}

// Only the game's own texts take escapes, once, as their file is read; what a player wrote is drawn as written.
TEST_F(LanguageTest, OnlyTheGamesOwnTextsTakeEscapes) {
    EXPECT_EQ(text(Key::give_googleplus), "Players' Chat");
    EXPECT_THAT(text(Key::GAMEDETX210), testing::EndsWith("chances.\n"));
    const std::string name = "Ada\\Lovelace\\n \\'x\\";
    for (const int languageId : {LanguageId::English, LanguageId::German, LanguageId::ChineseS}) {
        EXPECT_EQ(drawn(languageId, name), name) << languageId;
    }
    EXPECT_EQ(drawn(LanguageId::Hebrew, name), inLine(ltr, name));
}

// Where the code ends a sentence or parts a list, it writes the marks of the language, not the Latin ones.
TEST_F(LanguageTest, TheCodesStopsAndCommasAreTheLanguagesOwn) {
    const struct {
        int languageId;
        const char* stop;
        const char* comma;
    } cases[] = {
        {LanguageId::English, ".", ", "},   {LanguageId::Russian, ".", ", "}, {LanguageId::ChineseS, "。", "、"},
        {LanguageId::ChineseT, "。", "、"}, {LanguageId::Arabic, ".", "، "},  {LanguageId::Persian, ".", "، "},
        {LanguageId::Urdu, "۔", "، "},      {LanguageId::Hindi, "।", ", "},   {LanguageId::Bangla, "।", ", "},
        {LanguageId::Thai, "", ", "},       {LanguageId::Hebrew, ".", ", "},
    };
    for (const auto& [languageId, stop, comma] : cases) {
        Language::GlobalLanguageVariable = languageId;
        EXPECT_EQ(fullStop(), stop) << languageId;
        EXPECT_EQ(listComma(), comma) << languageId;
    }
    // An abbreviation at a sentence's end is its stop.
    Language::GlobalLanguageVariable = LanguageId::Czech;
    EXPECT_EQ(endedByStop("Vklad +$650 mil."), "Vklad +$650 mil.");
    EXPECT_EQ(endedByStop("Vklad +$650"), "Vklad +$650.");
    // A right-to-left sentence starts a line of its own after its language's stop, Urdu's own among them.
    Language::GlobalLanguageVariable = LanguageId::Urdu;
    EXPECT_EQ(withReadableStops("\u06A9\u06CC\u06D4 \u062F\u06CC\u0627. 3.5"),
              std::string("\u06A9\u06CC\u06D4") + lineBreak + "\u062F\u06CC\u0627." + lineBreak + "3.5");
    Language::GlobalLanguageVariable = LanguageId::ChineseS;
    EXPECT_EQ(bracketed("\u4EE3\u5E01"), "\uFF08\u4EE3\u5E01\uFF09");
    EXPECT_THAT(
        News::compose({News::Blank::Attacker, News::Blank::Stop, Key::GAMEDETX704}, {{News::Blank::Attacker, "Lima"}}),
        testing::StartsWith("Lima\u3002" + text(Key::GAMEDETX704)));
    Language::GlobalLanguageVariable = LanguageId::Arabic;
    EXPECT_THAT(News::missionGainsText(WorldMission::Quantum),
                testing::AllOf(testing::HasSubstr("، "), testing::Not(testing::HasSubstr(","))));
}

// A sentence trails off in the language's own ellipsis: the Latin languages set "…" close after the word, as French,
// Russian or Spanish do, or after a blank that does not break, as German, Dutch, Czech, Indonesian and Malay do, and a
// blank after it before another sentence; Chinese sets "……" with none. English keeps the code's "...".
TEST_F(LanguageTest, ASentenceTrailsOffInTheLanguagesOwnEllipsis) {
    // A language and what two texts read in it.
    struct InLanguage {
        int languageId;
        const char* first;
        const char* second;
    };
    const auto inEach = [](std::initializer_list<InLanguage> cases, const auto& check) {
        for (const InLanguage& each : cases) {
            Language::GlobalLanguageVariable = each.languageId;
            check(each);
        }
    };
    // The mark that ends a text, and the mark before another sentence.
    inEach(
        {
            {LanguageId::English, "...", "..."},
            {LanguageId::French, "\u2026", "\u2026 "},
            {LanguageId::Russian, "\u2026", "\u2026 "},
            {LanguageId::German, "\u00A0\u2026", "\u00A0\u2026 "},
            {LanguageId::Indonesian, "\u00A0\u2026", "\u00A0\u2026 "},
            {LanguageId::Arabic, "\u2026", "\u2026 "},
            {LanguageId::ChineseS, "\u2026\u2026", "\u2026\u2026"},
            {LanguageId::ChineseT, "\u2026\u2026", "\u2026\u2026"},
        },
        [](const InLanguage& each) {
            EXPECT_EQ(trailingEllipsis(), each.first) << each.languageId;
            EXPECT_EQ(ellipsisBeforeSentence(), each.second) << each.languageId;
        });
    // Where the mark holds a name's place at a pattern's end, the pattern's blank before it is the language's own;
    // after a colon, or inside the sentence, the blanks stay. A text as composed, and as set.
    inEach(
        {
            {LanguageId::French, "au membre \u2026", "au membre\u2026"},
            {LanguageId::German, "an das Mitglied \u2026", "an das Mitglied\u00A0\u2026"},
            {LanguageId::Hungarian, "a k\u00F6vetkez\u0151 tagnak: \u2026", "a k\u00F6vetkez\u0151 tagnak: \u2026"},
            {LanguageId::Turkish, "Banka \u2026 adl\u0131 \u00FCyeye", "Banka \u2026 adl\u0131 \u00FCyeye"},
        },
        [](const InLanguage& each) { EXPECT_EQ(withEllipsisSet(each.first), each.second) << each.languageId; });
}

// Chinese sets no blank between its words. Where the code joins two Chinese pieces it leaves its blank out, and beside
// a figure or a Latin name it keeps it; what a player wrote keeps every blank of its own, alone or within a sentence.
TEST_F(LanguageTest, InChineseOnlyTheCodesOwnBlanksBetweenChineseWordsGo) {
    const std::string name = "\u738B \u5C0F\u660E";                  // 王 小明
    const std::string message = "\u4F60\u597D \u4E16\u754C !";       // 你好 世界 !
    const std::string all = "\u5168\u90E8", build = "\u5236\u9020";  // 全部, 制造
    const std::string members = "\u8054\u76DF\u6210\u5458";          // 联盟成员
    // The words are given here, so that a translator's better word breaks nothing.
    test::giveText(device.assets, "zh-Hans", "resource46", build);
    test::giveText(device.assets, "zh-Hans", "MULTIPL199", all);
    test::giveText(device.assets, "zh-Hans", "multiplayer253", members);
    Language::GlobalLanguageVariable = LanguageId::ChineseS;
    const Drawing drawings[] = {
        {"a player's name", LanguageId::ChineseS, name, name},
        {"a player's message", LanguageId::ChineseS, message, message},
        {"a name joined into a sentence", LanguageId::ChineseS, words(Key::resource46, name), build + name},
        {"two keys joined", LanguageId::ChineseS, words(Key::MULTIPL199, Key::multiplayer253), all + members},
        {"beside a Latin name and a figure", LanguageId::ChineseS,
         words(Key::MULTIPL199, "Norland", Key::MULTIPL199, "5"), all + " Norland " + all + " 5"},
        {"a news sentence", LanguageId::ChineseS,
         News::compose({Key::MULTIPL199, News::SP, News::Blank::Subject, News::SP, Key::multiplayer253},
                       {{News::Blank::Subject, name}}),
         all + name + members},
        // A full-width mark holds its own room, on either side.
        {"after a full-width mark", LanguageId::ChineseS, words(all + "\uFF01", "Norland"), all + "\uFF01Norland"},
        {"before a full-width bracket", LanguageId::ChineseS, words(all, "\uFF08+100\uFF09"), all + "\uFF08+100\uFF09"},
        // A pattern's own blanks beside its places follow the same rule, and the pieces keep theirs.
        {"a pattern's blank after a bracketed number", LanguageId::ChineseS,
         fillPlaces("%1$s %2$s", std::array<std::string, 2>{"Temur\uFF0833\uFF09", members}),
         "Temur\uFF0833\uFF09" + members},
        {"a pattern's blank between Chinese pieces", LanguageId::ChineseS,
         fillPlaces("%2$s %1$s", std::array{members, all}), all + members},
        {"a pattern's blank beside a Latin name", LanguageId::ChineseS,
         fillPlaces("%1$s %2$s", std::array<std::string, 2>{all, "Norland"}), all + " Norland"},
        {"a player's name in a pattern", LanguageId::ChineseS, fillPlaces("%1$s %2$s", std::array{name, members}),
         name + members},
    };
    // The word joiners that hold the language's listed words whole are no blanks, and are left out here.
    for (const auto& [what, languageId, logical, visual] : drawings) {
        EXPECT_EQ(replaceAll(drawn(languageId, logical), "\u2060", ""), visual) << what;
    }

    Language::GlobalLanguageVariable = LanguageId::English;
    EXPECT_EQ(words(Key::MULTIPL199, name), text(Key::MULTIPL199) + " " + name);
    EXPECT_EQ(fillPlaces("%1$s %2$s", std::array{all, members}), all + " " + members);
    EXPECT_EQ(drawn(LanguageId::English, message), message);
}

}  // namespace
}  // namespace taldris
