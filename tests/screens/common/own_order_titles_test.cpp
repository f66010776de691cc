// The titles, rows and buttons that a screen joins from two keys, or a key and a figure: each pattern, given here in
// German with its places reversed, must receive its pieces by their numbers.
#include <gmock/gmock.h>

#include "core/constants.h"
#include "core/government_type.h"
#include "core/governments.h"
#include "core/spy_codes.h"
#include "diplomacy/catalogue.h"
#include "diplomacy/diplomacy_requests.h"
#include "diplomacy/diplomacy_texts.h"
#include "presentation/language.h"
#include "presentation/language_id.h"
#include "presentation/news/war_texts.h"
#include "presentation/text.h"
#include "presentation/wording.h"
#include "screens/base/option_catalogue.h"
#include "screens/base/sent_kind.h"
#include "support/language_texts.h"
#include "support/test_game.h"
#include "war/armed_country.h"
#include "war/operation_names.h"
#include "war/operations.h"

namespace taldris::test {
namespace {

using testing::HasSubstr;

// An operation whose report counts the missiles and names their warhead.
constexpr int missileAttack = 9;

// Each pattern becomes "%2$s|%1$s" in the German table, so a screen that joins its pieces through
// the pattern shows the second one first, with a bar between. A screen that simply strings them
// together in English order shows no bar and fails. The constructor does this for each test; a
// test that needs another language or a pattern with more places adds it itself and then switches.
struct OwnOrderTitlesTest : testing::Test, TestGame {
    OwnOrderTitlesTest() {
        for (const char* pattern : patterns) giveText(device.assets, "de", pattern, "%2$s|%1$s");
        // Not a pattern but a piece that goes into one: the PartnersAll row must read "jeder Art|"
        // and then its other key.
        giveText(device.assets, "de", "every_partnership_kind", "jeder Art");
        // The two forms end differently, "Min-1" and "Min-n", so a check can tell which plural was
        // picked.
        givePlurals(device.assets, "de", "time_minutes", "Minuten",
                    "<item quantity=\"one\">%s Min-1</item><item quantity=\"other\">%s Min-n</item>");
        // This comes last because selecting a language reads its table; texts given afterwards
        // would not be seen until the language is set again.
        Language::Instance->SetLangugae(LanguageId::German);
    }
    // The language instance is shared by the whole test program. Without this reset, the tests
    // that run next would find German, or whichever language the test body chose last.
    ~OwnOrderTitlesTest() override { Language::Instance->SetLangugae(LanguageId::English); }

    // Builds the expected text from the language set at the moment of the call, so it must run
    // after the switch to German. For reversed(Key::send, Key::tokens_object) it gives the text of
    // tokens_object, a bar, then the text of send.
    static std::string reversed(Key first, Key second) { return text(second) + "|" + text(first); }

    // Each of these is filled with two pieces. A pattern with more places, such as
    // phrase_numbered_country, is given in the test that uses it. A new two-piece phrase has to be
    // added here before a German expectation with a bar can hold for it.
    static constexpr const char* patterns[] = {
        "phrase_attack_operations",
        "phrase_missile_operations",
        "phrase_united_nations_list",
        "phrase_election_votes",
        "phrase_send_invitation",
        "phrase_research_rating",
        "phrase_alliance_bank",
        "phrase_bonus_video",
        "phrase_price_and_turns",
        "phrase_partners_at_united_nations",
        "phrase_warhead_kind",
        "phrase_send_tokens",
        "phrase_select_tokens",
        "phrase_information_about",
        "phrase_back_to",
        "phrase_deposits_of",
        "phrase_factories_of",
        "phrase_start_over_confirmation",
        "phrase_diplomacy_messages",
        "phrase_show_mailbox",
        "phrase_partnership_list",
        "phrase_spoken_select",
        "phrase_united_nations_agenda",
        "phrase_update_partnerships",
        "phrase_rating_bonus",
        "phrase_sell_goods",
        "phrase_most_units",
        "phrase_you_sent",
        "phrase_buy_option",
        "phrase_owned_units",
        "phrase_country_and_number",
        "phrase_takes_turns",
        "phrase_gift_allowance",
        "phrase_buildable_most",
    };
};

// Each row names a screen, a path to a text on it and the pieces expected there. A match on part
// of the text is enough, because some of these texts go on after the joined pieces or start before
// them.
TEST_F(OwnOrderTitlesTest, AMenuRowOrAButtonTakesItsKeysInTheLanguagesOrder) {
    // The popMessage row of the token popup expects this figure, as the count of 1000 that stands
    // before the bar.
    game.tokensCanSendToFriends = 1000;
    const struct {
        ScreenId screen;
        const char* path;
        // The expected texts are built when the table is, which is after the fixture has selected
        // German, so they come from the same language as the screens.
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
        {ScreenId::showGameDiplomacyMessages, "title", reversed(Key::relations, Key::GAMEUPDATE1418)},
        {ScreenId::menuSelectDiplomacy, "options/UnreadMessages/choose",
         Diplomacy::mailboxText(codeOf(Mailbox::Unread)) + "|" + text(Key::GAMEUPDATE1417)},
        {ScreenId::menuSelectDiplomacy, "options/PartnersAll/choose", "jeder Art|" + text(Key::multiplayer119)},
        {ScreenId::showGameUnitedNations, "links/Menu/choose", reversed(Key::united_nations_1, Key::united_nations_60)},
        {ScreenId::menuSelectDiplomacy, "options/PartnersUnitedNations/choose",
         reversed(Key::multiplayer119, Key::multiplayer131)},
        {ScreenId::menuSelectDiplomacyChangePartnership, "menuTitle",
         reversed(Key::multiplayer147, Key::multiplayer309)},
        {ScreenId::showGameTokensSend, "title", reversed(Key::send, Key::tokens_object)},
        {ScreenId::showGameTokensSend, "choices/Tokens/detail", reversed(Key::select, Key::tokens_object)},
        {ScreenId::popSendTokensNumber, "popTitle", reversed(Key::send, Key::tokens_object)},
        {ScreenId::menuFreeTokens, "options/888/choose", reversed(Key::send, Key::tokens_object)},
        {ScreenId::popSendTokensNumber, "popMessage",
         counted(Key::extra_package1, 1000) + "|" + text(Key::multiplayer223)},
        {ScreenId::showGameBuildWeaponsScreen, "can_produce_txt", reversed(Key::resource43, Key::resource48)},
    };
    // The screen is shown anew for each row, even where neighbouring rows share it, so a row does
    // not lean on the one before. The path is printed on failure because the loop has one
    // expectation for the whole table.
    for (const auto& [screen, path, expected] : cases) {
        show(screen);
        EXPECT_THAT(read(path), HasSubstr(expected)) << path;
    }
}

// A title of two keys, a row's kind and a spoken hint that names its screen.
TEST_F(OwnOrderTitlesTest, ATitleARowAndASpokenHintTakeTheirKeysInTheLanguagesOrder) {
    // The title of the destroy popup is expected to end up with resource_type1 in front, so the
    // factory chosen must be number 1 before the popup is shown.
    game.FactoryID = 1;
    const struct {
        ScreenId screen;
        const char* path;
        std::string expected;
    } cases[] = {
        {ScreenId::showGameLandExploreScreen, "rows/Wood/type", reversed(Key::resource29, Key::resource_type1)},
        {ScreenId::popDestroyFactories, "popTitle", reversed(Key::resource5, Key::resource_type1)},
        {ScreenId::popResetPlayerConfirm, "popTitle", reversed(Key::multiplayer501, Key::GAMEUPDATE1444)},
    };
    // Here the whole text must be equal, so a stray word or space around the joined pieces also
    // fails.
    for (const auto& [screen, path, expected] : cases) {
        show(screen);
        EXPECT_EQ(read(path), expected) << path;
    }
    // These two buttons stay outside the table because their spoken hint is compared, not the text
    // that read returns.
    show(ScreenId::showGameSettings);
    EXPECT_EQ(widget<Button>("backButton").spoken(), reversed(Key::BACK, Key::game_instructions54));
    show(ScreenId::popSetNotificationsOptions);
    EXPECT_EQ(widget<Button>("HelpIcon").spoken(), reversed(Key::MULTIPL175, Key::GAMEDETX51));
}

// What the screen reader says on a button that leads back or opens a choice: the verb where the language puts it.
TEST_F(OwnOrderTitlesTest, ASpokenHintTakesItsVerbAndItsPlaceInTheLanguagesOrder) {
    // The first entry of the operation list supplies the code in the path, the window to open and
    // the expected name, so the three agree whichever operation stands first.
    const OperationInfo& firstOperation = warOperations().front();
    const struct {
        ScreenId screen;
        // A string and not a character pointer as in the tables above: one path is put together
        // from a number, and a pointer into that temporary would be left dangling once the row was
        // built.
        std::string path;
        std::string expected;
    } cases[] = {
        {ScreenId::showGameWarRoomGenerals, "imageBack", reversed(Key::BACK, Key::war_room)},
        {ScreenId::showGameWarRoomResults, "imageViewTop", reversed(Key::select, Key::news)},
        {ScreenId::showGameWarRoomResults, "imageNewsTop", reversed(Key::BACK, Key::war_news_title)},
        {ScreenId::showGameNewsReward, "cornerButton", reversed(Key::select, Key::news)},
        {ScreenId::menuSelectWarAction, "options/" + std::to_string(firstOperation.code()) + "/choose",
         text(Key::GAMEDETX51) + "|" + operationName(firstOperation.operation)},
    };
    armForWar(game);
    // The action menu must be opened for the window this operation belongs to, or its row may not
    // be listed. Both this and the arming have to come before the first show.
    game.windowType = codeOf(firstOperation.window());
    for (const auto& [screen, path, expected] : cases) {
        show(screen);
        EXPECT_EQ(widget(path).spoken(), expected) << path;
    }
}

TEST_F(OwnOrderTitlesTest, AFigureAndANameStandWhereTheLanguagePutsThem) {
    game.allianceName = "TheDawn";
    show(ScreenId::showGameAllianceBank);
    // The pattern is reversed, so the alliance's name is the first piece and the label the second:
    // the label comes out in front of the bar and "TheDawn" behind it.
    EXPECT_THAT(read("title"), HasSubstr(text(Key::multiplayer256) + "|TheDawn"));

    // The screen code says which catalogue the popup explains and the type says which entry of it.
    // The type is changed below, and the popup is shown again so that its text is built for the
    // new entry.
    game.optionInformationScreen = codeOf(OptionCatalogue::GovernmentTypes);
    game.optionInformationType = 1;
    show(ScreenId::popOptionInformation);
    // For this type just the label and the bar are checked; the figure after the bar is left open.
    EXPECT_THAT(read("popMessage"), HasSubstr(text(Key::multiplayer34) + "|"));
    game.optionInformationType = codeOf(GovernmentType::Fascism);
    show(ScreenId::popOptionInformation);
    // The bonus is taken from the government's own entry, so the test keeps up when that figure
    // changes. The plus sign belongs to the piece and must travel with the percentage to its new
    // place.
    const int spyBonus = findGovernment(game.optionInformationType)->spyBonus;
    EXPECT_THAT(read("popMessage"), HasSubstr(text(Key::multiplayer41) + "|+" + percent(spyBonus)));

    armForWar(game);
    game.selectedMission = missileAttack;
    game.BallisticWarHead = 5;
    show(ScreenId::showGameWarRoomResults);
    // The line break in front pins the warhead's name to the start of its line. Without it, the
    // check would also pass if other words came before the name.
    EXPECT_THAT(read("txt_BallisticAttack"),
                HasSubstr(lineBreak + News::WarHeadText(5) + "|" + text(Key::attack_results7)));
}

// The Fresh Start option's state agrees with the option's name, on the options screen and at the game's end, apart
// from a protection's state.
TEST_F(OwnOrderTitlesTest, AnOptionsStateTakesItsOwnWord) {
    // In Spanish, whose table is read after these are given.
    giveText(device.assets, "es", "option_state_active", "activado");
    giveText(device.assets, "es", "option_state_not_active", "desactivado");
    // The two state words must be in the table before this switch. The fixture's reversed patterns
    // were given for German alone, so Spanish joins its other phrases in its own way here.
    Language::Instance->SetLangugae(LanguageId::Spanish);
    // With the option not yet taken, its row must say "desactivado"; setting gameOptions to 1 and
    // showing the screen again must turn the same row to "activado".
    show(ScreenId::showGamePackages);
    EXPECT_EQ(read("rows/1/explain"), text(Key::multiplayer466) + " - desactivado");
    game.gameOptions = 1;
    show(ScreenId::showGamePackages);
    EXPECT_EQ(read("rows/1/explain"), text(Key::multiplayer466) + " - activado");
    game.LandX = 0;
    // gameOptions is still 1 from above, so the closing text must use the same word for the option
    // as its row did.
    show(ScreenId::showGameEnd);
    EXPECT_THAT(read("endText2"), HasSubstr(text(Key::multiplayer466) + " - activado"));
}

// A menu's title and its last rung, a sent popup and the spoken rows of a factory and a token option.
TEST_F(OwnOrderTitlesTest, AVerbAndItsObjectOrAFigureAndItsUnitsTakeTheLanguagesOrder) {
    show(ScreenId::menuSellResources);
    // The verb is the first piece, so the reversed pattern puts it last. What stands before the
    // bar is left open.
    EXPECT_THAT(read("menuTitle"), testing::EndsWith("|" + text(Key::sell_heading)));
    // The reader must be on before the screen is shown, since the row is expected to carry its
    // spoken form. It goes off again after that one read, and the subtitle that follows is read
    // from the screen already shown.
    device.reader.on = true;
    show(ScreenId::showGameBuildWeaponsScreen);
    EXPECT_THAT(read("rows/Robots/own"), testing::StartsWith("0|" + text(Key::GAMEDETX106)));
    device.reader.on = false;
    // The figure with its units is one piece and stays together: the count of 5 comes before the
    // bar here, and a count of 3 on the factories screen.
    EXPECT_EQ(read("subTitle_txt"), counted(Key::MULTIPL138, 5) + "|" + text(Key::resource47));
    show(ScreenId::showGameFactoriesScreen);
    EXPECT_EQ(read("subTitle_txt"), counted(Key::MULTIPL138, 3) + "|" + text(Key::resource35));

    game.selectedTokens = 100;
    // The kind selects what the popup says was sent, and selectedTokens gives the count. Both are
    // read into the text on show, so they are set first.
    game.typeMessageShow = codeOf(SentKind::Tokens);
    show(ScreenId::popMessageSent);
    EXPECT_EQ(read("popupText"), counted(Key::extra_package1, 100) + "|" + text(Key::multiplayer175));
    show(ScreenId::showGamePackages);
    // A spoken hint can be checked with the reader off, because it is asked of the button itself.
    // The verb is the second piece here and so comes first.
    EXPECT_THAT(widget<Button>("rows/8/buy").spoken(), testing::StartsWith(text(Key::buy) + "|"));
}

// A country and its player's number, on the home screen and in a message form's receiver and subject.
TEST_F(OwnOrderTitlesTest, ACountryAndItsNumberTakeTheLanguagesForm) {
    // Three places are offered and the second is left out on purpose, as a language may do. The
    // number is the third piece and the country the first, so player 42 of Darivmark reads
    // "42|Darivmark".
    giveText(device.assets, "it", "phrase_numbered_country", "%3$s|%1$s");
    giveText(device.assets, "it", "phrase_send_message_to", "%3$s|%1$s");
    // In Italian, whose table is read after these are given.
    Language::Instance->SetLangugae(LanguageId::Italian);
    std::tie(game.CountryNameX, game.uID) = std::tuple("Darivmark", 42);
    show(ScreenId::showGameMainScreen);
    EXPECT_EQ(read("mCountry"), " 42|Darivmark");

    // Receiver and target get different numbers and names, so a summary that took one for the
    // other would show it.
    std::tie(game.sendMessageToPlayerID, game.receiverCountryName) = std::tuple(37, "Serravia");
    std::tie(game.targetSelection, game.targetCountryName) = std::tuple(41, "Taldoran");
    game.selectedMessage = Catalogue::attackOnPlayer;
    show(ScreenId::showGameDiplomacySendMessage);
    // Two patterns are nested in the first line. The country form makes "37|Serravia", and the
    // message form then puts that before its label with a second bar. The second line gives the
    // message's words with the target in the same country form, "41|Taldoran".
    EXPECT_EQ(read("summary"), lines("37|Serravia|" + text(Key::MULTIPL140),
                                     words(Diplomacy::messageText(Catalogue::attackOnPlayer), "41|Taldoran")));
}

// The other places that name a country or a leader with the player's number, and a choice's caption once its country
// is chosen, each in the language's form rather than after the English dash.
TEST_F(OwnOrderTitlesTest, EveryNumberedCountryAndChosenCountryTakeTheLanguagesForm) {
    giveText(device.assets, "it", "phrase_numbered_country", "%3$s|%1$s");
    giveText(device.assets, "it", "phrase_numbered_leader", "%3$s|%1$s");
    giveText(device.assets, "it", "phrase_chosen_country", "%3$s|%1$s");
    // Place six is the number, place four the country and place two the last piece, so the
    // shipment to player 37 must begin "37|Taldoran|".
    giveText(device.assets, "it", "phrase_about_to_ship_numbered", "%6$s|%4$s|%2$s");
    giveText(device.assets, "it", "phrase_request_demand", "%1$s %2$s (%4$s)");
    Language::Instance->SetLangugae(LanguageId::Italian);
    // The chosen target, the loaded target and the country's own record share the number 16, so
    // the screens treat Calavria as both chosen and loaded.
    std::tie(game.targetSelection, game.loadedTargetID, game.PlayerIDY) = std::tuple(16, 16, 16);
    std::tie(game.CountryNameY, game.PlayerAllianceY) = std::tuple("Calavria", 0);
    // The framed country is 13, not 16, so a caption or summary that mixed it up with the target
    // would fail.
    std::tie(game.targetCountryFrame, game.PlayerIDF, game.CountryNameF) = std::tuple(13, 13, "Vorlatia");
    game.selectedMission = codeOf(SpyMission::FrameCountry);
    std::tie(game.allianceLeaderID, game.allianceLeaderCountry) = std::tuple(42, "Darivmark");
    std::tie(game.selectedPlayerID, game.receiverCountryName) = std::tuple(41, "Taldoran");
    // The shipment brings its own number, 37, but shares the receiver's name with the offer. That
    // is why Taldoran is expected with 41 in the offer's summary and with 37 in the shipment's.
    std::tie(game.shipmentType, game.shipmentQuantity, game.shipmentCountryID) = std::tuple(7, 20, 37);
    const struct {
        ScreenId screen;
        const char* path;
        std::string expected;
    } cases[] = {
        {ScreenId::showGameSpyCenter, "choices/Target/choose", "Calavria|" + text(Key::multiplayer180)},
        {ScreenId::showGameSpyCenter, "choices/Frame/choose", "Vorlatia|" + text(Key::GAMEDETX528)},
        {ScreenId::showGameSpyCenter, "spy_commit_text", text(Key::multiplayer365) + " 16|Calavria"},
        {ScreenId::showGameSpyCenter, "spy_commit_text", text(Key::multiplayer368) + " 13|Vorlatia"},
        {ScreenId::showGameWarRoom, "choices/Target/choose", "Calavria|" + text(Key::multiplayer180)},
        {ScreenId::showGameWarRoom, "summary", text(Key::multiplayer399) + " 16|Calavria /"},
        {ScreenId::showGameUnitedNations, "choices/Target/choose", "Calavria|" + text(Key::multiplayer180)},
        {ScreenId::showGameAllianceInformation, "allianceInformationTxt", "42|"},
        {ScreenId::showGameDiplomacySendOffer, "summary", text(Key::multiplayer192) + " 41|"},
        {ScreenId::showGameDiplomacySendShipment, "summary", "37|Taldoran|"},
    };
    // Two rows read the same spy summary, once for the target and once for the framed country,
    // which is why the match is on a part of the text.
    for (const auto& [screen, path, expected] : cases) {
        show(screen);
        EXPECT_THAT(read(path), HasSubstr(expected)) << path;
    }

    // Before a request's type is chosen, its label is said once, before its target.
    std::tie(game.LandX, game.JoinTimeX) = std::tuple(Constants::UNNewPlayerCanDoActionsLand, 0);
    show(ScreenId::showGameUnitedNations);
    // The line break directly after the target closes the line, so a label repeated behind the
    // country would fail.
    EXPECT_THAT(read("summary"), testing::StartsWith(text(Key::united_nations_30) + " 16|Calavria" + lineBreak));

    // A token gift's receiver, where the language names it with its number rather than the number's label.
    giveText(device.assets, "it", "phrase_gift_receiver", "%1$s %5$s");
    // Italian is already selected, but setting it again has the table read with the pattern just
    // given.
    Language::Instance->SetLangugae(LanguageId::Italian);
    std::tie(game.selectedPlayerID, game.selectedTokens) = std::tuple(7, 0);
    std::tie(game.receiverLeaderTitle, game.receiverLeaderName, game.receiverCountryName) =
        std::tuple(1, "Yevna", "Drosvia");
    show(ScreenId::showGameTokensSend);
    // With no tokens chosen, the summary is the receiver alone. Place one of the gift pattern is
    // the label and place five the leader, already numbered as "7|" by the leader form.
    EXPECT_EQ(read("summary"),
              words(Key::multiplayer192,
                    "7|" + Map::leaderOfCountryText(1, "Yevna", "Drosvia", Map::TitlePlace::InSentence)));

    // A land battle that the defender won names the attacker who was repelled with its number, in the same form.
    const News::WarStory repelled{.operation = WarOperation::TotalWar,
                                  .attackerID = 20,
                                  .CountryNameX = "Parvazan",
                                  .defenderID = 42,
                                  .CountryNameY = "Darivmark",
                                  .WarWin = 0,
                                  .LevelWinning = 1};
    // WarWin is 0, so the defender is named first, as "42|Darivmark", and the attacker last, as
    // "20|Parvazan". The story is passed straight to the title function, so no screen has to be
    // shown.
    EXPECT_EQ(News::TitleTextWarShow(repelled), words("42|Darivmark", Key::GAMEDETX437, "20|Parvazan"));

    // A language that brackets a leader's country already numbers a leader in a form of its own, and a country as
    // before.
    giveText(device.assets, "es", "phrase_numbered_country", "%3$s|%1$s");
    giveText(device.assets, "es", "phrase_numbered_leader", "%1$s, no. %3$s");
    Language::Instance->SetLangugae(LanguageId::Spanish);
    show(ScreenId::showGameAllianceInformation);
    // The leader is still player 42 of Darivmark from above. The leader form puts ", no. 42" after
    // the country, while the news title below keeps "42|Darivmark", so the two forms must not be
    // swapped.
    EXPECT_THAT(read("allianceInformationTxt"), HasSubstr("Darivmark, no. 42"));
    EXPECT_THAT(News::TitleTextWarShow(repelled), testing::StartsWith("42|Darivmark"));
}

// With a screen reader on, the home screen says the country before its number, and counts the minutes to a turn.
TEST_F(OwnOrderTitlesTest, TheHomeScreensCountryAndNextTurnTakeTheLanguagesForm) {
    game.CountryNameX = "Darivmark";
    device.reader.on = true;
    show(ScreenId::showGameMainScreen);
    EXPECT_EQ(read("mCountry"), " Darivmark|" + text(Key::multiplayer116));
    // The end alone is checked, because the figure in front depends on the clock. "Min-n" shows
    // that the plural form was used.
    EXPECT_THAT(read("turnTime"), testing::EndsWith(" Min-n"));
}

// A language whose word for a million is an abbreviation ends the bank's sentence with the abbreviation's own stop.
TEST_F(OwnOrderTitlesTest, AnAbbreviationAtASentencesEndIsItsStop) {
    givePlurals(device.assets, "cs", "million", "mil.", R"(<item quantity="other">%s mil.</item>)");
    // This pattern has no full stop of its own, so a doubled stop could come only from the step
    // that closes the sentence after the abbreviation.
    giveText(device.assets, "cs", "phrase_bank_transfer", "%1$s %2$s");
    Language::Instance->SetLangugae(LanguageId::Czech);
    game.allianceName = "TheDawn";
    game.PlayerAllianceX = 3;
    show(ScreenId::menuSelectAlliance);
    press("options/Bank/choose");
    const nlohmann::json deposit = {
        {"dPlayerID", 7}, {"dLeaderName", "Ada"}, {"dLeaderTitle", 3}, {"dCountryName", "Norland"},
        {"dMoney", 650},  {"dTime", 1700000000},  {"dType", 1}};
    // Pressing the bank option asks for the money pool, and this reply lets the screen open with
    // its row. The counts of 1 match the single deposit, which the inner braces wrap into a list.
    answerWithPayload("alliance_get_money_pool", {{"totalData", 1},
                                                  {"howManyShowingNow", 1},
                                                  {"allianceLeaderID", 7},
                                                  {"allianceLeaderName", "Ada"},
                                                  {"allianceLeaderTitle", 3},
                                                  {"allianceLeaderCountry", "Norland"},
                                                  {"allianceJoin", 0},
                                                  {"allianceName", "TheDawn"},
                                                  {"allianceBank", 650},
                                                  {"PackageData", {deposit}}});
    // Both halves are needed: the first alone would accept "mil..", and the second alone would
    // accept a sentence that ended some other way.
    EXPECT_THAT(read("rows/0/body"), testing::AllOf(testing::EndsWith("mil."), testing::Not(HasSubstr(".."))));
}

}  // namespace
}  // namespace taldris::test
