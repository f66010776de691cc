/*
 * Drives the war room, its pickers and the generals' screen by pressing named widgets, and plays
 * the server by answering the posts that they make. The usual path is to change the state, show a
 * screen, press, answer, and then read widgets, messages or state. An order is fought on the
 * device at the press, before the server has spoken, so the tests keep apart what changes then and
 * what the answer changes. After a direct change to the state the screen is shown again before its
 * texts are read.
 */
#include <gmock/gmock.h>

#include "core/country_keys.h"
#include "presentation/language.h"
#include "presentation/language_id.h"
#include "presentation/wording.h"
#include "server/state_table.h"
#include "support/language_texts.h"
#include "support/test_game.h"
#include "tokens/action_descriptions.h"
#include "war/armed_country.h"
#include "war/operations.h"
#include "war/target_rules.h"

namespace taldris::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

constexpr const char* battleScript = "war_update_data";
constexpr const char* randomScript = "war_get_random_countries";

struct WarRoom : testing::Test, TestGame {
    WarRoom() {
        armForWar(game);
        // Set before the room is shown, because showing it can clear the selected mission.
        game.windowType = 1;
        game.selectedMission = 71;
        show(ScreenId::showGameWarRoom);
    }

    std::vector<int> offeredOperations(int window) {
        game.windowType = window;
        game.updateTokensInformation();
        show(ScreenId::menuSelectWarAction);
        std::vector<int> codes;
        // Looks up the widget of each known operation, so the codes come back in the order of
        // warOperations and not in the order seen on the screen.
        for (const OperationInfo& info : warOperations()) {
            if (isShown(fmt::format("options/{}/choose", info.code()))) codes.push_back(info.code());
        }
        return codes;
    }

    static nlohmann::json randomCountry(int playerId) {
        GameState country;
        country.PlayerIDY = playerId;
        country.CountryNameY = "Eastland";
        // Cut down to the keys that are loaded for a random target. Apart from number and name
        // they hold the values of a new GameState, so flags such as areFriendshipY arrive unset.
        return server::objectOf(country, targetKeys(TargetLoad::RandomForWar));
    }
};

TEST_F(WarRoom, AnOperationIsFoughtAtOncePostedOnceAndShownWhenAccepted) {
    press("sendButton");
    // The second press must change nothing while the first order waits for its answer: the turns
    // fall once, from 100 to 75, and one post goes out.
    press("sendButton");
    EXPECT_EQ(std::tuple(game.TurnsX, game.coolDownType7, game.coolDownTime7), std::tuple(75, 1, device.clock.now));
    ASSERT_EQ(device.http.count(battleScript), 1);
    EXPECT_THAT(device.http.last(battleScript).fieldNames(),
                ElementsAre("deviceUniqueID", "cSecretKey", "worldID", "playerID", "targetCountry", "selectedMission",
                            "WarWin", "warDataFinal", "BlockadeX", "BlockadeY"));

    answer(battleScript, 1, {{"user", "1234"}, {"warRData", 77.5}});
    EXPECT_TRUE(isOn(ScreenId::showGameWarRoomResults));
    // The answer's warRData has become the player's money and its user value the time shown for
    // the cooldown.
    EXPECT_EQ(std::tuple(game.MoneyX, game.coolDownTimeLeft, game.coolDownTimeBase), std::tuple(77.5, 1234, 14'400));

    pressKey();
    // Cleared so that the check below proves that the refusal sets it again, and does not just
    // find what the accepted battle left.
    game.coolDownTimeBase = 0;
    press("sendButton");
    EXPECT_EQ(message(), Message::CooldownRunning);
    // This refusal comes from the device itself, so it shows the start time noted in the slot at
    // the press, not the 1234 of the earlier answer.
    EXPECT_EQ(std::tuple(game.coolDownTimeLeft, game.coolDownTimeBase), std::tuple(device.clock.now, 14'400));
}

TEST_F(WarRoom, TheServersCooldownBecomesTheSlotsAndNothingIsUndone) {
    press("sendButton");
    answer(battleScript, 2, {{"user", "1234"}});
    EXPECT_EQ(std::tuple(message(), returnTo()), std::tuple(Message::CooldownRunning, ReturnTo::WarRoom));
    // The server's 1234 replaces the time that the device noted at the press. The turns stay at
    // 75, since a refusal gives nothing back.
    EXPECT_EQ(std::tuple(game.coolDownTime7, game.coolDownTimeBase, game.TurnsX), std::tuple(1234, 14'400, 75));
}

TEST_F(WarRoom, ALateRefusalDoesNotBlockTheOperationChosenSince) {
    press("sendButton");
    press("choices/Operation/choose");
    press("options/72/choose");
    // The answer is to the order for 71, but 72 has been chosen since. It must not take the player
    // out of the room.
    answer(battleScript, 2, {{"user", "1234"}});
    EXPECT_TRUE(isOn(ScreenId::showGameWarRoom));
    EXPECT_FALSE(isCoolingDown(game, CooldownSlot::BorderSkirmish));
}

TEST_F(WarRoom, TheServersRefusalForTurnsNamesTheCost) {
    press("sendButton");
    answer(battleScript, 8);
    // The answer carries no figure, so the 25 turns come from what the device knows of operation
    // 71.
    EXPECT_EQ(std::tuple(message(), returnTo(), game.turnsNeed),
              std::tuple(Message::NotEnoughTurns, ReturnTo::WarRoom, 25));
}

TEST_F(WarRoom, ANumberWithoutItsCountryIsNoTarget) {
    EXPECT_EQ(read("choices/Target/choose"), "Target Country - Southland");
    EXPECT_THAT(read("summary"), HasSubstr("Target: Southland - 7 / Leader Name: "));

    // The selection now says 8 while the loaded country is still 7. The room must not show the
    // name of a country that was not chosen, so it falls back to the prompt and an empty summary.
    game.targetSelection = targetNumber + 1;
    show(ScreenId::showGameWarRoom);
    EXPECT_EQ(read("choices/Target/choose"), "Choose Country");
    EXPECT_EQ(read("summary"), "");
}

TEST_F(WarRoom, ASpyMissionIsNotTakenForAnOperation) {
    show(ScreenId::showGameWarRoom);
    EXPECT_EQ(game.selectedMission, 71);

    enterMissionRoom(game, MissionRoom::SpyCenter);
    EXPECT_EQ(game.selectedMission, 0);
    // 10 is also the code of a missile operation, so a number left over from the spy centre could
    // pass for an order. The room has to drop it.
    game.selectedMission = 10;
    show(ScreenId::showGameWarRoom);
    EXPECT_EQ(game.selectedMission, 0);
}

TEST_F(WarRoom, ARandomTargetReplacesTheOldOneWithAllItsFlags) {
    // Set by hand so that the 0 at the end shows that the old target's flags went with it.
    game.areFriendshipY = 1;
    press("choices/Target/choose");
    // Opening the picker alone leaves the loaded target as it was.
    EXPECT_EQ(game.allowToWarY, 1);
    press("options/Random/choose");
    // A second press while the first request is waiting sends no other.
    press("options/Random/choose");
    EXPECT_EQ(device.http.count(randomScript), 1);

    answerWithPayload(randomScript, randomCountry(9));
    EXPECT_EQ(read("choices/Target/choose"), "Target Country - Eastland");
    EXPECT_EQ(std::tuple(game.targetSelection, game.areFriendshipY), std::tuple(9, 0));
}

TEST_F(WarRoom, ARandomTargetThatComesAfterThePickerWasLeftIsDropped) {
    press("choices/Target/choose");
    press("options/Random/choose");
    pressKey();
    // The picker is open again when the answer arrives, but the request was made on the earlier
    // visit. Being on the right screen is not enough: the answer is dropped and target 7 stays.
    press("choices/Target/choose");
    answerWithPayload(randomScript, randomCountry(9));
    EXPECT_TRUE(isOn(ScreenId::menuSelectTargetRandomOrID));
    EXPECT_EQ(std::tuple(game.targetSelection, game.PlayerIDY), std::tuple(targetNumber, targetNumber));

    // The dropped answer does not block a new request. Code 4 is the server's word that it found
    // no country.
    press("options/Random/choose");
    answer(randomScript, 4);
    EXPECT_EQ(std::tuple(message(), returnTo()), std::tuple(Message::NoRandomTarget, ReturnTo::WarRoom));
}

TEST_F(WarRoom, ThePickerOffersOnlyWhatIsOpenInItsWindow) {
    game.warOption1 = 2;
    game.warOption6 = 1;
    EXPECT_THAT(offeredOperations(1), ElementsAre(72, 71, 130, 106, 120, 103, 104, 105));
    EXPECT_EQ(read("options/130/choose"), "Weather Control Weapon - $500");
    // At 3 the picker offers operation 130 and at 4 it no longer does; the rest of the list stays
    // the same.
    game.TechEnergyX = 4;
    EXPECT_THAT(offeredOperations(1), ElementsAre(72, 71, 106, 120, 103, 104, 105));
    // One below the minimum of operation 9, which drops out of the list. The other two warhead
    // technologies stay at 50, above the 35 and 25 that operations 7 and 6 need.
    game.TechNuclearWarHeadX = 49;
    EXPECT_THAT(offeredOperations(2), ElementsAre(5, 6, 7));
    EXPECT_THAT(offeredOperations(3), ElementsAre());
}

TEST_F(WarRoom, HelpModeExplainsAnOperationInsteadOfChoosingIt) {
    game.playerSettings().gameHelp = true;
    press("choices/Operation/choose");
    press("options/72/choose");
    // The press only fills the fields of the information screen, with 72 as the operation to
    // explain; 71 stays chosen.
    EXPECT_EQ(std::tuple(game.selectedMission, game.optionInformationScreen, game.optionInformationType),
              std::tuple(71, 3, 72));
}

TEST_F(WarRoom, TheMissileLadderAndTheStrikeOnTroopsLaunchInTheLanguagesOrder) {
    // Numbered placeholders let a language reorder the parts, and an argument that a phrase does
    // not name is left out, as the first and third are in the last of these. The marks | and /
    // make visible which phrase was used: the option for 1500 reads as the count, then |, then the
    // word for launching.
    giveText(device.assets, "de", "phrase_launch_missiles", "%2$s|%1$s");
    giveText(device.assets, "de", "phrase_launch_operation", "%2$s/%1$s");
    giveText(device.assets, "de", "phrase_launch_spoken", "%2$s|%1$s");
    giveText(device.assets, "de", "phrase_select_launch", "%4$s|%2$s");
    Language::Instance->SetLangugae(LanguageId::German);
    game.windowType = 2;
    game.BallisticMissilesX = 1500;
    show(ScreenId::showGameWarRoom);
    press("choices/Quantity/choose");
    EXPECT_EQ(read("options/1500/choose"), counted(Key::GAMEDETX701, 1500) + "|" + text(Key::GAMEDETX700));
    EXPECT_THAT(describeWarOperation(WarOperation::MissilesOnTroops)->message,
                StartsWith(text(Key::new_update1) + "/" + text(Key::GAMEDETX700) + lineBreak));

    device.reader.on = true;
    // Zero means that no count is chosen yet, so the plain word stands where 12 below gives the
    // counted form.
    game.selectedQuantity = 0;
    show(ScreenId::showGameWarRoom);
    EXPECT_EQ(read("choices/Quantity/choose"), text(Key::launch_spoken) + "|" + text(Key::ballistic));
    game.selectedQuantity = 12;
    show(ScreenId::showGameWarRoom);
    EXPECT_EQ(read("choices/Quantity/choose"), text(Key::launch_spoken) + "|" + counted(Key::ballistic, 12));
    Language::Instance->SetLangugae(LanguageId::English);
}

TEST_F(WarRoom, TheQuantityToChooseTakesTheLanguagesOrder) {
    giveText(device.assets, "de", "phrase_select_quantity", "%2$s|%1$s");
    Language::Instance->SetLangugae(LanguageId::German);
    game.windowType = 2;
    game.selectedQuantity = 0;
    show(ScreenId::showGameWarRoom);
    EXPECT_EQ(read("choices/Quantity/choose"), text(Key::GAMEDETX699) + "|" + text(Key::select));
    Language::Instance->SetLangugae(LanguageId::English);
}

// With no operation chosen, the row's line is a prompt of its own, and the summary's value after its heading another.
TEST_F(WarRoom, TheRowAndTheSummarySayEachInTheirOwnWordsThatNoOperationIsChosen) {
    giveText(device.assets, "de", "no_operation", "keine gewählt");
    giveText(device.assets, "de", "no_operation_row", "Bitte wählen");
    Language::Instance->SetLangugae(LanguageId::German);
    game.selectedMission = 0;
    show(ScreenId::showGameWarRoom);
    EXPECT_EQ(read("choices/Operation/choose"), "Bitte wählen");
    EXPECT_THAT(read("summary"),
                StartsWith(phrase(Key::phrase_heading_and_value, Key::extra_package9, "keine gewählt")));
    Language::Instance->SetLangugae(LanguageId::English);
}

TEST_F(WarRoom, TheTitleJoinsItsWindowInTheLanguagesOrder) {
    // Turns the parts round and leaves out the second argument, so the name of the window comes
    // before that of the room.
    giveText(device.assets, "de", "phrase_war_room_title", "%3$s/%1$s");
    Language::Instance->SetLangugae(LanguageId::German);
    for (const auto& [window, kind] : {std::pair(1, Key::attack_window), {2, Key::game_instructions289}}) {
        game.windowType = window;
        show(ScreenId::showGameWarRoom);
        EXPECT_EQ(read("title"), text(kind) + "/" + text(Key::war_room));
    }
    Language::Instance->SetLangugae(LanguageId::English);
}

TEST_F(WarRoom, TheActionMenusTitleHasAWordOfItsOwn) {
    giveText(device.assets, "de", "war_actions_title", "Operationen");
    Language::Instance->SetLangugae(LanguageId::German);
    show(ScreenId::menuSelectWarAction);
    EXPECT_EQ(read("menuTitle"), "Operationen");
    Language::Instance->SetLangugae(LanguageId::English);
}

TEST_F(WarRoom, TheWeatherWeaponsPriceTakesTheLanguagesForm) {
    const std::string row = "options/" + std::to_string(codeOf(WarOperation::WeatherControl)) + "/choose";
    show(ScreenId::menuSelectWarAction);
    EXPECT_EQ(read(row), text(Key::GAMEDETX586) + " - $500");
    // Uses the third and fourth arguments, which are the same price in two forms: the short $500
    // and the sum written out in millions.
    giveText(device.assets, "de", "phrase_priced_operation", "%1$s/%3$s/%4$s");
    Language::Instance->SetLangugae(LanguageId::German);
    show(ScreenId::menuSelectWarAction);
    EXPECT_EQ(read(row), text(Key::GAMEDETX586) + "/$500/" + wholeMillions(500));
    Language::Instance->SetLangugae(LanguageId::English);
}

TEST_F(WarRoom, TheMissileLadderAlwaysEndsWithTheWholeStock) {
    game.windowType = 2;
    game.BallisticMissilesX = 1500;
    show(ScreenId::showGameWarRoom);
    press("choices/Quantity/choose");
    // A stock of 1,500 reaches this step of the ladder but not the one of 2,000, which is
    // therefore not offered. The last option takes whatever the stock is.
    EXPECT_EQ(read("options/1500/choose"), "Launch 1,500 Missiles");
    EXPECT_FALSE(isShown("options/2000/choose"));
    press("options/All/choose");
    EXPECT_EQ(read("choices/Quantity/choose"), "1,500");
}

// With the reader on, the count of missiles is heard with the launch that it is for.
TEST_F(WarRoom, TheReaderHearsTheMissilesBeforeTheirLaunch) {
    device.reader.on = true;
    game.windowType = 2;
    game.BallisticMissilesX = 1500;
    show(ScreenId::showGameWarRoom);
    EXPECT_EQ(read("choices/Quantity/choose"), "Select Ballistic Missiles Quantity Launch");
    game.selectedQuantity = 1500;
    show(ScreenId::showGameWarRoom);
    EXPECT_EQ(read("choices/Quantity/choose"), "1,500 Ballistic Missiles Launch");
}

// Back from a launch, the room offers the operation still chosen in its own window, with a count to choose anew.
TEST_F(WarRoom, ABattleLeadsBackToTheWindowOfItsOperation) {
    for (const auto& [window, mission, title, send] :
         {std::tuple(2, 5, "War Room - Missile", "Launch Missiles"), {1, 71, "War Room - Attack", "Give the Order"}}) {
        game.windowType = window;
        game.selectedMission = mission;
        game.selectedQuantity = 5;
        game.BallisticMissilesX = 50;
        // Neither cooldown may be running, or the order would be refused and the results screen
        // never reached.
        game.coolDownType7 = game.coolDownType9 = 0;
        show(ScreenId::showGameWarRoom);
        press("sendButton");
        answer(battleScript, 1, {{"user", "1234"}, {"warRData", 77.5}});
        // Stops here on failure, because the key press and the reads below only make sense from
        // the results screen.
        ASSERT_TRUE(isOn(ScreenId::showGameWarRoomResults)) << mission;
        pressKey();
        // The count was 5 before the launch and is 0 on the return, while the title and the button
        // still follow the operation's window.
        EXPECT_EQ(std::tuple(read("title"), read("sendButton"), game.selectedQuantity), std::tuple(title, send, 0));
        EXPECT_EQ(isShown("choices/Quantity/choose"), window == 2);
    }
}

// Mission 5 is a missile strike, 71 a conventional attack: each belongs to one window only.
TEST_F(WarRoom, AWindowKeepsOnlyAnOperationOfItsOwn) {
    for (const auto& [mission, window, kept] :
         {std::tuple(5, "Attack", false), {5, "Missiles", true}, {71, "Missiles", false}, {71, "Attack", true}}) {
        game.selectedMission = mission;
        show(ScreenId::menuSelectWar);
        press(fmt::format("options/{}/choose", window));
        ASSERT_TRUE(isOn(ScreenId::showGameWarRoom));
        // Choosing a window clears an operation that belongs to the other one: 5 becomes 0 in the
        // attack window and stays in the missile window.
        EXPECT_EQ(game.selectedMission, kept ? mission : 0) << mission << " " << window;
    }
    game.selectedMission = 5;
    game.extraOption23 = 1;
    game.updateTokensInformation();
    show(ScreenId::menuSelectWar);
    // The generals' entry offers no operations, so going there leaves the chosen one alone.
    press("options/Generals/choose");
    EXPECT_EQ(game.selectedMission, 5);
}

TEST_F(WarRoom, AGeneralIsAppointedAtOnceAndBlocksTheNext) {
    game.windowType = 3;
    show(ScreenId::showGameWarRoomGenerals);
    EXPECT_EQ(read("rows/5/mGeneralInfo_txt"), "Bonuses:\r\n +10% Naval Attack, +5% Ships power, +3% APCs power");
    press("rows/5/choose");
    const Post& post = device.http.last("leader_activate_cooldown");
    EXPECT_EQ(post.field("coolDownType"), "24");
    EXPECT_EQ(post.field("dataSent1"), "5");
    // No answer has been given to the post yet: the row turns active, and the other general is
    // blocked, by the press alone.
    EXPECT_EQ(read("rows/5/choose"), "Active");
    EXPECT_FALSE(isEnabled("rows/6/choose"));

    pressKey();
    EXPECT_TRUE(isOn(ScreenId::showGameWarRoom));
    // Leaving the generals also resets the window from 3 to 1, so the room opens for attacks.
    EXPECT_EQ(std::tuple(game.GeneralsX, game.windowType), std::tuple(5, 1));
}

TEST_F(WarRoom, AnAppointmentIsDrawnOnTheNextFrameWithTheCountdownOfThatFrame) {
    game.windowType = 3;
    show(ScreenId::showGameWarRoomGenerals);
    // Clicks the widget directly and runs no frame, so the row still shows its old text although
    // the appointment is made.
    EXPECT_TRUE(widget<Button>("rows/5/choose").click());
    EXPECT_EQ(read("rows/5/choose"), "Select");
    // Two and a half hours pass between the click and the frame. The countdown goes by the clock
    // of the frame that draws it: 24 hours less 2:30 leaves 21:30.
    device.clock.now += 2 * 3600 + 30 * 60;
    runFrames(1);
    EXPECT_EQ(read("rows/5/choose"), "Active");
    EXPECT_THAT(read("warCommitText_generals"), HasSubstr("Time Left: Hours: 21 + Minutes: 30"));
}

}  // namespace
}  // namespace taldris::test
