/*
 * Checks the sentences that the news builds for spy results, war operations, destroyed targets,
 * general events and world missions. Expectations are patterns with key names in angle brackets,
 * which worded turns into the current texts before the comparison. Most tests walk a table of
 * cases; others sweep a range of codes, including some that mean nothing, to show where a text
 * must be empty. War tests start from the one story that warStory fills in, and change only what
 * the case is about.
 */
#include <gmock/gmock.h>

#include <climits>
#include <set>

#include "presentation/news/destroyed_texts.h"
#include "presentation/news/general_news.h"
#include "presentation/news/spy_texts.h"
#include "presentation/news/war_texts.h"
#include "presentation/text.h"
#include "support/language_scene.h"

namespace taldris::News {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

// Searches the keys one by one by name. A misspelled name throws, so a typing error in a pattern
// fails the test instead of being compared as text.
Key keyNamed(const std::string& name) {
    for (std::size_t position = 0; position < keyCount; ++position) {
        if (nameOf(static_cast<Key>(position)) == name) return static_cast<Key>(position);
    }
    throw std::invalid_argument("No key is named " + name);
}

// Replaces each "<key>" by that key's text, so that no expectation depends on the wording.
std::string worded(std::string pattern) {
    // In "<chemical>" the bracket opens at 0 and closes at 9, so length is 9: the name is the 8
    // characters between, and 10 characters are replaced. The search starts from the front again
    // after each replacement, so a key's text must not contain "<" itself.
    for (std::size_t open = 0; (open = pattern.find('<')) != std::string::npos;) {
        const std::size_t length = pattern.find('>', open) - open;
        pattern.replace(open, length + 1, text(keyNamed(pattern.substr(open + 1, length - 1))));
    }
    return pattern;
}

struct NewsTexts : testing::Test, test::LanguageScene {};

TEST_F(NewsTexts, SpyResultsHaveAnOutcomeWordAndHeadlinesAndOtherCodesHaveNone) {
    // These are the codes of successes; the failure of each is the next number, so 26 succeeds and
    // 27 fails, while 25, 28 and 29 belong to no result.
    const std::set successes{1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 26, 30, 32, 34, 36, 38};
    for (int code = -1; code <= 72; ++code) {
        SCOPED_TRACE(code);
        const SpyResult result{code};
        const bool known = successes.contains(code) || successes.contains(code - 1);
        const char* outcome = successes.contains(code) ? "<new_window2>" : "<new_window3>";
        EXPECT_EQ(CheckSpyNewsStatus(result), known ? worded(outcome) : "");

        // Codes 38 and 39 have an outcome word but no headline or detail line.
        const bool told = known && code <= 37;
        EXPECT_EQ(GetSpyText1ByOP(result).empty(), !told);
        EXPECT_EQ(GetSpyText3ByOP(result).empty(), !told);
        // The detail line of the actor's view and that of the news are missing for different
        // codes: 21, 27, 33 and 35 have one only in the news, and 31 only in the actor's view.
        EXPECT_EQ(GetSpyText2ByOP(result, {}).empty(), !told || std::set({17, 21, 27, 30, 32, 33, 35, 37}).count(code));
        EXPECT_EQ(GetSpyText4ByOP(result, {}).empty(), !told || std::set({17, 30, 31, 32, 37}).count(code));
        // Only in this range does the number in the key equal the code.
        if (code >= 1 && code <= 20) {
            EXPECT_EQ(GetSpyText1ByOP(result), worded(fmt::format("<spy_multi_actiontext1_{}>", code)));
            EXPECT_EQ(GetSpyText3ByOP(result), worded(fmt::format("<spy_actiontext1_{}>", code)));
        }
    }
}

TEST_F(NewsTexts, SpyDetailLinesShowTheAmountInEachViewsOwnWay) {
    using enum SpyResult;
    // The last two columns are the actor's line and the news line. They may differ in more than
    // the key: the bombed airbase shows 12345 to the actor but 12,345 in the news. Negative
    // amounts keep their sign in front of the grouped digits.
    const std::tuple<SpyResult, int, const char*, const char*> cases[]{
        {AirbaseBombed, 12345, "12345 <spy_multi_actiontext2_7>", "12,345 <spy_actionnews2_7>"},
        {MoneyStolen, 2500000, "<spy_multi_actiontext2_13> $2,500,000", "<spy_actionnews2_13> $2,500,000"},
        {DissensionCaused, -1500, "<spy_multi_actiontext2_15> -1,500", "<spy_actionnews2_15> -1,500"},
        {RebelsSupported, 2000, "<GAMEDETX231> 2,000", "<GAMEDETX236> 2,000 <GAMEDETX3>"},
        {RebelsInfiltrated, 2000, "<GAMEDETX896> 2,000", "<GAMEDETX896> 2,000 <GAMEDETX3>"},
    };
    for (const auto& [result, amount, actor, news] : cases) {
        EXPECT_EQ(GetSpyText2ByOP(result, {.amount = amount}), worded(actor));
        EXPECT_EQ(GetSpyText4ByOP(result, {.amount = amount}), worded(news));
    }
}

TEST_F(NewsTexts, SabotageAndHackingNameWhatTheyHit) {
    using enum SpyResult;
    // A hit type without a name, such as 0 or 4 for technologies and 11 for industries, drops the
    // name and the closing words but keeps the amount with the two spaces after it. Both views
    // must give the same line here.
    const std::tuple<SpyResult, int, const char*> cases[]{
        {TechnologySabotaged, 2, "<spy_actionnews2_9> 4000  <biological> <spy_multi_actiontext2_9>"},
        {TechnologySabotaged, 0, "<spy_actionnews2_9> 4000  "},
        {TechnologySabotaged, 4, "<spy_actionnews2_9> 4000  "},
        {IndustryHacked, 7, "<spy_multi_actiontext2_11> 4000  <resource5> <spy_multi_actiontext2_9>"},
        {IndustryHacked, 11, "<spy_multi_actiontext2_11> 4000  "},
    };
    for (const auto& [result, hitType, line] : cases) {
        EXPECT_EQ(GetSpyText2ByOP(result, {4000, hitType}), worded(line));
        EXPECT_EQ(GetSpyText4ByOP(result, {4000, hitType}), worded(line));
    }
}

// Builds a battle of France (1200) against Peru (3400), so that an expected headline shows by name
// and number which side it puts first. Designated initializers must follow the order in which
// WarStory declares its members. The blockade fields are not set here; the blockade test assigns
// them.
WarStory warStory(int operation, int WarWin, int LevelWinning = 0) {
    return {.operation = WarOperation{operation},
            .attackerID = 1200,
            .CountryNameX = "France",
            .defenderID = 3400,
            .CountryNameY = "Peru",
            .CapitalNameY = "Lima",
            .TechnologyType = "Space",
            .IndustryLostY = 12345,
            .WarWin = WarWin,
            .LevelWinning = LevelWinning};
}

TEST_F(NewsTexts, LandBattlesNameTheWinnerFirstAndGradeTheWin) {
    struct Scale {
        int operation;
        int WarWin;
        const char* form;
        std::vector<int> verbs;  // by level, from 0
    };
    // The position in verbs is the winning level, and the number there completes the key in form.
    // For operation 71 with WarWin 1, level 3 picks 434 and gives "France - 1200 <GAMEDETX434>
    // Peru - 3400 ". The space at the end of some forms is part of the expected text.
    const Scale scales[]{
        {71,
         1,
         "France - 1200 <GAMEDETX{}> Peru - 3400 ",
         {437, 437, 437, 434, 434, 436, 436, 433, 440, 441, 441, 428}},
        {71, 0, "Peru - 3400 <GAMEDETX{}> France (1200)", {437, 437, 434, 434, 435, 436, 436, 433, 440, 441, 441}},
        {71, -1, "France - 1200 <GAMEDETX{}> Peru - 3400 ", {428}},
        {72, 2, "France - 1200 <GAMEDETX{}> Peru - 3400", {717, 717, 718, 441, 717}},
        {72, 0, "Peru - 3400 <GAMEDETX{}> France (1200)", {437, 437, 719, 720}},
    };
    for (const Scale& scale : scales) {
        for (int level = 0; level < std::ssize(scale.verbs); ++level) {
            const WarStory story = warStory(scale.operation, scale.WarWin, level);
            // The form is known only at run time, so fmt needs fmt::runtime to accept it. The verb
            // number has to be filled in first, because worded looks up complete key names.
            const std::string headline = worded(fmt::format(fmt::runtime(scale.form), scale.verbs[level]));
            EXPECT_EQ(TitleTextAttacker(story), headline) << level;
            EXPECT_EQ(TitleTextWarShow(story), headline) << level;
        }
    }
    // Level 4 lies past the verbs listed for a lost operation 72: the headline goes back to naming
    // the attacker first, without parentheses.
    EXPECT_EQ(TitleTextWarShow(warStory(72, 0, 4)), worded("France - 1200 <GAMEDETX717> Peru - 3400"));
}

TEST_F(NewsTexts, ABlockadeOfOneSideIsToldAfterTotalWarAndStormAtSea) {
    // The columns are the operation, BlockadeX, BlockadeY and the end of the story. With 1 and 0
    // the lines about France follow the headline, with 0 and 2 those about Peru; 1 and 1, or 1 and
    // -1, add nothing. Operation 72 adds nothing even with 0 and 1.
    const std::tuple<int, int, int, const char*> cases[]{
        {71, 1, 0, "France (1200)\r\n<GAMEDETX431> France\r\n<GAMEDETX432>"},
        {71, 1, 1, "France (1200)"},
        {71, 1, -1, "France (1200)"},
        {72, 0, 1, "France (1200)"},
        {122, 0, 2, "<GAMEDETX551> Peru\r\n\r\n<GAMEDETX431> Peru\r\n<GAMEDETX432>"},
        {122, 0, 0, "<GAMEDETX551> Peru\r\n"},
    };
    for (const auto& [operation, attacker, target, ending] : cases) {
        WarStory story = warStory(operation, 0);
        story.BlockadeX = attacker;
        story.BlockadeY = target;
        // Matching the end also proves that nothing comes after the headline in the cases without
        // a blockade.
        EXPECT_THAT(TitleTextWarShow(story), EndsWith(worded(ending)));
    }
}

TEST_F(NewsTexts, TheAttackerAndTheNewsTellAnOperationDifferently) {
    // After the operation and WarWin come the attacker's text and the news text. Operation 124 has
    // no text for the attacker at all, though the news reports it.
    const std::tuple<int, int, const char*, const char*> cases[]{
        {9, -1, "<attack_results5> Peru", "France <GAMEDETX430> Peru"},
        {103, 1, "<GAMEDETX243> France <GAMEDETX262> <GAMEDETX684> Lima", "<GAMEDETX243> France <GAMEDETX310> Lima"},
        {104, 1,
         "<GAMEDETX243> France <GAMEDETX303> Lima <GAMEDETX304> Space <spy_actionnews2_9> 12345 "
         "<spy_multi_actiontext2_9>",
         "<GAMEDETX243> France <GAMEDETX423> Lima <GAMEDETX304> Space <spy_actionnews2_9> 12345 "
         "<spy_multi_actiontext2_9>"},
        {105, 0, "<GAMEDETX250>\r\n <GAMEDETX301> Lima <GAMEDETX302>",
         "<GAMEDETX243> France <GAMEDETX421> Lima <GAMEDETX422>"},
        {112, 0, "<attack_results1> Peru - 3400", "<thecountry> France <attack_results13> Peru"},
        {113, 1, "<new_update21> Peru. \r\n Space", "<new_update21> Peru. \r\nSpace"},
        {120, 2, "<GAMEDETX546> France. <war_text2>", "<GAMEDETX546> France. <war_text2>"},
        {124, 0, "", "<GAMEDETX419>\r\nFrance <GAMEDETX418> Peru"},
    };
    for (const auto& [operation, WarWin, attacker, news] : cases) {
        EXPECT_EQ(TitleTextAttacker(warStory(operation, WarWin)), worded(attacker));
        EXPECT_EQ(TitleTextWarShow(warStory(operation, WarWin)), worded(news));
    }

    WarStory cyberAttack = warStory(113, 0);
    // The attacker's view puts war_text1 in place of a technology of "0", while the news prints
    // the 0 as it stands.
    cyberAttack.TechnologyType = "0";
    EXPECT_EQ(TitleTextAttacker(cyberAttack), worded("<new_update21> Peru. \r\n<war_text1>"));
    EXPECT_EQ(TitleTextWarShow(cyberAttack), worded("<new_update21> Peru. \r\n0"));
}

TEST_F(NewsTexts, EveryOperationHasAHeadlineInTheNewsAndNoOtherCodeHas) {
    for (int code = -1; code <= 140; ++code) {
        // The code 129 is a gap inside the last range.
        const bool known = std::set({5, 6, 7, 9, 10, 71, 72}).contains(code) || (code >= 101 && code <= 113) ||
                           (code >= 120 && code <= 135 && code != 129);
        // These operations have a headline for WarWin 1 and 0 but none for -1. Operation 103 is
        // therefore empty at -1, while 101 still has its text.
        const bool needsOutcome = (code >= 103 && code <= 106) || code == 120 || code == 121;
        EXPECT_EQ(TitleTextWarShow(warStory(code, 1)).empty(), !known) << code;
        EXPECT_EQ(TitleTextWarShow(warStory(code, 0)).empty(), !known) << code;
        EXPECT_EQ(TitleTextWarShow(warStory(code, -1)).empty(), !known || needsOutcome) << code;
    }
}

TEST_F(NewsTexts, TheNewsKeepsACovertAttackerSecret) {
    for (const int operation : {111, 113, 121, 123, 130}) {
        EXPECT_THAT(TitleTextWarShow(warStory(operation, 1)), Not(HasSubstr("France"))) << operation;
    }
    // Secrecy depends on the outcome: operation 121 hides the attacker at WarWin 1 but names it at
    // 0.
    EXPECT_THAT(TitleTextWarShow(warStory(121, 0)), HasSubstr("France"));
}

TEST_F(NewsTexts, OutcomeAndWarheadWords) {
    // The numbers run opposite ways: status 1 takes war_text2 and status 2 takes war_text1.
    EXPECT_EQ(AttackTextStatus(1), text(Key::war_text2));
    EXPECT_EQ(AttackTextStatus(2), text(Key::war_text1));
    std::string warheads;
    // The bar after each word keeps empty results visible: type 0 leaves a bar at the very start,
    // and type 6 leaves two in a row at the end.
    for (int type = 0; type <= 6; ++type) warheads += WarHeadText(type) + "|";
    EXPECT_EQ(warheads, worded("|<warhead_type1>|<chemical>|<biological>|<emp>|<warhead_type2>||"));
}

TEST_F(NewsTexts, DestroyedTechnologiesAndWarheadPrograms) {
    using enum WarOperation;
    // Bombing ignores the levels, as the 5 for technology 13 shows. A cyber attack with levels
    // adds its opening words and the number, but with 0 levels gives the bare name. An unnamed
    // technology leaves only the opening words, or a single space.
    const std::tuple<int, WarOperation, int, const char*> cases[]{
        {13, BombIndustry, 5, "<apcs> <technology>"},
        {25, BombIndustry, 0, "<GAMEDETX46> <technology>"},
        {26, BombIndustry, 3, " "},
        {10, CyberAttack, 1234, "<spy_multi_actiontext2_11> <GAMEDETX16> <technology>: 1234"},
        {20, CyberAttack, 3, "<spy_multi_actiontext2_11> "},
        {26, CyberAttack, 3, "<spy_multi_actiontext2_11> "},
        {5, CyberAttack, 0, "<GAMEDETX6> <technology>"},
        {0, CyberAttack, 4, " "},
    };
    for (const auto& [technology, operation, levels, expected] : cases) {
        EXPECT_EQ(industryTypeDestroyedText(technology, operation, levels), worded(expected));
    }
    // The last value that is 1 decides: {1, 1, 0} gives the second facility's text although the
    // first is set as well. A -1 does not count as set.
    EXPECT_EQ(facilityTypeDestroyedText({1, 1, 1}), text(Key::GAMEDETX22));
    EXPECT_EQ(facilityTypeDestroyedText({1, 1, 0}), text(Key::GAMEDETX20));
    EXPECT_EQ(facilityTypeDestroyedText({1, 0, 0}), text(Key::GAMEDETX226));
    EXPECT_EQ(facilityTypeDestroyedText({0, -1, 0}), "");
}

TEST_F(NewsTexts, GeneralNewsFindsItsSubjectAtBothEndsOfEachFamily) {
    // Both ends of a family show that its offset is right: 1032 and 1040 lie 1025 above their
    // subjects, resource_type7 and resource_type15. A wrong offset would name a neighboring
    // subject.
    const std::pair<int, const char*> cases[]{
        {1002, "<multiplayer493> 1,234"},
        {1011, "<multiplayer490> 1,234 <resource_type1>"},
        {1032, "<multiplayer499> 1,234 <resource_type7>"},
        {1040, "<multiplayer499> 1,234 <resource_type15>"},
        {1041, "<multiplayer491> 1,234 <GAMEDETX576>"},
        {1043, "<multiplayer491> 1,234 <GAMEDETX57>"},
        {1060, "<multiplayer500> 1,234 <GAMEDETX63>"},
        {1061, "<multiplayer492> 1,234"},
        {1062, "<multiplayer460> 1,234 <extra_package1>"},
        {1063, "<multiplayer539>\r\n1,234 <GAMEDETX54> <multiplayer540>"},
        {1074, "<multiplayer539>\r\n1,234 <resource1> <GAMEDETX48> <resource_type1> <multiplayer540>"},
        {1103, "<multiplayer539>\r\n1,234 <resource5> <GAMEDETX48> <resource_type15> <multiplayer540>"},
    };
    for (const auto& [type, sentence] : cases) EXPECT_EQ(generalNewsText(NewsType{type}, 1234), worded(sentence));
}

TEST_F(NewsTexts, WorldMissionsTellTheirRewards) {
    // Failed missions use two keys each: mission 1 starts at 1685, so mission 12 starts at 1685 +
    // 2 * 11 = 1707. The amount of 5 appears in none of the stories with fixed rewards. Mission 9
    // prints its amount, and drops the whole reward line when it is 0.
    const std::tuple<int, int, const char*> cases[]{
        {100001, 5, "<GAMEUPDATE1685>\r\n<GAMEUPDATE1686>"},
        {100012, 5, "<GAMEUPDATE1707>\r\n<GAMEUPDATE1708>"},
        {200003, 5,
         "<GAMEUPDATE1656>...\r\n<GAMEUPDATE1657>\r\n<GAMEUPDATE1616>: +10 <GAMEDETX4>, +7 <GAMEDETX566>, +2 "
         "<GAMEDETX6>, +15 <GAMEDETX572>, +35 <GAMEDETX20>, +25 <GAMEDETX22>\r\n<GAMEUPDATE1621>: $1,000,000 "
         "<million>"},
        {200007, 5,
         "<GAMEUPDATE1669>\r\n<GAMEUPDATE1616>: +5 <GAMEDETX4>, +10 <GAMEDETX566>, +10 <multiplayer61>\r\n"
         "<GAMEUPDATE1671>"},
        {200009, 0, "<GAMEUPDATE1674>"},
        {200009, 250000, "<GAMEUPDATE1674>\r\n<GAMEUPDATE1675> $250,000 <million>"},
    };
    for (const auto& [code, reward, story] : cases) EXPECT_EQ(generalNewsText(NewsType{code}, reward), worded(story));
}

TEST_F(NewsTexts, EveryNewsTypeHasASentenceOfItsOwnAndAPicture) {
    std::set<std::string> sentences;
    std::set<std::string> pictures;
    for (const auto& [first, last] : {std::pair{1001, 1103}, {100001, 100012}, {200001, 200012}}) {
        for (int type = first; type <= last; ++type) {
            const std::string sentence = generalNewsText(NewsType{type}, 7);
            // The insertion reports false for a sentence that is already in the set, so two types
            // with the same wording fail here.
            EXPECT_TRUE(!sentence.empty() && sentences.insert(sentence).second) << type;
            EXPECT_THAT(sentence, Not(EndsWith("."))) << "the list adds the period";
            pictures.insert(generalNewsImage(NewsType{type}));
        }
        // Besides the direct neighbors of each range, the extreme values cover arithmetic on the
        // code: subtracting a range's start from INT_MIN would overflow.
        for (const int outside : {first - 1, last + 1, INT_MIN, INT_MAX}) {
            EXPECT_EQ(generalNewsText(NewsType{outside}, 7), "");
            EXPECT_EQ(generalNewsImage(NewsType{outside}), "news_general");
        }
    }
    EXPECT_EQ(generalNewsImage(NewsType{100009}), "icon_mission_ocean_treasures");
    // The sum allows one picture for the general news and one for each world mission, so a
    // mission's failure and success have to share theirs.
    EXPECT_EQ(std::ssize(pictures), 1 + worldMissionCount);
    for (const std::string& picture : pictures) {
        EXPECT_TRUE(device.assets.exists("Sprites/drawable-xxxhdpi/" + picture + ".png")) << picture;
    }
}

}  // namespace
}  // namespace taldris::News
