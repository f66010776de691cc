#include <gmock/gmock.h>

#include <span>

#include "engine/widgets.h"
#include "presentation/full_stops.h"
#include "presentation/language_id.h"
#include "presentation/news/sentence.h"
#include "presentation/news/world_missions.h"
#include "presentation/text.h"
#include "support/language_scene.h"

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
        {15, {}},
        {21, {"Fonts/NotoSansCJKtc-Regular"}},
    };
    for (const auto& [id, style] : styles) {
        language.SetLangugae(id);
        EXPECT_EQ(scene.textStyle(), style) << id;
    }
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

TEST_F(LanguageTest, LabelsDrawRightToLeftTextShapedAndInVisualOrder) {
    const Drawing cases[] = {
        {"escapes", LanguageId::English, "a\\nb\\'c\\", "a\nb'c"},
        {"a left-to-right language", LanguageId::English, "\u05D0\u05D1", "\u05D0\u05D1"},
        {"nothing", LanguageId::Arabic, "", ""},
        {"an untranslated line", LanguageId::Arabic, "Money: $5 (max).", "Money: $5 (max)."},
        {"numbers, names and brackets", LanguageId::Hebrew, "\u05D0\u05D1: 1,250 \u05D2 (New York)",
         "(New York) \u05D2 1,250 :\u05D1\u05D0"},
        {"a dollar stays in front of its figure after Arabic letters too", LanguageId::Arabic, "\u0628 $300.50 -$2",
         "-$2 $300.50 \uFE8F"},
        {"a sign stays in front of its figure", LanguageId::Hebrew, "\u05D0: +$1,000 \u05D1 -5 (+10%) 1-2",
         "1-2 (+10%) -5 \u05D1 +$1,000 :\u05D0"},
        {"lines keep their order", LanguageId::Hebrew, "\u05D0\u05D1\r\n\u05D2\u05D3\\n\u05D4",
         "\u05D1\u05D0\r\n\u05D3\u05D2\n\u05D4"},
        {"the lam-alef ligature", LanguageId::Arabic, "\u0633\u0644\u0627\u0645", "\uFEE1\uFEFC\uFEB3"},
        {"a diacritic follows its letter", LanguageId::Urdu, "\u0628\u064E\u062A", "\uFE96\uFE91\u064E"},
    };
    expectDrawn(cases);
}

TEST_F(LanguageTest, EachLanguageWritesItsLettersInItsOwnForms) {
    const Drawing cases[] = {
        {"Arabic yeh is dotted in mid-word", LanguageId::Arabic, "\u0628\u064A\u062A", "\uFE96\uFEF4\uFE91"},
        {"and at the end", LanguageId::Arabic, "\u0641\u064A", "\uFEF2\uFED3"},
        {"Arabic alef maksura is bare", LanguageId::Arabic, "\u0639\u0644\u0649", "\uFBFD\uFEE0\uFECB"},
        {"Persian yeh is dotted at the start", LanguageId::Persian, "\u0627\u06CC\u0631\u0627\u0646",
         "\uFEE5\uFE8D\uFEAE\uFBFE\uFE8D"},
        {"keheh, and a bare yeh at the end", LanguageId::Persian, "\u06A9\u06CC", "\uFBFD\uFB90"},
        {"an Arabic yeh typed in Persian", LanguageId::Persian, "\u06A9\u064A", "\uFBFD\uFB90"},
        {"gaf", LanguageId::Persian, "\u062C\u0646\u06AF", "\uFB93\uFEE8\uFE9F"},
        {"a heh before a non-joiner still joins the letter before it", LanguageId::Persian,
         "\u0645\u0648\u0646\u062A\u0647\u200C\u0646\u06AF\u0631\u0648",
         "\uFEED\uFEAE\uFB95\uFEE7\uFEEA\uFE98\uFEE7\uFEEE\uFEE3"},
        {"rreh and yeh barree", LanguageId::Urdu, "\u0628\u0691\u06D2", "\uFBAE\uFB8D\uFE91"},
        {"heh goal and noon ghunna", LanguageId::Urdu, "\u06C1\u06CC\u06BA", "\uFB9F\uFBFF\uFBA8"},
        {"tteh, keheh and a joined yeh barree", LanguageId::Urdu, "\u0679\u06CC\u06A9\u06D2",
         "\uFBAF\uFB91\uFBFF\uFB68"},
        {"ddal", LanguageId::Urdu, "\u0688\u0627\u0644\u0631", "\uFEAE\uFEDF\uFE8D\uFB88"},
        {"heh doachashmee", LanguageId::Urdu, "\u062A\u06BE\u0627", "\uFE8E\uFBAD\uFE97"},
        {"yeh barree with hamza", LanguageId::Urdu, "\u06AF\u06D3", "\uFBB1\uFB94"},
        // These have no presentation forms, so their words are left whole to the font, which joins them.
        {"teh with ring", LanguageId::Urdu, "\u0633\u0644\u0627\u0645 \u067C\u0648\u0644",
         "\u0644\u0648\u067C \uFEE1\uFEFC\uFEB3"},
        {"heh goal with hamza", LanguageId::Urdu, "\u06A9\u0631\u06C2 \u0627\u0631\u0636",
         "\uFEBD\uFEAD\uFE8D \u06C2\u0631\u06A9"},
        {"with a ligature and a diacritic", LanguageId::Urdu, "\u067C\u0644\u0627\u064E", "\u0627\u064E\u0644\u067C"},
    };
    expectDrawn(cases);
}

TEST_F(LanguageTest, TheReaderGetsLogicalOrder) {
    device.reader.on = true;
    EXPECT_EQ(drawn(LanguageId::Arabic, "\u0628\u064A\\n\u062A"), "\u0628\u064A\n\u062A");
}

TEST_F(LanguageTest, PersianFixesApplyToPersianAndUrduOnly) {
    EXPECT_EQ(Language::FixPersian("\u06CC\u064A\uFEF2"), "\u0649\u0649\uFEF0");
    EXPECT_EQ(Language::FixPersian("\u0647\u200C\u0628\u200C"), "\uFEE9\u0628\u200C");
    EXPECT_EQ(drawn(LanguageId::Persian, "%%%%%%%%%"), "\uFEE9");
    EXPECT_EQ(drawn(LanguageId::Urdu, "%%%%%%%%%"), "\uFEE9");
    EXPECT_EQ(drawn(LanguageId::Arabic, "%%%%%%%%%"), "%%%%%%%%%");
    EXPECT_EQ(drawn(LanguageId::Hebrew, "%%%%%%%%%"), "%%%%%%%%%");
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
    Language::GlobalLanguageVariable = LanguageId::ChineseS;
    EXPECT_EQ(bracketed("\u4EE3\u5E01"), "\uFF08\u4EE3\u5E01\uFF09");
    EXPECT_THAT(
        News::compose({News::Blank::Attacker, News::Blank::Stop, Key::GAMEDETX704}, {{News::Blank::Attacker, "Lima"}}),
        testing::StartsWith("Lima\u3002" + text(Key::GAMEDETX704)));
    Language::GlobalLanguageVariable = LanguageId::Arabic;
    EXPECT_THAT(News::missionGainsText(WorldMission::Quantum),
                testing::AllOf(testing::HasSubstr("، "), testing::Not(testing::HasSubstr(","))));
}

// Chinese sets no blank between its words. Where the code joins two Chinese pieces it leaves its blank out, and beside
// a figure or a Latin name it keeps it; what a player wrote keeps every blank of its own, alone or within a sentence.
TEST_F(LanguageTest, InChineseOnlyTheCodesOwnBlanksBetweenChineseWordsGo) {
    const std::string name = "\u738B \u5C0F\u660E";                  // 王 小明
    const std::string message = "\u4F60\u597D \u4E16\u754C !";       // 你好 世界 !
    const std::string all = "\u5168\u90E8", build = "\u5236\u9020";  // 全部, 制造
    const std::string members = "\u8054\u76DF\u6210\u5458";          // 联盟成员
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
    };
    expectDrawn(drawings);

    Language::GlobalLanguageVariable = LanguageId::English;
    EXPECT_EQ(words(Key::MULTIPL199, name), text(Key::MULTIPL199) + " " + name);
    EXPECT_EQ(drawn(LanguageId::English, message), message);
}

}  // namespace
}  // namespace taldris
