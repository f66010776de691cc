/*
 * Drives the alliance screens as a player would, by pressing options and typing into entries, and
 * checks what they show, what they post and what changes in the game. Most tests use one fixture,
 * which makes the player the leader of alliance 7: they write fields of the shared game object,
 * show a screen, make their choices and then answer the posted request by its script name. The
 * numeric code in an answer has a meaning only within its own script. A screen is shown again
 * after a field or the language changes, so that its texts are read afresh.
 */
#include <gmock/gmock.h>

#include "alliances/alliance_requests.h"
#include "alliances/alliance_rules.h"
#include "alliances/alliance_texts.h"
#include "alliances/computer_alliances.h"
#include "core/cooldowns.h"
#include "core/row_schema.h"
#include "diplomacy/catalogue.h"
#include "presentation/language.h"
#include "presentation/language_id.h"
#include "presentation/text.h"
#include "screens/base/option_list.h"
#include "support/language_texts.h"
#include "support/test_game.h"

namespace taldris::test {
namespace {

using nlohmann::json;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;
using testing::UnorderedElementsAre;

constexpr ScreenId hub = ScreenId::showGameAllianceInformation;

// The leader of alliance 7, "Dawn".
struct InAlliance : testing::Test, TestGame {
    InAlliance() {
        // Two numbers that tests later move apart: PlayerAllianceX is the player's own alliance
        // and allianceID the one on show. Leadership follows from allianceLeaderID being the
        // player's own number, so changing that field alone makes the player a plain member.
        game.PlayerAllianceX = game.allianceID = 7;
        game.allianceName = "Dawn";
        game.allianceDescription = "Old";
        game.allianceLeaderID = playerNumber;
        game.allianceLeaderTitle = 1;
        // Exactly the price of an election: one successful start brings the count to 0.
        giveTokens(300);
    }

    // Follows the new count with updateTokensInformation. A test that needs the number only in a
    // title writes tokensNum directly.
    void giveTokens(int count) {
        game.tokensNum = count;
        game.updateTokensInformation();
    }

    // Takes the path of an option without its last part: "actions/leaveAlliance" presses the
    // button "actions/leaveAlliance/choose".
    void choose(const std::string& option) { press(option + "/choose"); }

    // Needs an entry to be open already, either through a choice or because a closed notice has
    // led back to one.
    void enter(std::string_view typed) {
        type("inputField", typed);
        press("confirmButton");
    }

    // Closes the notice, and says what it was.
    std::pair<Message, ReturnTo> notice() {
        // Both values are read before the press, because closing the notice leads on to another
        // screen.
        const std::pair shown{message(), returnTo()};
        press("closeButton");
        return shown;
    }

    // Shows the screen anew, so the answer reflects the game's fields as they are at the call. The
    // names come in the list's own order, which lets callers compare the order as well.
    std::vector<std::string> offered(ScreenId id, const char* list) {
        show(id);
        std::vector<std::string> names;
        const auto& options = widget<OptionList>(list);
        for (std::size_t index = 0; index < options.size(); ++index) {
            // An option that the role forbids may still stand in the list as inactive, so counting
            // the list's size would not tell what is offered.
            if (options[index].isActive()) names.push_back(options[index].name());
        }
        return names;
    }

    // Answers a list request with a page of one row. The total is sent as given and need not match
    // that row, so a list of 11 can be played with a single record. The header brings the fields
    // that a reply carries beside its rows.
    template <typename Record>
    void answerList(std::string_view script, const Record& record, int total, json header) {
        json row;
        // Each column goes out under its reply key, including those the test left at their
        // defaults, so the screen receives a complete row.
        forEachValue(record, [&](const auto& column, const auto& value) { row[std::string(column.replyKey)] = value; });
        header.update({{"totalData", total}, {"howManyShowingNow", 1}, {"PackageData", json::array({row})}});
        answerWithPayload(script, header);
    }
};

TEST(AllianceEntries, LoseTheCharactersThatTheyMayNotHold) {
    // A name keeps its plain letters alone: the blanks, the accented letter and the digit all go.
    // A password keeps digits too, and a description also keeps blanks and some punctuation, but
    // loses braces, line breaks and accented letters.
    EXPECT_EQ(Alliance::filteredName("My Allianc\u00e9 1"), "MyAllianc");
    EXPECT_EQ(Alliance::filteredPassword("a-B 9_"), "aB9");
    EXPECT_EQ(Alliance::filteredDescription("Hi {w}\n[x]\\^_`|~\u00e9!"), "Hi w[x]\\^_!");
}

TEST_F(InAlliance, RequestsPostTheirFieldsInOrderAndLogTheirIrregularLines) {
    using namespace requests;
    // The same code differs from script to script: 2 is a missing uID for the money pool and a bad
    // security code for a joint attack. Code 1 is listed too, since leaving a joint attack logs a
    // line on success.
    const std::tuple<const Request&, std::vector<std::string>, int, const char*> cases[] = {
        {AllianceJoin, {"allianceID", "alliancePassword"}, 9, "AllianceJoinRequest - Problem with data"},
        {AllianceJointMembers, {"cPage", "jointAttackID"}, 4, "AllianceJointMembersRequest - Case did not find data"},
        {AllianceGetMoneyPoolData,
         {"allianceID", "actionType", "cPage"},
         2,
         "AllianceGetMoneyPoolDataStatus - Case did not find the uID"},
        {AllianceLeaveJointAttack,
         {"allianceID", "jointAllianceAttackID"},
         1,
         "AllianceLeaveJointAttackStatus - Success"},
        {AllianceWithdrawMoneyFromBank,
         {"allianceID", "moneyAmount", "targetID"},
         7,
         "AllianceWithdrawMoneyFromBankRequest - Case got alliance donation in the last 24 hours"},
        {AllianceSendJointAttack,
         {"allianceID", "mMessage", "targetID", "timeFrame"},
         2,
         "AllianceSendJointAttackRequest - Case security code not good"},
        {AllianceStartElections, {}, 5, "AllianceStartElectionsRequest - Do not have enough tokens"},
    };
    for (const auto& [request, fields, code, line] : cases) {
        game.launch(request);
        const auto posted = device.http.last(request.script).fieldNames();
        // The first three fields of a post are skipped and the table lists those that follow, in
        // order. The empty list for the elections therefore means a post of exactly three fields.
        EXPECT_EQ(std::vector(posted.begin() + 3, posted.end()), fields);
        answer(request.script, code);
        EXPECT_EQ(device.log.lines.back(), line);
    }
}

TEST_F(InAlliance, TheHubAndTheMenuOfferWhatTheRoleAllows) {
    // Both lambdas show their screen again at each call, so the changes of fields between the
    // expectations take effect.
    const auto onHub = [this] { return offered(hub, "actions"); };
    const auto inMenu = [this] { return offered(ScreenId::menuSelectAlliance, "options"); };
    EXPECT_THAT(onHub(), IsSupersetOf({"allianceBankWithdraw", "updateAlliance", "startAllianceElections"}));
    EXPECT_EQ(inMenu().size(), 12U);

    // With another leader the player is a plain member. The running election brings the options to
    // stand and to see the votes, and the full set below shows that starting one, updating and
    // withdrawing are gone.
    game.allianceLeaderID = 2;
    game.checkElections = 1;
    EXPECT_THAT(onHub(), UnorderedElementsAre("allianceMembers", "contactLeader", "allianceBank", "allianceBankDeposit",
                                              "JointAttacksCheck", "JointAttacksSend", "redPhone", "sendOffersAll",
                                              "joinAllianceElections", "showElectionsVotes", "leaveAlliance"));
    EXPECT_EQ(inMenu().size(), 9U);

    // The player now has no alliance while allianceID is still 7, so the hub shows alliance 7 to
    // an outsider.
    game.PlayerAllianceX = 0;
    // The limit for joining: at 500 the option is still offered, at 501 it is not.
    game.allianceJoin = 500;
    EXPECT_THAT(onHub(), ElementsAre("joinAlliance", "allianceMembers", "contactLeader"));
    EXPECT_THAT(inMenu(), ElementsAre("Alliances", "Create"));
    game.allianceJoin = 501;
    EXPECT_THAT(onHub(), Not(Contains("joinAlliance")));
    // This status takes away founding in the menu, while browsing the alliances stays.
    game.PlayerStatusX = 1;
    EXPECT_THAT(inMenu(), ElementsAre("Alliances"));
}

TEST_F(InAlliance, TheHubsCardEndsWithALineBreakAfterTheTotalPower) {
    game.allianceLeaderName = "Ada";
    game.allianceLeaderCountry = "Nordland";
    game.allianceEconomyPower = 5'000;
    game.allianceMilitaryPower = 6'000;
    game.allianceTotalPower = 11'000;
    game.checkElections = 1;
    show(hub);
    // The whole card is compared, so each line break counts, including the lone \n that makes a
    // blank line after a \r\n. Powers are grouped by thousands, and the leader's title 1 reads as
    // "President".
    EXPECT_EQ(read("allianceInformationTxt"),
              "Alliance Number: 7\r\nLed by President Ada of Nordland - 1042\r\n\n"
              "Alliance Elections are in progress.\r\nDescription\r\nOld\r\n\n"
              "Economic Power: 5,000\r\nMilitary Power: 6,000\r\nTotal Power: 11,000\r\n");
}

TEST_F(InAlliance, ThePasswordEntrysTitleTakesTheLanguagesOrder) {
    // The numbered places are swapped on purpose: the second argument comes first, so a title that
    // was simply joined in the English order would fail. Giving the text here keeps the test
    // independent of the real German wording.
    giveText(device.assets, "de", "phrase_alliance_password", "%2$s/%1$s");
    Language::Instance->SetLangugae(LanguageId::German);
    show(ScreenId::popSelectAlliancePassword);
    EXPECT_EQ(read("popTitle"), text(Key::multiplayer260) + "/" + text(Key::multiplayer133));
    Language::Instance->SetLangugae(LanguageId::English);
}

TEST_F(InAlliance, ThePaidFormsTokensAndPriceTakeTheLanguagesDash) {
    // This pattern takes the first and third arguments and drops the second, so only its own slash
    // may stand between tokens and price. A dash built into the code would show up in the
    // comparison.
    giveText(device.assets, "de", "phrase_tokens_and_cost", "%1$s/%3$s");
    Language::Instance->SetLangugae(LanguageId::German);
    game.tokensNum = 9600;
    show(ScreenId::showGameAllianceJointAttackSend);
    EXPECT_EQ(read("subTitle"), labelled(Key::extra_package2, "9,600") + "/" + labelled(Key::extra_package8, "150"));
    Language::Instance->SetLangugae(LanguageId::English);
    show(ScreenId::showGameAllianceJointAttackSend);
    EXPECT_EQ(read("subTitle"), "Your Tokens: 9,600 - Cost: 150");
}

// An alliance's number is bracketed as the language brackets a player's, in Chinese in full-width brackets.
TEST_F(InAlliance, AnAlliancesNumberIsBracketedAsAPlayersIs) {
    // The Chinese form has full-width brackets and no blank before them, the English one a blank
    // and plain brackets. Alliances and players go through different functions, which must agree.
    Language::Instance->SetLangugae(LanguageId::ChineseS);
    EXPECT_EQ(Alliance::withAllianceNumber("IronPact", 5), "IronPact（5）");
    EXPECT_EQ(Alliance::withNumber("Serravia", 37), "Serravia（37）");
    Language::Instance->SetLangugae(LanguageId::English);
    EXPECT_EQ(Alliance::withAllianceNumber("IronPact", 5), "IronPact (5)");
}

// The practice world keeps its own alliances' descriptions in English; the card shows them in the player's language,
// and a description that a leader rewrote as it was written.
TEST_F(InAlliance, AComputerAlliancesOwnDescriptionIsShownInThePlayersLanguage) {
    giveText(device.assets, "de", "alliance_description_silent", "Nennt uns, und ihr dürft eintreten.");
    Language::Instance->SetLangugae(LanguageId::German);
    game.allianceName = "Silent";
    // The first case is the world's own text and is translated; the second is a leader's and comes
    // through unchanged, although the alliance bears the same name.
    const std::pair<std::string, std::string> cases[] = {
        {std::string(Alliance::computerAllianceDescription("Silent")), "Nennt uns, und ihr dürft eintreten."},
        {"Our own words.", "Our own words."},
    };
    for (const auto& [description, shownText] : cases) {
        game.allianceDescription = description;
        show(hub);
        EXPECT_THAT(read("allianceInformationTxt"), HasSubstr("\r\n" + shownText + "\r\n")) << description;
    }
    // The wording alone is not enough: under another name, the description of "Silent" stays in
    // English even for a German player.
    game.allianceName = "Dawn";
    game.allianceDescription = std::string(Alliance::computerAllianceDescription("Silent"));
    show(hub);
    EXPECT_THAT(read("allianceInformationTxt"), HasSubstr("our password is the name of this alliance."));
}

// A player's alliance starts with the world's own words, which the card shows in the player's language too.
TEST_F(InAlliance, AFoundedAlliancesFirstDescriptionIsShownInThePlayersLanguage) {
    giveText(device.assets, "de", "alliance_description_founded", "Eine junge Allianz, der alles offensteht.");
    Language::Instance->SetLangugae(LanguageId::German);
    game.allianceName = "Dawn";
    game.allianceDescription = std::string(Alliance::foundingDescription());
    show(hub);
    EXPECT_THAT(read("allianceInformationTxt"), HasSubstr("\r\nEine junge Allianz, der alles offensteht.\r\n"));
    // The switch to English must come before the comparison, because text() answers in the current
    // language while the founding description is stored in English.
    Language::Instance->SetLangugae(LanguageId::English);
    EXPECT_EQ(Alliance::foundingDescription(), text(Key::alliance_description_founded));
}

// What the world stores is the English of the keys that translate it.
TEST(ComputerAlliances, TheWorldsDescriptionsAreTheEnglishOfTheirKeys) {
    // There is no fixture here, so the test keeps a game of its own alive while it looks up the
    // texts.
    TestGame play;
    // The stored description and the English text of its key must be changed together, or an
    // alliance is reported here by its name.
    for (const auto& [name, description, translated] : Alliance::computerAllianceTexts())
        EXPECT_EQ(description, text(translated)) << name;
}

// What the screen reader says of an alliance's row and of a paid action parts its facts with the language's own comma.
TEST_F(InAlliance, TheSpokenFactsOfARowAndOfAPaidActionArePartedByTheLanguagesComma) {
    Language::Instance->SetLangugae(LanguageId::Arabic);
    // Set before the screens are shown, so that they are built with the reader on.
    device.reader.on = true;
    show(ScreenId::menuSelectAlliance);
    choose("options/Alliances");
    TblAlliances concord;
    concord.allianceID = 9;
    concord.allianceName = "Concord";
    answerList("alliance_get_lists", concord, 1, json::object());
    // Two checks are needed: the Arabic comma must follow the name, and no Latin comma with a
    // blank may be left among the other facts.
    EXPECT_THAT(widget<Button>("rows/0/action").spoken(), AllOf(HasSubstr("Concord\u060C "), Not(HasSubstr(", "))));
    show(hub);
    EXPECT_THAT(read("actions/redPhone/choose"), AllOf(HasSubstr("\u060C "), Not(HasSubstr(", "))));
    Language::Instance->SetLangugae(LanguageId::English);
}

TEST_F(InAlliance, AnElectionIsPaidForOnlyWhenItStarts) {
    constexpr const char* script = "alliance_elections_start";
    show(hub);
    choose("actions/startAllianceElections");
    // Code 4 means that an election is already running. The 300 tokens stay, because the charge
    // waits for a success.
    answer(script, 4);
    EXPECT_EQ(notice(), std::pair(Message::ElectionRunning, ReturnTo::AllianceInformation));
    EXPECT_EQ(game.tokensNum, 300);

    // Two presses before the answer make one post. Together with the refused attempt that gives
    // the count of 2 at the end, since the last press, with 0 tokens left, is stopped before
    // anything is sent.
    choose("actions/startAllianceElections");
    choose("actions/startAllianceElections");
    answer(script, 1);
    EXPECT_EQ(game.tokensNum, 0);

    press("closeButton");
    choose("actions/startAllianceElections");
    EXPECT_EQ(message(), Message::NotEnoughTokens);
    EXPECT_EQ(device.http.count(script), 2);
}

TEST_F(InAlliance, TheMembersAreThoseOfTheAllianceShownOrOfTheOwnOne) {
    // The hub shows alliance 9 while the player still belongs to 7: the hub's list asks for 9, the
    // menu's for 7.
    game.allianceID = 9;
    show(hub);
    choose("actions/allianceMembers");
    EXPECT_EQ(device.http.last("alliance_get_members").field("allianceID"), "9");

    show(ScreenId::menuSelectAlliance);
    choose("options/Members");
    EXPECT_EQ(device.http.last("alliance_get_members").field("allianceID"), "7");
}

// The leader's button to leave names its two pieces in the language's order.
TEST_F(InAlliance, TheLeadersLeaveButtonTakesTheLanguagesOrder) {
    giveText(device.assets, "de", "phrase_step_down_and_leave", "%2$s|%1$s");
    Language::Instance->SetLangugae(LanguageId::German);
    show(hub);
    // The step down is the first argument and the leaving the second, so the swapped pattern puts
    // the leaving in front.
    EXPECT_EQ(read("actions/leaveAlliance/choose"), text(Key::leave_this_alliance) + "|" + text(Key::GAMEUPDATE1311));
    Language::Instance->SetLangugae(LanguageId::English);
}

TEST_F(InAlliance, LeavingIsNotRepeatedWhileTheNextListLoads) {
    show(hub);
    choose("actions/leaveAlliance");
    answer("alliance_leave", 1);
    // The hub is still on screen while the list of alliances is being fetched, so its button can
    // be pressed again; that press must not post. The list then opens even though its answer is a
    // 4 without rows.
    choose("actions/leaveAlliance");
    EXPECT_EQ(device.http.count("alliance_leave"), 1);
    answer("alliance_get_lists", 4);
    EXPECT_TRUE(isOn(ScreenId::showGameAlliancesList));
}

TEST_F(InAlliance, FoundingChecksInOrderAndIsChargedOnce) {
    // One token short of the price of 100. The missing flag and the bad name are still reported
    // first, which shows that the price is checked after them.
    giveTokens(99);
    show(ScreenId::showGameAllianceCreate);
    press("sendButton");
    EXPECT_EQ(notice().first, Message::NoFlagChosen);
    choose("choices/Flag");
    choose("flags/208");
    choose("choices/Name");
    // Refused for its blank and digits. Closing the notice returns to the entry, which the key
    // press then leaves, so the form still has no name and complains of its length.
    enter("Abc 12");
    EXPECT_EQ(notice(), std::pair(Message::InvalidAllianceName, ReturnTo::AllianceNameEntry));
    pressKey();
    press("sendButton");
    EXPECT_EQ(notice().first, Message::AllianceNameLength);

    game.selectedAllianceName = "Dusk";
    choose("choices/Password");
    // The limit is 20 characters. The refusal leads back to the entry, so the next password is
    // typed without choosing the option again, and the form shows it as asterisks.
    enter(std::string(21, 'x'));
    EXPECT_EQ(notice(), std::pair(Message::InvalidAlliancePassword, ReturnTo::AlliancePasswordEntry));
    enter(std::string(20, 'x'));
    EXPECT_EQ(read("choices/Password/choose"), std::string(20, '*'));
    press("sendButton");
    EXPECT_EQ(notice().first, Message::NotEnoughTokens);

    // Enough for two foundings, so that a second charge would show: one post and 100 tokens left
    // prove that the repeated press did nothing. The "user" of the answer is the new alliance's
    // number, which the next request asks for.
    giveTokens(200);
    press("sendButton");
    answer("alliance_create", 1, {{"user", 57}});
    press("sendButton");
    EXPECT_EQ(device.http.count("alliance_create"), 1);
    EXPECT_EQ(game.tokensNum, 100);
    EXPECT_EQ(device.http.last("alliance_get_data").field("selectedAllianceID"), "57");
}

TEST_F(InAlliance, AnOwnAllianceThatIsGoneIsReportedWithACodeThatLeadsHome) {
    // A return code made from its number. Closing a notice that carries it leads to the main
    // screen.
    constexpr ReturnTo noScreen{100};
    show(ScreenId::menuSelectAlliance);
    choose("options/OwnAlliance");
    answer("alliance_get_data", 4);
    EXPECT_EQ(notice(), std::pair(Message::AllianceNotFound, noScreen));
    EXPECT_TRUE(isOn(ScreenId::showGameMainScreen));

    // The second way to the same notice: the founding succeeds, but loading the new alliance 57
    // fails. The selected number must fall back to 0, so that it does not go on pointing at an
    // alliance that was not found.
    game.PlayerAllianceX = 0;
    game.selectedFlag = 3;
    game.selectedAllianceName = "Dusk";
    show(ScreenId::showGameAllianceCreate);
    press("sendButton");
    answer("alliance_create", 1, {{"user", 57}});
    answer("alliance_get_data", 4);
    EXPECT_EQ(game.selectedAllianceID, 0);
    EXPECT_EQ(notice(), std::pair(Message::AllianceNotFound, noScreen));
    EXPECT_TRUE(isOn(ScreenId::showGameMainScreen));
}

TEST_F(InAlliance, TheLeadersFlagChangesAndCoolsDownOnlyWhenTheServerAgrees) {
    // With this value the flag screen changes the leader's own flag, kept in FromCountryX, which
    // stays 0 until the server has answered.
    game.updateFlagScreenNum = 2;
    show(ScreenId::showGameAllianceFlagSelection);
    choose("flags/181");
    EXPECT_EQ(game.FromCountryX, 0);
    // The newest post is answered with a raw body, and the frames must run before the game has
    // taken it in.
    device.http.posts.back().answer(R"({"success":1})");
    runFrames();
    EXPECT_EQ(game.FromCountryX, 181);
    // startTime() yields a pointer to a member, which .* then applies to the game; the calls bind
    // tighter than .*, so no brackets are needed. The cooldown starts at the clock's present time.
    EXPECT_EQ(game.*cooldownInfo(CooldownSlot::LeaderFlag).startTime(), device.clock.now);
}

TEST_F(InAlliance, ADescriptionReachesTheHubOnlyWhenTheServerTakesIt) {
    show(hub);
    choose("actions/updateAlliance");
    choose("choices/Description");
    // One character over the limit; 700 are accepted below. The draft then appears in the form's
    // summary and is filled in when the entry is opened again.
    enter(std::string(701, 'x'));
    EXPECT_EQ(notice().first, Message::DescriptionTooLong);
    choose("choices/Description");
    enter(std::string(700, 'y'));
    EXPECT_THAT(read("summary"), HasSubstr("yyy"));
    choose("choices/Description");
    EXPECT_EQ(widget<InputField>("inputField").text(), std::string(700, 'y'));
    enter("New");

    game.selectedAlliancePassword = std::string(20, 'x');
    press("sendButton");
    answer("alliance_update", 5);
    EXPECT_EQ(notice().first, Message::DescriptionNotAllowed);
    // The draft is kept apart from the alliance's description: a refusal leaves "Old" in place and
    // keeps "New" in the form, so the second press sends it without new typing.
    EXPECT_EQ(game.allianceDescription, "Old");
    press("sendButton");
    answer("alliance_update", 1);
    EXPECT_THAT(read("allianceInformationTxt"), HasSubstr("Description\r\nNew\r\n\nEconomic"));
}

TEST_F(InAlliance, AWithdrawalIsBoundedByTheBankAndNamesItsReceiver) {
    // The player's own 5 million neither limits the choice nor changes at the end: the bank's 50
    // allows the option 50 but not 75, and the money goes to the member.
    game.MoneyX = 5;
    game.allianceBank = 50;
    // A player selected elsewhere must not become the receiver, so the row still shows its
    // caption.
    game.selectedPlayerID = 99;
    show(hub);
    choose("actions/allianceBankWithdraw");
    EXPECT_EQ(read("choices/Member/choose"), "Player Number");
    choose("choices/Amount");
    EXPECT_FALSE(isShown("options/75/choose"));
    choose("options/50");
    press("sendButton");
    EXPECT_EQ(notice().first, Message::NoMemberChosen);

    game.targetID = 12;
    // The bank shrinks after 50 was chosen, so the amount has to be checked again when it is sent.
    // With 50 back in the bank, two presses make one post.
    game.allianceBank = 49;
    press("sendButton");
    EXPECT_EQ(notice().first, Message::InvalidWithdrawal);
    EXPECT_EQ(read("choices/Member/choose"), "12");

    game.allianceBank = 50;
    press("sendButton");
    press("sendButton");
    answer("alliance_withdraw_money", 1);
    EXPECT_EQ(device.http.count("alliance_withdraw_money"), 1);
    EXPECT_EQ(game.MoneyX, 5);
}

// Until its member is chosen, a withdrawal's sentence trails off where the member will stand, with the marks of the
// player's language: Chinese sets its own ellipsis, with no blank beside it.
TEST_F(InAlliance, AWithdrawalWithoutItsMemberTrailsOffInTheLanguagesOwnMarks) {
    game.allianceBank = 50;
    show(hub);
    choose("actions/allianceBankWithdraw");
    choose("choices/Amount");
    choose("options/30");
    // English writes three full stops and Chinese two ellipsis characters between the member and
    // the verb. French joins its ellipsis to the word, and German puts a no-break blank before it,
    // which the check against an ordinary blank lets through.
    const std::pair<int, std::string> cases[] = {
        {LanguageId::English, "The bank will pay $30 million to the member..."},
        {LanguageId::ChineseS, "\u6210\u5458\u2026\u2026\u652F\u4ED8"},  // 成员……支付
        {LanguageId::ChineseT, "\u6210\u54E1\u2026\u2026\u652F\u4ED8"},  // 成員……支付
        {LanguageId::French, "au membre\u2026"},
        {LanguageId::German, "an das Mitglied\u00A0\u2026"},
    };
    for (const auto& [languageId, shown] : cases) {
        Language::Instance->SetLangugae(languageId);
        show(ScreenId::showGameAllianceBankAction);
        EXPECT_THAT(read("summary"), HasSubstr(shown)) << languageId;
        EXPECT_THAT(read("summary"), Not(HasSubstr(" \u2026"))) << languageId;
    }
    Language::Instance->SetLangugae(LanguageId::English);
}

TEST_F(InAlliance, ADepositNeedsTheMoneyAndTheLand) {
    // Enough for the option 40 but not for 50, and the half left over shows that exactly 40 is
    // taken. Land has a limit of its own: 999 is refused and 1000 will do.
    game.MoneyX = 40.5;
    game.LandX = 999;
    game.allianceBank = 5000;
    show(hub);
    choose("actions/allianceBankDeposit");
    choose("choices/Amount");
    EXPECT_FALSE(isShown("options/50/choose"));
    choose("options/40");
    press("sendButton");
    EXPECT_EQ(notice().first, Message::NotEnoughLand);

    game.LandX = 1000;
    press("sendButton");
    answer("alliance_deposit_money", 1);
    EXPECT_EQ(game.MoneyX, 0.5);
}

TEST_F(InAlliance, TheElectionCountsDownInTotalHours) {
    // Hours run on past a day, so 26 hours read 26:00:00 and not a day and two hours, and a time
    // already past stays at zero. The first case spells out std::pair, which gives the two bare
    // ones their type.
    for (const auto& [seconds, shown] : {std::pair{26 * 3600, "26:00:00"}, {90, "00:01:30"}, {-5, "00:00:00"}}) {
        game.electionsTimeEnd = device.clock.now + seconds;
        show(ScreenId::showGameAllianceElectionsNominees);
        EXPECT_THAT(read("subTitle"), EndsWith(shown));
    }
}

TEST_F(InAlliance, AnAttacksMembersStartAtPageOneAndTheListKeepsItsOwnPage) {
    constexpr const char* members = "alliance_get_joint_attack_members";
    show(hub);
    choose("actions/JointAttacksCheck");
    answerList("alliance_get_joint_attack_list", TblAllianceJointAttacks{.idJoint = 4, .jSenderID = playerNumber}, 11,
               {{"allianceJoin", 3}, {"allianceFlag", 1}});
    EXPECT_EQ(game.loadAllianceDataScreen, 0);
    EXPECT_FALSE(isShown("rows/0/secondAction"));
    EXPECT_EQ(widget<Button>("rows/0/action").tone(), Button::Tone::plain);

    // Pretends that the list of attacks stands on page 2. Its members are asked for from page 1,
    // and when that fails the list must get its 2 back; after a success the page stays 1.
    game.cPage = 2;
    press("rows/0/action");
    EXPECT_EQ(device.http.last(members).field("cPage"), "1");
    answer(members, 4);
    EXPECT_EQ(notice(), std::pair(Message::NoAttackMembers, ReturnTo::JointAttacks));
    EXPECT_EQ(game.cPage, 2);

    press("rows/0/action");
    json heading;
    // The reply for the members also describes the attack itself. The values do not matter here,
    // but the fields have to be present.
    for (const char* key : {"jASenderID", "jASenderLeaderTitle", "jATargetID", "jAJointMessage", "jAJointTime",
                            "jAJointMembers", "jAMessageTime"}) {
        heading[key] = 1;
    }
    // The row is the player's own, which is why it offers the second action.
    answerList(members, TblAllianceJointAttackMembers{.memberID = playerNumber}, 1, heading);
    EXPECT_EQ(game.cPage, 1);
    EXPECT_EQ(read("subTitle"), "Members taking part: 1");
    EXPECT_TRUE(isShown("rows/0/secondAction"));
    // Leaving an attack is harmful, beside the plain way to one's card.
    EXPECT_EQ(widget<Button>("rows/0/action").tone(), Button::Tone::plain);
    EXPECT_EQ(widget<Button>("rows/0/secondAction").tone(), Button::Tone::harmful);
}

TEST_F(InAlliance, LookingUpATargetLeavesTheOwnAllianceLoaded) {
    // A target left from another form is dropped when the red phone is opened from the hub.
    game.targetID = 99;
    game.mMessage = 702;
    show(hub);
    choose("actions/redPhone");
    EXPECT_EQ(game.targetID, 0);
    choose("choices/Target");
    enter("3");
    // The same script also loads an alliance for the hub. Here its answer may fill in the target
    // alone, so the sender must still read "Dawn (7)".
    answerWithPayload("alliance_get_data", {{"allianceID", 3}, {"allianceName", "Dusk"}});
    EXPECT_THAT(read("summary"), HasSubstr("Dawn (7)"));
    EXPECT_THAT(read("summary"), EndsWith("Dusk (3)"));

    choose("choices/Target");
    // A refused number also clears the earlier target 3: the form then has no alliance to send to
    // and says so.
    enter("-4");
    EXPECT_EQ(notice().first, Message::InvalidNumber);
    pressKey();
    EXPECT_EQ(game.targetID, 0);
    press("sendButton");
    EXPECT_EQ(notice(), std::pair(Message::NoAllianceChosen, ReturnTo::RedPhone));
}

TEST_F(InAlliance, ATargetOutlivesOnlyAMessageOfItsOwnKind) {
    const auto targetAfterPicking = [this](const std::string& number) {
        // Set again before each pick, since an earlier pick may have cleared it.
        game.targetID = 5;
        choose("choices/Message");
        choose("options/" + number);
        return game.targetID;
    };
    game.mMessage = 701;
    show(ScreenId::showGameAllianceJointAttackSend);
    EXPECT_EQ(targetAfterPicking("701"), 5);
    // The message 1000 aims at another kind of target than 701, so the number 5 would now mean
    // something else and is cleared.
    EXPECT_EQ(targetAfterPicking("1000"), 0);

    show(ScreenId::showGameAllianceSendMessageToAllLeaders);
    // The chosen message is still 1000 from the form before. 7000 shares its kind, a player's
    // number as the entry opened below shows, so the target stays; message 3 is of another kind.
    EXPECT_EQ(targetAfterPicking("7000"), 5);
    choose("choices/Target");
    EXPECT_TRUE(isOn(ScreenId::popSelectPlayerNumber));
    pressKey();
    EXPECT_EQ(targetAfterPicking("3"), 0);
}

// The joint attack's kind of target heads its row in words of its own, not in the message's, which leads a name.
TEST_F(InAlliance, TheJointAttacksKindOfTargetIsCaptionedInItsOwnWords) {
    giveText(device.assets, "de", "attack_kind_alliance", "Gegen eine Allianz");
    giveText(device.assets, "de", "attack_kind_country", "Gegen ein Land");
    Language::Instance->SetLangugae(LanguageId::German);
    game.mMessage = Catalogue::attackOnAlliance;
    show(ScreenId::showGameAllianceJointAttackSend);
    EXPECT_EQ(read("choices/Message/choose"), "Gegen eine Allianz");
    // The caption follows the chosen message, so the form is shown again after the change.
    game.mMessage = Catalogue::attackOnPlayer;
    show(ScreenId::showGameAllianceJointAttackSend);
    EXPECT_EQ(read("choices/Message/choose"), "Gegen ein Land");
    Language::Instance->SetLangugae(LanguageId::English);
}

TEST_F(InAlliance, APaidSendNeedsItsPriceAndCostsItOnlyWhenTheFormSeesItSucceed) {
    const std::tuple<ScreenId, const Request&, int> forms[] = {
        {ScreenId::showGameAllianceRedPhone, requests::AllianceUseRedPhone, 100},
        {ScreenId::showGameAllianceSendMessageToAllLeaders, requests::AllianceSendMessageToAllLeaders, 200},
        {ScreenId::showGameAllianceSendOffersToAll, requests::AllianceSendOffersToAll, 150},
        {ScreenId::showGameAllianceJointAttackSend, requests::AllianceSendJointAttack, 150}};
    // Fills in whatever else the forms ask for, so that the price alone can stop a send.
    game.mMessage = 1000;
    game.targetID = game.mOffer = game.attackTime = 2;
    for (const auto& [form, request, price] : forms) {
        SCOPED_TRACE(request.name);
        giveTokens(price - 1);
        show(form);
        press("sendButton");
        EXPECT_EQ(notice().first, Message::NotEnoughTokens);

        giveTokens(price);
        press("sendButton");
        // Leaves the form while the request is under way. The success then arrives without the
        // form to see it, and the tokens stay as they were.
        pressKey();
        answer(request.script, 1);
        EXPECT_EQ(game.tokensNum, price);

        // The same send again, but with the form still open when the answer comes: now the price
        // is taken, which leaves exactly 0.
        show(form);
        press("sendButton");
        answer(request.script, 1);
        EXPECT_EQ(game.tokensNum, 0);
        EXPECT_TRUE(isOn(ScreenId::popMessageSent));
    }
}

}  // namespace
}  // namespace taldris::test
