/*
 * Drives the news screens through a test game: a test picks a list in the news menu, answers the
 * request with made-up rows, then reads the widgets and the posted forms. The fixture's game is
 * the one inside play, so a field set on it, such as showPopup or selectedCountryName, takes
 * effect when the next screen opens. Chance, clock, adverts and connection come from play.device
 * and are set before the press that uses them. Tests that change the global language restore
 * English through a local guard.
 */
#include <gmock/gmock.h>

#include "combat/war_result_list.h"
#include "news/news_rules.h"
#include "presentation/language.h"
#include "presentation/language_id.h"
#include "presentation/wording.h"
#include "screens/base/screen.h"
#include "support/language_texts.h"
#include "support/test_game.h"

namespace taldris {
namespace {

using nlohmann::json;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using testing::Pair;
using testing::StartsWith;

constexpr const char* worldScript = "news_get_world_war_data";

// A mission of Eastland (7) against Westland (9).
json missionRow(int id, int type, int win = 0, const std::string& sealed = "unreadable") {
    // The default missionData is not a readable record, so a row built without a sealed one shows
    // what the screen makes of missionWin alone.
    return {{"idNews", id},
            {"attackerID", 7},
            {"attackerLeaderName", "Ada"},
            {"attackerLeaderTitle", 1},
            {"attackerCountryName", "Eastland"},
            {"defenderID", 9},
            {"defenderLeaderName", "Bob"},
            {"defenderLeaderTitle", 1},
            {"defenderCountryName", "Westland"},
            {"missionType", type},
            {"missionWin", win},
            {"missionData", sealed},
            {"statusNews", 0},
            {"timeSent", 1'700'000'000}};
}

struct NewsScreens : testing::Test {
    // The total is raised to at least the number of rows. A test passes its own only when the list
    // needs further pages: one row with 30 can be paged forward, one row without it counts as 1.
    void answerList(std::string_view script, const std::vector<json>& rows, int total = 0) {
        play.answerWithPayload(script, {{"totalData", std::max<int>(total, std::ssize(rows))},
                                        {"howManyShowingNow", rows.size()},
                                        {"PackageData", rows}});
    }

    // Goes through the menu each time, so a list can be chosen from whatever screen the test has
    // reached.
    void choose(const std::string& option) {
        play.show(ScreenId::menuSelectNews);
        play.press("options/" + option + "/choose");
    }

    // Fetched anew after each press, as it stands for the latest post to the world script and not
    // for a fixed one.
    const Form& worldForm() const { return play.device.http.last(worldScript).form; }

    test::TestGame play;
    // Declared after play, because members are initialised in the order of declaration and this
    // one refers into play.
    Vek_Handler& game = play.game;
};

TEST_F(NewsScreens, ALoadedListReopensWithoutARequestAndAnOddFigureReadsAsZero) {
    choose("General");
    // The text "many" stands where the sentence needs a figure; the row must still be drawn, with
    // 0 in its place.
    answerList("news_get_general_data", {{{"idNews", 1}, {"newsType", 1005}, {"newsData", "many"}, {"timeSent", 1}}});
    EXPECT_THAT(play.read("rows/0/body"), HasSubstr(" 0"));

    play.press("areaMenu");
    play.press("options/General/choose");
    EXPECT_TRUE(play.isOn(ScreenId::showGameNewsGeneral));
    EXPECT_EQ(play.widget<RowList>("rows").size(), 1U);
    // Still the single post of the first opening: the second one showed the row that was already
    // held.
    EXPECT_EQ(play.device.http.count("news_get_general_data"), 1);
}

// In a right-to-left language the stops of a general news sentence become line breaks, but a date keeps its own.
TEST_F(NewsScreens, AGeneralNewsDateStaysWholeInARightToLeftLanguage) {
    // The language is global and outlives this test's game. The destructor puts English back
    // however the scope is left, so later tests do not run in Arabic.
    const struct ResetLanguage {
        ~ResetLanguage() { Language::GlobalLanguageVariable = LanguageId::English; }
    } reset;
    game.playerSettings().langID = LanguageId::Arabic;
    // Dotted dates put stops into the row that end no sentence. The time 1'700'000'000 falls on 14
    // November 2023, and a split at each stop would tear 14.11.2023 into three lines.
    play.device.locale.dottedDates = true;
    Language::GlobalLanguageVariable = LanguageId::Arabic;
    choose("General");
    answerList("news_get_general_data",
               {{{"idNews", 1}, {"newsType", 1005}, {"newsData", "3"}, {"timeSent", 1'700'000'000}}});
    EXPECT_THAT(play.read("rows/0/footnote"), HasSubstr("14.11.2023"));
}

// In a right-to-left language each sentence of a general news row starts a line of its own and keeps its stop, since
// every line is drawn in its own direction; the blank after a stop does not start the next line.
TEST_F(NewsScreens, AGeneralNewsSentenceKeepsItsStopsInARightToLeftLanguage) {
    const struct ResetLanguage {
        // Goes back by the same call that switched to Arabic, so that whatever the call changes
        // besides the global is switched back too.
        ~ResetLanguage() { Language::Instance->SetLangugae(LanguageId::English); }
    } reset;
    Language::Instance->SetLangugae(LanguageId::Arabic);
    choose("General");
    answerList("news_get_general_data", {{{"idNews", 1}, {"newsType", 1001}, {"newsData", "3"}, {"timeSent", 1}}});
    const std::string body = play.read("rows/0/body");
    const std::string firstSentence = "ملأ ازدهار التجارة خزينتكم.";
    EXPECT_THAT(body, StartsWith(firstSentence + lineBreak + "المال المكتسب بالملايين:"));
    EXPECT_THAT(body, Not(HasSubstr(std::string(lineBreak) + " ")));
    // The closing stop is kept, and no line break follows it that would leave an empty last line.
    EXPECT_THAT(body, testing::EndsWith("."));
}

// The filter and the page live in game fields that other screens write as well, so the steps leave
// old values in them and then check what the next form posts.
TEST_F(NewsScreens, ASearchStartsAtPageOneAndItsFilterOutlastsALookAtACard) {
    game.selectedCountryName = "Stale";
    choose("World");
    EXPECT_THAT(worldForm(), Contains(Pair("selectedCountryName", "")));
    // One row out of 30 leaves a next page to turn to. The list then stands on page 2, without
    // which the later check for page 1 would prove nothing.
    answerList(worldScript, {missionRow(1, 71)}, 30);
    play.press("imageForward");
    answerList(worldScript, {missionRow(2, 71)}, 30);

    game.newsScreen = codeOf(NewsList::WorldSearch);
    // The apostrophe is dropped before the name becomes the filter: the last form carries
    // Eastland.
    play.type("CountryNameInputField", "East'land");
    play.press("searchByCountryName");
    EXPECT_THAT(worldForm(), Contains(Pair("cPage", "1")));
    answerList(worldScript, {missionRow(3, 71)}, 30);
    EXPECT_EQ(game.newsScreen, codeOf(NewsList::World));

    // Opening the defender's card sets selectedPlayerID to 9, a field the list also posts. Back on
    // the list, the form must hold 0 again, or the search by name would turn into one for player
    // 9.
    play.press("rows/0/secondAction");
    EXPECT_EQ(game.selectedPlayerID, 9);
    play.show(ScreenId::showGameNewsWorld);
    play.press("imageForward");
    EXPECT_THAT(worldForm(), testing::IsSupersetOf({Pair("selectedPlayerID", "0"),
                                                    Pair("selectedCountryName", "Eastland"), Pair("cPage", "2")}));
}

TEST_F(NewsScreens, AWarRowWithoutARecordTellsItsOwnOutcomeAndAReportLeavesTheGameAlone) {
    // Only the first row gets a sealed record. The second keeps the unreadable default, and its
    // missionWin of 0 makes the defender the winner.
    combat::WarResultList record;
    record.write({{&WarResult::WarWin, 1}, {&WarResult::TroopsLostY, 4321}});
    choose("War");
    answerList("news_get_war_data",
               {missionRow(1, 72, 1, record.seal("Lima", game.cipher)), missionRow(2, 72, 0), missionRow(3, 123)});
    EXPECT_THAT(play.read("rows/0/body"), StartsWith("Eastland"));  // the winner comes first
    EXPECT_THAT(play.read("rows/1/body"), StartsWith("Westland"));
    EXPECT_FALSE(play.isEnabled("rows/2/action"));

    play.press("rows/0/action");
    EXPECT_EQ(play.read("losses/Troops/defender"), "4,321");
    // The report shows the 4,321 from the record without writing it into the game's own field of
    // the same name.
    EXPECT_EQ(game.TroopsLostY, 0);
    play.pressKey();
    play.press("rows/1/action");
    // Nothing of the report opened before may linger: with no readable record the loss is 0, not
    // 4,321.
    EXPECT_EQ(play.read("losses/Troops/defender"), "0");
}

TEST_F(NewsScreens, ASecretAttackerIsNeitherShownNorSpokenNorLinked) {
    const struct {
        // Operation 130 hides the attacker even with win 0, while 111 and 121 hide it with win 1
        // and name it with win 0.
        int operation, win;
        const char* losses;
        bool isSecret;
    } cases[] = {{130, 0, "Civilians", true},
                 {111, 1, "Ships", true},
                 {111, 0, "Ships", false},
                 {121, 1, "Submarines", true},
                 {121, 0, "Submarines", false}};
    play.device.reader.on = true;
    for (const auto& [operation, win, losses, isSecret] : cases) {
        SCOPED_TRACE(operation);
        // A loaded list reopens without a request; the reset makes each case ask again, so that
        // there is a request for answerList to answer.
        game.wasNewsScreen = 0;
        choose("War");
        answerList("news_get_war_data", {missionRow(1, operation, win)});
        play.press("rows/0/action");
        const std::string name = isSecret ? "???" : "Eastland";
        EXPECT_THAT(play.read("txt_country_attacker"), StartsWith(name));
        EXPECT_THAT(play.read(std::string("losses/") + losses + "/attacker"), HasSubstr(name));
        EXPECT_EQ(play.isEnabled("txt_country_attacker"), !isSecret);
    }
}

TEST_F(NewsScreens, AnInvestigationBelongsToItsReport) {
    const auto openReport = [&](const std::string& row) {
        play.press("rows/" + row + "/action");
        // The field is set after the report has opened, so the screen has to be refreshed to take
        // it up.
        game.extraOption14 = 1;
        play.stage.find(ScreenId::showGameNewsSpyResults)->refresh();
    };
    const auto investigate = [&](int draw) {
        play.device.random.draws = {draw};
        play.press("InvestigateSpy");
    };
    choose("Spy");
    answerList("news_get_spy_data", {missionRow(11, 13), missionRow(12, 17)});

    openReport("0");
    investigate(3);  // the chance is never below 3%
    EXPECT_THAT(play.read("spyText2"), HasSubstr("Eastland ( 7 )"));
    EXPECT_THAT(play.device.http.last("news_investigate_spy").form, Contains(Pair("spyID", "11")));
    // The failed connection does not take the result back: when this report is opened again below,
    // it still names Eastland.
    play.failToConnect("news_investigate_spy");
    play.pressKey();

    openReport("1");
    // The second report starts without the first one's text, although both are shown on the same
    // screen.
    EXPECT_FALSE(play.isShown("spyText2"));
    // One above the chance of 3, so the draw misses: a text appears, but it does not name the
    // attacker.
    investigate(4);
    EXPECT_TRUE(play.isShown("spyText2"));
    EXPECT_THAT(play.read("spyText2"), Not(HasSubstr("Eastland")));
    play.pressKey();

    openReport("0");
    EXPECT_THAT(play.read("spyText2"), HasSubstr("Eastland"));
    // A report that has been investigated keeps its result and no longer offers the button.
    EXPECT_FALSE(play.isShown("InvestigateSpy"));
}

TEST_F(NewsScreens, AnInvestigationIsRolledOnTheNextFrame) {
    choose("Spy");
    answerList("news_get_spy_data", {missionRow(11, 13)});
    play.press("rows/0/action");
    game.extraOption14 = 1;
    play.stage.find(ScreenId::showGameNewsSpyResults)->refresh();
    play.device.random.draws = {3};
    // Uses click instead of press, because the test has to look between the click and the frame
    // that rolls the draw: no post yet, then exactly one.
    EXPECT_TRUE(play.widget<Button>("InvestigateSpy").click());
    EXPECT_EQ(play.device.http.count("news_investigate_spy"), 0);
    play.runFrames(1);
    EXPECT_EQ(play.device.http.count("news_investigate_spy"), 1);
    EXPECT_THAT(play.read("spyText2"), HasSubstr("Eastland ( 7 )"));
}

TEST_F(NewsScreens, TheMenuAsksForADueAdvertAndStillHasItsLabels) {
    game.showAds = 1;
    play.runFrames();
    // The advert is reported as loaded before the menu opens, so the menu has one to show.
    play.device.adverts.raise(AdvertKind::Interstitial, AdvertEvent::Loaded);
    play.show(ScreenId::menuSelectNews);
    EXPECT_EQ(play.device.adverts.byKind.at(AdvertKind::Interstitial).shows, 1);
    // Showing the advert must not cut the opening of the menu short, which would leave the options
    // without their texts.
    EXPECT_EQ(play.read("options/Spy/choose"), text(Key::spy_news_title));
}

// The reward takes the tokens' plural form after its figure, and the language's brackets.
TEST_F(NewsScreens, ThePromptsRewardIsCountedAndBracketedAsTheLanguageWritesIt) {
    // The ASSERT in the loop can leave the test early, and the destructor restores English in that
    // case as well.
    const struct ResetLanguage {
        ~ResetLanguage() { Language::GlobalLanguageVariable = LanguageId::English; }
    } reset;
    using test::givePlurals, test::giveText;
    // Polish has several plural forms, and 100 takes the one for many, so Żetonów is expected and
    // not the Żetony used for few.
    givePlurals(play.device.assets, "pl", "extra_package1", "Żetony",
                R"(<item quantity="one">%s Żeton</item><item quantity="few">%s Żetony</item>)"
                R"(<item quantity="many">%s Żetonów</item><item quantity="other">%s Żetonu</item>)");
    giveText(play.device.assets, "zh-Hans", "give_like_button", "点赞");
    giveText(play.device.assets, "zh-Hans", "extra_package1", "代币");
    const std::pair<int, std::string> cases[] = {
        {LanguageId::English, " (+100 Tokens)\r\n"},
        {LanguageId::Polish, " (+100 Żetonów)\r\n"},
        // A full-width bracket holds its own room: no blank before it.
        {LanguageId::ChineseS, "赞（+100 代币）\r\n"},
    };
    for (const auto& [languageId, reward] : cases) {
        game.playerSettings().langID = Language::GlobalLanguageVariable = languageId;
        game.showAds = 0;
        game.showPopup = codeOf(EngagementPrompt::Facebook);
        play.show(ScreenId::menuSelectNews);
        ASSERT_TRUE(play.isOn(ScreenId::showGameNewsReward));
        EXPECT_THAT(play.read("action_txt"), HasSubstr(reward)) << languageId;
    }
}

// While showPopup holds a prompt's code, the prompt takes the menu's place. After a rating the key
// leads on to the World list, whereas an invitation returns to the menu, which now opens without a
// prompt.
TEST_F(NewsScreens, ThePromptStandsBeforeTheNewsOnceAndCarriesOutItsAppeal) {
    // A failed ASSERT_TRUE returns from this lambda only, so the test itself would carry on with
    // the next press.
    const auto meet = [&](EngagementPrompt kind) {
        game.showAds = 0;
        game.showPopup = codeOf(kind);
        play.show(ScreenId::menuSelectNews);
        ASSERT_TRUE(play.isOn(ScreenId::showGameNewsReward));
    };
    meet(EngagementPrompt::RateTheGame);
    play.press("CommitAction");
    EXPECT_EQ(game.playerSettings().review, 1);
    EXPECT_EQ(play.device.urls.opened.size(), 1U);
    play.pressKey();
    EXPECT_TRUE(play.isOn(ScreenId::showGameNewsWorld));

    meet(EngagementPrompt::InviteFriends);
    play.press("CommitAction");
    EXPECT_TRUE(play.isOn(ScreenId::menuSelectNews));
    EXPECT_EQ(play.device.shareSheet.shared.size(), 1U);
}

}  // namespace
}  // namespace taldris
