// The titles, rows and buttons that a screen joins from two keys, or a key and a figure: each pattern, given here in
// German with its places reversed, must receive its pieces by their numbers.
#include <gmock/gmock.h>

#include "presentation/language.h"
#include "presentation/language_id.h"
#include "presentation/news/war_texts.h"
#include "presentation/text.h"
#include "presentation/wording.h"
#include "screens/base/option_catalogue.h"
#include "support/language_texts.h"
#include "support/test_game.h"
#include "war/armed_country.h"

namespace taldris::test {
namespace {

using testing::HasSubstr;

// An operation whose report counts the missiles and names their warhead.
constexpr int missileAttack = 9;

struct OwnOrderTitlesTest : testing::Test, TestGame {
    OwnOrderTitlesTest() {
        for (const char* pattern : patterns) giveText(device.assets, "de", pattern, "%2$s|%1$s");
        Language::Instance->SetLangugae(LanguageId::German);
    }
    ~OwnOrderTitlesTest() override { Language::Instance->SetLangugae(LanguageId::English); }

    static std::string reversed(Key first, Key second) { return text(second) + "|" + text(first); }

    static constexpr const char* patterns[] = {
        "phrase_attack_operations",   "phrase_missile_operations",
        "phrase_united_nations_list", "phrase_election_votes",
        "phrase_send_invitation",     "phrase_research_rating",
        "phrase_alliance_bank",       "phrase_bonus_video",
        "phrase_price_and_turns",     "phrase_partners_at_united_nations",
        "phrase_warhead_kind",        "phrase_send_tokens",
        "phrase_select_tokens",
    };
};

TEST_F(OwnOrderTitlesTest, AMenuRowOrAButtonTakesItsKeysInTheLanguagesOrder) {
    const struct {
        ScreenId screen;
        const char* path;
        std::string expected;
    } cases[] = {
        {ScreenId::menuSelectWar, "options/Attack/choose", reversed(Key::attack_window, Key::GAMEUPDATE1475)},
        {ScreenId::menuSelectWar, "options/Missiles/choose", reversed(Key::game_instructions289, Key::GAMEUPDATE1475)},
        {ScreenId::menuSelectUnitedNations, "options/OwnRequests/choose",
         reversed(Key::multiplayer345, Key::multiplayer402)},
        {ScreenId::menuSelectUnitedNations, "options/ResolutionsAgainst/choose",
         reversed(Key::multiplayer346, Key::multiplayer403)},
        {ScreenId::showGameAllianceElectionsVotes, "title", reversed(Key::multiplayer551, Key::election_votes)},
        {ScreenId::popSendFriendInvite, "confirmButton", reversed(Key::send, Key::notifications25)},
        {ScreenId::menuFreeTokens, "options/777/choose", reversed(Key::daily_bonus, Key::GAMEDETX732) + " + "},
        {ScreenId::showGameLandExploreScreen, "subTitle_txt", labelled(Key::GAMEDETX49, text(Key::money) + "|$")},
        {ScreenId::popEnterGameMessage, "popupText", reversed(Key::multiplayer119, Key::multiplayer131) + ": "},
        {ScreenId::showGameTokensSend, "title", reversed(Key::send, Key::tokens_object)},
        {ScreenId::showGameTokensSend, "choices/Tokens/detail", reversed(Key::select, Key::tokens_object)},
        {ScreenId::popSendTokensNumber, "popTitle", reversed(Key::send, Key::tokens_object)},
        {ScreenId::menuFreeTokens, "options/888/choose", reversed(Key::send, Key::tokens_object)},
    };
    for (const auto& [screen, path, expected] : cases) {
        show(screen);
        EXPECT_THAT(read(path), HasSubstr(expected)) << path;
    }
}

TEST_F(OwnOrderTitlesTest, AFigureAndANameStandWhereTheLanguagePutsThem) {
    game.allianceName = "TheDawn";
    show(ScreenId::showGameAllianceBank);
    EXPECT_THAT(read("title"), HasSubstr(text(Key::multiplayer256) + "|TheDawn"));

    game.optionInformationScreen = codeOf(OptionCatalogue::GovernmentTypes);
    game.optionInformationType = 1;
    show(ScreenId::popOptionInformation);
    EXPECT_THAT(read("popMessage"), HasSubstr(text(Key::multiplayer34) + "|"));

    armForWar(game);
    game.selectedMission = missileAttack;
    game.BallisticWarHead = 5;
    show(ScreenId::showGameWarRoomResults);
    EXPECT_THAT(read("txt_BallisticAttack"),
                HasSubstr(lineBreak + News::WarHeadText(5) + "|" + text(Key::attack_results7)));
}

}  // namespace
}  // namespace taldris::test
