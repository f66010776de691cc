/*
 * Plays the spy center as a player would: a test sets the game's figures, opens a screen, presses
 * its buttons, answers the posts that follow and reads the texts and figures left behind. A
 * mission is paid and posted by the press, and its report waits for the answer; a drone flight and
 * the listing of last actions need a second answer before their rows exist. The clock and the
 * random draws are set by the test, so times and losses can be checked to the unit.
 */
#include <gmock/gmock.h>

#include "core/functions.h"
#include "core/save_data.h"
#include "diplomacy/diplomacy_texts.h"
#include "espionage/spy_admission.h"
#include "espionage/spy_report.h"
#include "presentation/language.h"
#include "presentation/language_id.h"
#include "presentation/text.h"
#include "presentation/wording.h"
#include "support/language_texts.h"
#include "support/test_game.h"
#include "war/target_rules.h"

namespace taldris::test {
namespace {

using nlohmann::json;
using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

// Answers, counts and sent fields are looked up under the name of the script that a post went to.
constexpr const char* missionScript = "spy_update_data";
constexpr const char* commandoScript = "spy_commando_attack";

struct SpyCenter : testing::Test, TestGame {
    SpyCenter() {
        game.PlayerIDX = playerNumber;
        game.CountryNameX = "Northland";
        game.MoneyX = 1000;
        // A drone flight takes 5 of these turns and a commando attack 7. The 50 troops below are
        // the fewest that an attack accepts.
        game.TurnsX = 20;
        game.UAVsX = 3;
        game.TroopsX = 50;
        // The three must agree: a chosen target that differs from the loaded one counts as no
        // target.
        game.targetSelection = game.loadedTargetID = game.PlayerIDY = 7;
        game.CountryNameY = "Farland";
        game.allowToSpyY = 1;
    }

    void sendMission(SpyMission mission, std::deque<std::int64_t> draws = {}) {
        game.selectedMission = codeOf(mission);
        // Replaces whatever an earlier call left over. The draws must be in place before the
        // press, because the press already works out the outcome with them and doesn't wait for
        // the answer.
        device.random.draws = std::move(draws);
        show(ScreenId::showGameSpyCenter);
        press("sendButton");
    }

    // Goes straight to a report, without a mission or a reply: the screen takes its kind from
    // SpyIndex and its figures from the game.
    void showResult(SpyResult result) {
        game.SpyIndex = codeOf(result);
        show(ScreenId::showGameSpyCenterResults);
    }

    // A shipment from the target, country 7, to country 8. Its age is counted back from the
    // device's clock, so moving the clock later ages it further.
    json shipment(int id, int status, int secondsAgo) const {
        return {{"idShipment", id},
                {"senderID", 7},
                {"senderLeaderTitle", 1},
                {"receiverID", 8},
                {"receiverLeaderTitle", 1},
                {"shipmentType", 30},
                {"shipmentQuantity", 9},
                {"shipmentStatus", status},
                {"shipmentTime", device.clock.now - secondsAgo},
                {"shipmentTroops", 50}};
    }

    // The first is on its way for one more second; the others have arrived.
    void listShipments(std::int64_t cooldownStart = 0) {
        // The mission's own answer makes the game ask for the shipments, and the second answer
        // holds them. A shipment travels for 86'400 seconds, so 86'399 is the last age on the
        // road. The wait between two commando attacks is counted from cooldownStart; with 0 none
        // is running.
        sendMission(SpyMission::Uav);
        answer(missionScript, 1);
        answerWithPayload("spy_send_uav",
                          {{"totalData", 3},
                           {"howManyShowingNow", 3},
                           {"coolDownTime", cooldownStart},
                           {"PackageData", {shipment(11, 0, 86'399), shipment(12, 0, 86'400), shipment(13, 1, 0)}}});
    }
};

// An order that strikes its target is harmful, in the spy center as in the war room; one that only looks is the main
// action.
TEST_F(SpyCenter, AnOrderThatStrikesIsHarmfulWhereverItIsGiven) {
    using enum SpyMission;
    constexpr auto harmful = Button::Tone::harmful;
    constexpr auto main = Button::Tone::main;
    // The first entry names std::pair so that the type of the braced entries after it can be
    // deduced.
    for (const auto& [mission, tone] : {std::pair{MilitaryIntelligence, main},
                                        {EconomicIntelligence, main},
                                        {TechnologyIntelligence, main},
                                        {Satellite, main},
                                        {Uav, main},
                                        {InfiltrateRebels, main},
                                        {BombAirbase, harmful},
                                        {SabotageTechnology, harmful},
                                        {DamageEconomy, harmful},
                                        {StealMoney, harmful},
                                        {CauseDissension, harmful},
                                        {FrameCountry, harmful},
                                        {SabotageMissiles, harmful},
                                        {AssassinateLeader, harmful},
                                        {SupportRebels, harmful},
                                        {RigElections, harmful},
                                        {CyberAttack, harmful}}) {
        game.selectedMission = codeOf(mission);
        show(ScreenId::showGameSpyCenter);
        EXPECT_EQ(widget<Button>("sendButton").tone(), tone) << codeOf(mission);
    }
    show(ScreenId::showGameWarRoom);
    EXPECT_EQ(widget<Button>("sendButton").tone(), harmful);
}

TEST_F(SpyCenter, TheChecksOfASendComeInOrder) {
    GameState state;
    // Several refusals apply at once from the start, so the code that comes back shows which check
    // stands first.
    state.PlayerStatusY = state.connectedNotAllowSpy = state.areAlliesY = state.areNoSpyPartnersY = 1;
    // None has the code 0, which stands for a send that would be let through.
    const auto refusal = [&] { return codeOf(Spy::findSendRefusal(state).value_or(Message::None)); };
    // Each entry holds the code expected now and the change to make after it, so a change is
    // judged by the code of the next entry. Where a code comes twice, two conditions share one
    // notice: 17 stays until the target is both chosen and loaded. Mission 9 costs 700 and 5
    // turns: with 699.5 the answer is 6, with 700 and 4 turns it is 56, and with 5 turns it is 0.
    const std::pair<int, std::function<void()>> refusalAndRemedy[] = {
        {16, [&] { state.selectedMission = 9; }},
        {17, [&] { state.targetSelection = 7; }},
        {17, [&] { state.loadedTargetID = 7; }},
        {200, [&] { state.PlayerStatusY = 0; }},
        {137, [&] { state.connectedNotAllowSpy = 0; }},
        {201, [&] { state.areAlliesY = 0; }},
        {201, [&] { state.areNoSpyPartnersY = 0; }},
        {202, [&] { state.resolutionType6Y = 1; }},
        {203, [&] { state.targetCountryFrame = 8; }},
        {203, [&] { state.PlayerIDF = 8, state.MoneyX = 699.5; }},
        {6, [&] { state.MoneyX = 700, state.TurnsX = 4; }},
        {56, [&] { state.TurnsX = 5; }},
        {0, [&] { state.selectedMission = 12; }},
        {6, [&] { state.selectedMission = 15; }},
        {239, [&] { state.selectedMission = 14, state.resolutionType6Y = 0; }},
        // The mission at home has no target to fail on.
        {0, [&] { state.selectedMission = 17, state.loadedTargetID = 0, state.PlayerStatusY = state.areAlliesY = 1; }},
    };
    for (const auto& [expected, remedy] : refusalAndRemedy) {
        EXPECT_EQ(refusal(), expected);
        remedy();
    }
    // Judges the last change, which has no entry after it: mission 17 passes although the loaded
    // target is gone and two of the first obstacles are back.
    EXPECT_EQ(refusal(), 0);
}

TEST_F(SpyCenter, AMissionIsPaidAndPostedOnceAndReportedOnTheReply) {
    game.JetsY = 30;
    // The second draw is the number of jets destroyed: 30 - 12 leaves 18. The same 12 travels in
    // the package as DataHolder2 and returns in the report.
    sendMission(SpyMission::BombAirbase, {15, 12});
    // A second press while the answer is still out must neither pay nor post again. The figures
    // below therefore show one payment: 75 in money and 5 turns.
    press("sendButton");
    EXPECT_EQ(std::tuple(game.MoneyX, game.TurnsX, game.JetsY, game.coolDownType3, game.coolDownTime3),
              std::tuple(925, 15, 18, 1, device.clock.now));
    ASSERT_EQ(device.http.count(missionScript), 1);
    const Post& post = device.http.last(missionScript);
    EXPECT_THAT(post.fieldNames(), ElementsAre("deviceUniqueID", "cSecretKey", "worldID", "playerID", "dataPackage"));
    EXPECT_EQ(openSpyNewsData(post.field("dataPackage"), game.cipher)->DataHolder2, 12);

    // The server's own amount replaces the 925 that the game had worked out.
    answer(missionScript, 1, {{"spyMData", 740.5}});
    EXPECT_EQ(read("mMoney_txt"), "Money: $740.50 million");
    EXPECT_THAT(read("txt_country"), HasSubstr("Farland - 7"));
    EXPECT_THAT(read("spyText2"), HasSubstr("12 of its Jets"));
    EXPECT_FALSE(isShown("spyIntelligenceLL"));
}

TEST_F(SpyCenter, ARefusedSatelliteShowsItsCooldownAndNoReport) {
    sendMission(SpyMission::Satellite);
    EXPECT_TRUE(isOn(ScreenId::showGameSpyCenter));
    // With code 2 the field user carries the start of the cooldown, as a string that has to be
    // read as a number.
    answer(missionScript, 2, {{"user", "1699999000"}});
    EXPECT_EQ(std::pair(message(), returnTo()), std::pair(Message::SatelliteCooldown, ReturnTo::SpyCenter));
    // The satellite has a cooldown apart from that of the other missions, so coolDownTime3 stays
    // 0. The price of 100 is not given back by the refusal.
    EXPECT_EQ(std::tuple(game.coolDownTime1, game.coolDownTime3, game.MoneyX), std::tuple(1'699'999'000, 0, 900));
}

TEST_F(SpyCenter, EachRefusalOfTheServerHasItsNotice) {
    // The loop pays for a mission in each round, and the 20 turns of the fixture would run out
    // before the last one.
    game.TurnsX = 100;
    // Each triple holds the server's code, the notice it leads to and the place to which that
    // notice returns.
    for (const auto& [code, shown, then] : {std::tuple(3, 96, 4), std::tuple(4, 122, 10), std::tuple(6, 123, 10),
                                            std::tuple(7, 6, 4), std::tuple(8, 56, 4), std::tuple(9, 204, 4)}) {
        sendMission(SpyMission::EconomicIntelligence);
        answer(missionScript, code);
        EXPECT_EQ(std::pair(codeOf(message()), codeOf(returnTo())), std::pair(shown, then));
    }
    sendMission(SpyMission::EconomicIntelligence);
    // Code 5 brings no notice and leaves the player in the spy center.
    answer(missionScript, 5);
    EXPECT_TRUE(isOn(ScreenId::showGameSpyCenter));
}

TEST_F(SpyCenter, AStaleTargetReadsAsNoneAndTheOpenActionsAreListed) {
    game.selectedMission = codeOf(SpyMission::MilitaryIntelligence);
    show(ScreenId::showGameSpyCenter);
    EXPECT_THAT(read("choices/Target/choose"), EndsWith("Farland"));
    // Marks the loaded data, so that the check after the press can tell whether opening the list
    // of targets has wiped it.
    game.areAlliesY = 1;
    press("choices/Target/choose");
    EXPECT_EQ(game.areAlliesY, 1);

    // Country 7 is still the loaded one. Its name must not be shown for a choice that now says 8.
    game.targetSelection = 8;
    show(ScreenId::showGameSpyCenter);
    EXPECT_THAT(read("choices/Target/choose"), Not(HasSubstr("Farland")));
    EXPECT_THAT(read("spy_commit_text"), EndsWith(": UAV Reconnaissance, Spy Missions, Commando Attack"));
    // These two cooldowns together close the three actions listed above.
    game.coolDownType2 = game.coolDownType3 = 1;
    show(ScreenId::showGameSpyCenter);
    EXPECT_THAT(read("spy_commit_text"), EndsWith(": None"));
}

TEST_F(SpyCenter, AnOperationOfTheWarRoomDoesNotBecomeAMission) {
    // The room entered last is the war room, so showing the spy center drops the selection, even
    // though the code set by sendMission is one of its own missions.
    enterMissionRoom(game, MissionRoom::WarRoom);
    sendMission(SpyMission::SabotageMissiles);
    EXPECT_EQ(message(), Message::NoMissionChosen);
}

TEST_F(SpyCenter, ThePickerOffersAndChecksItsMissions) {
    game.spyOption5 = 1;
    game.spyOption6 = 2;
    game.updateTokensInformation();
    game.TechSpaceX = 14;
    game.coolDownType3 = 1;
    show(ScreenId::menuSelectSpyMission);
    std::vector<int> open;
    for (const SpyMissionInfo& mission : spyMissions) {
        // The codes are gathered in the order of spyMissions, and the expected list relies on that
        // order.
        if (isEnabled(fmt::format("options/{}/choose", codeOf(mission.id)))) open.push_back(codeOf(mission.id));
    }
    EXPECT_THAT(open, ElementsAre(1, 2, 3, 13, 15, 18));

    press("options/15/choose");
    EXPECT_EQ(read("choices/Mission/choose"), "UAV Reconnaissance");
    press("choices/Mission/choose");
    // Mission 13 is among the open ones in spite of the running cooldown; it is the choice that
    // gets refused, and it leaves no mission selected. The drone flight, 15, was accepted under
    // the same cooldown.
    press("options/13/choose");
    EXPECT_EQ(std::pair(message(), game.selectedMission), std::pair(Message::SpyCooldown, 0));

    game.playerSettings().gameHelp = true;
    show(ScreenId::menuSelectSpyMission);
    // With the help switched on, the same press leads to the information on the option instead,
    // identified by the picker's screen number 1 and the mission's code 13.
    press("options/13/choose");
    EXPECT_EQ(std::tuple(game.optionInformationScreen, game.optionInformationType), std::tuple(1, 13));
}

TEST_F(SpyCenter, AReportRevealsTheFiguresOfItsKind) {
    // More than 32 bits can hold, so a narrower integer on the way to the text would show.
    game.TroopsY = 5'000'000'000;
    // 25 is enough for the chemical warhead to count as completed, while the biological one at 34
    // of 35 still shows its progress.
    game.TechChemicalWarHeadY = 25;
    game.TechBiologicalWarHeadY = 34;
    showResult(SpyResult::SatelliteSucceeded);
    EXPECT_EQ(read("findings/0/finding"), "Troops: 5,000,000,000");
    EXPECT_EQ(read("findings/15/finding"), "Chemical: Completed");
    EXPECT_THAT(read("findings/16/finding"), EndsWith(" - 34/35"));

    game.CiviliansY = 499'999;
    game.tradePartnersY = 3;
    showResult(SpyResult::EconomicIntelligenceGathered);
    EXPECT_THAT(read("findings/1/finding"), testing::AllOf(HasSubstr(": $0.30 \r\n"), EndsWith(": 0")));
    // The satellite's report before this one had at least 17 findings, so 4 also shows that the
    // old rows are gone.
    EXPECT_EQ(widget<RowList>("findings").size(), 4);

    // An end that equals the server's time is already over, so the gas masks at 100 are no longer
    // active, while the shelter at 101 still is.
    game.serverTimeY = game.TechGasMasksY = 100;
    game.TechNuclearShelterY = 101;
    showResult(SpyResult::TechnologyIntelligenceGathered);
    EXPECT_THAT(read("findings/15/finding"), EndsWith(text(Key::multiplayer373)));
    EXPECT_THAT(read("findings/16/finding"), EndsWith(": Active"));
}

// The report's own button to the center did what the back key does, beside the window's arrow.
TEST_F(SpyCenter, AReportLeadsBackToTheCenterByTheWindowsArrowAlone) {
    showResult(SpyResult::SatelliteSucceeded);
    EXPECT_FALSE(isShown("gobackSpyCenter"));
    pressKey();
    EXPECT_TRUE(isOn(ScreenId::showGameSpyCenter));
}

TEST_F(SpyCenter, OnlyTheGuardsAreNamedAsTheCauseOfAFailure) {
    // Both causes are present, so the text shows which of them is named.
    game.TargetBlackOut = game.TargetUzbekGuards = 1;
    showResult(SpyResult::AssassinationFailed);
    EXPECT_TRUE(isShown("spyText2"));
    EXPECT_THAT(read("spyText2"), EndsWith("Elite Guards Active"));

    // The guards are still set, but this kind of failure doesn't name them, and the text left by
    // the report before must disappear.
    showResult(SpyResult::SatelliteFailed);
    EXPECT_FALSE(isShown("spyText2"));
    EXPECT_THAT(device.audio.clip, HasSubstr("nssatellite"));
}

TEST_F(SpyCenter, CommandosGoAfterAShipmentThatIsStillOnItsWay) {
    listShipments();
    EXPECT_EQ(device.http.last("spy_send_uav").field("targetID"), "7");
    // Either sign of arrival is enough. Row 1 has the full age while its status is still 0; row 2
    // has status 1 at an age of 0.
    EXPECT_FALSE(isEnabled("rows/1/commando") || isEnabled("rows/2/commando"));
    press("rows/0/commando");
    // The second press comes before the answer and must not send the commandos twice.
    press("rows/0/commando");
    ASSERT_EQ(device.http.count(commandoScript), 1);
    // 20 turns less 5 for the drone flight and 7 for the attack leave 8.
    EXPECT_EQ(std::pair(device.http.last(commandoScript).field("shipmentID"), game.TurnsX),
              std::pair(std::string("11"), 8));

    // Most figures come as strings and the money as a number; both forms have to be read. Troops
    // is what remains, 50 - 6 = 44, and not what was lost.
    answerWithPayload(commandoScript, {{"troops", "44"},
                                       {"WarWin", "1"},
                                       {"TroopsLostX", "6"},
                                       {"TroopsLostY", "40"},
                                       {"SenderID", "7"},
                                       {"SenderLeaderTitle", "1"},
                                       {"SenderCountryName", "Farland"},
                                       {"ReceiverID", "8"},
                                       {"ReceiverLeaderTitle", "1"},
                                       {"shipmentType", "30"},
                                       {"shipmentQuantity", "9"},
                                       {"money", 1008}});
    EXPECT_EQ(std::tuple(game.SpyIndex, game.TroopsX, game.MoneyX), std::tuple(71, 44, 1008));
    EXPECT_THAT(read("spyText1"), EndsWith("6 Troops were lost by Northland"));
    EXPECT_THAT(read("spyText2"), HasSubstr("40 Troops were lost by Farland"));
}

TEST_F(SpyCenter, ACommandoReportNamesTheCargoInTheLanguagesOrder) {
    // The pattern takes the fourth argument, the quantity, before the second, the type, and leaves
    // the others out. A report that joined its words in a fixed order would fail here.
    giveText(device.assets, "de", "phrase_shipment_cargo", "%4$s|%2$s");
    Language::Instance->SetLangugae(LanguageId::German);
    std::tie(game.shipmentType, game.shipmentQuantity) = std::tuple(7, 100);
    showResult(SpyResult::CommandoSucceeded);
    EXPECT_THAT(read("spyText1"), testing::StartsWith("100|" + Diplomacy::shipmentTypeText(7) + lineBreak));
    // The language is shared by the whole process, so later tests would otherwise read German.
    Language::Instance->SetLangugae(LanguageId::English);
}

TEST_F(SpyCenter, ACommandoRefusalReturnsToTheSameRows) {
    // The wait lasts 25'200 seconds, so one second of it is left.
    listShipments(device.clock.now - 25'199);
    // Closing the notice belongs to the check: the three rows must still be there without another
    // drone flight, and the next press needs them.
    const auto expectRefusal = [&](Message expected) {
        EXPECT_EQ(std::pair(message(), returnTo()), std::pair(expected, ReturnTo::UavShipments));
        press("closeButton");
        EXPECT_EQ(widget<RowList>("rows").size(), 3);
    };
    // Troops, turns and cooldown all stand in the way here. Each step below removes one obstacle,
    // which shows that they are checked in this order.
    game.TroopsX = 49;
    game.TurnsX = 6;
    press("rows/0/commando");
    expectRefusal(Message::NeedsTroopsForAmbush);
    game.TroopsX = 50;
    press("rows/0/commando");
    expectRefusal(Message::NotEnoughTurns);
    game.TurnsX = 7;
    press("rows/0/commando");
    expectRefusal(Message::CooldownRunning);

    // These two changes let the press pass the game's own check, so that the refusal comes from
    // the server. Its code 2 must put the base back to 25'200 and lead to the same notice and
    // rows.
    game.coolDownTimeBase = 0;
    --game.coolDownTimeLeft;
    press("rows/0/commando");
    answer(commandoScript, 2);
    EXPECT_EQ(game.coolDownTimeBase, 25'200);
    expectRefusal(Message::CooldownRunning);

    // The last second has passed, so the order goes out. Its answer is still missing: the row is
    // marked with the red dot and the list stays open.
    ++device.clock.now;
    press("rows/0/commando");
    EXPECT_EQ(widget<Button>("rows/0/commando").sprite(), "icon_reddot");
    EXPECT_TRUE(isOn(ScreenId::showGameSpyCenteGetUAVResults));
}

TEST_F(SpyCenter, AnEmptyListHidesTheRowsOfTheLastOne) {
    listShipments();
    sendMission(SpyMission::Uav);
    answer(missionScript, 1);
    // Code 4 answers the request for shipments with an empty list. The three rows of the first
    // flight must not be left standing as if they were its result.
    answer("spy_send_uav", 4);
    EXPECT_TRUE(isShown("animationLL"));
    EXPECT_FALSE(isShown("tbl_data_content"));
    EXPECT_FALSE(device.audio.looping);
}

TEST_F(SpyCenter, EachLastActionIsReadIntoARecordOfItsOwn) {
    // A state of its own serves to build the package, so that the values in it differ from those
    // of the running game and a mix-up would show in the last check.
    GameState hack;
    std::tie(hack.SpyIndex, hack.DataHolder2, hack.spyHitTechType, hack.targetSelection) = std::tuple(36, 4, 2, 9);
    createDataPackage(hack, game.cipher);
    const auto action = [](int id, const std::string& package) {
        return json{{"idNews", id},
                    {"attackerID", 7},
                    {"attackerLeaderTitle", 1},
                    {"defenderID", 9},
                    {"defenderLeaderTitle", 1},
                    {"missionType", 36},
                    {"missionData", package},
                    {"timeSent", 0}};
    };
    game.wasNewsScreen = 200;
    // This mission, sent with the draw 3, is followed by a second request for the target's last
    // actions.
    sendMission(SpyMission::RigElections, {3});
    answer(missionScript, 1);
    answerWithPayload("spy_get_last_actions", {{"totalData", 2},
                                               {"howManyShowingNow", 2},
                                               {"PackageData", {action(1, hack.dataPackage), action(2, "garbled")}}});
    EXPECT_THAT(read("rows/0/body"), AllOf(HasSubstr("4  Agriculture"), EndsWith(" Date : " + Functions::getDate(0))));
    // The second package can't be read. Its row is still listed, but it must not repeat what was
    // read from the first.
    EXPECT_THAT(read("rows/1/body"), Not(HasSubstr("Agriculture")));
    EXPECT_EQ(widget<Image>("rows/1/picture").sprite(), "spyicon");
    // The mission and the target are still the player's own, 16 and 7, and not the 9 from the
    // package. The 200 in wasNewsScreen has been reset to 0.
    EXPECT_EQ(std::tuple(game.selectedMission, game.targetSelection, game.wasNewsScreen), std::tuple(16, 7, 0));
}

// A revealed action's date is a news row's, which a language gives in its own form rather than "Date : ".
TEST_F(SpyCenter, ARevealedActionsDateTakesTheLanguagesDatePattern) {
    // The first argument is the word for the date and the second the date itself, so this form has
    // no space before the colon, unlike the English one.
    giveText(device.assets, "de", "phrase_news_date", "%1$s: %2$s");
    Language::Instance->SetLangugae(LanguageId::German);
    game.wasNewsScreen = 200;
    sendMission(SpyMission::RigElections, {3});
    answer(missionScript, 1);
    answerWithPayload("spy_get_last_actions", {{"totalData", 1},
                                               {"howManyShowingNow", 1},
                                               {"PackageData",
                                                {{{"idNews", 1},
                                                  {"attackerID", 7},
                                                  {"attackerLeaderTitle", 1},
                                                  {"defenderID", 9},
                                                  {"defenderLeaderTitle", 1},
                                                  {"missionType", 36},
                                                  {"missionData", "garbled"},
                                                  {"timeSent", 0}}}}});
    // The date comes from timeSent and not from the package, so a row with an unreadable package
    // still ends with it.
    EXPECT_THAT(read("rows/0/body"), EndsWith(" " + text(Key::GAMEDETX345) + ": " + Functions::getDate(0)));
    Language::Instance->SetLangugae(LanguageId::English);
}

}  // namespace
}  // namespace taldris::test
