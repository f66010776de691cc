/*
 * Covers the home screens and what hangs on them: prompts and adverts, translated titles,
 * countdown, cooldowns, shares, the end of a game and the join form. Most tests set fields of the
 * game directly, show a screen and compare the text they read from it. Tests of wording put their
 * own phrases into the assets with giveText before they switch the language, so that the expected
 * order of words differs from the English one. Time comes from the scripted clock and from the
 * seconds given to runFrames, so nothing waits for real. The last tests put a PracticeWorld behind
 * the screens to check what the server keeps.
 */
#include <gmock/gmock.h>

#include "core/cooldowns.h"
#include "presentation/language.h"
#include "presentation/language_id.h"
#include "presentation/text.h"
#include "screens/start/start_rules.h"
#include "support/language_texts.h"
#include "support/practice_world.h"
#include "support/test_game.h"

namespace taldris::test {
namespace {

using testing::HasSubstr;

struct Home : testing::Test, TestGame {};

// Calls checkAdsAndReward directly, without any screen. In these rows a prompt and an advert never
// come together.
TEST(Engagement, TheFirstThingUndoneDecidesAndAnAdvertFillsTheGaps) {
    struct Case {
        int like, googlePlus, review, turnsUsed, noAds, prompt, advert;
    };
    // With like at 1, googlePlus 0, 1 and 2 give prompts 2, 3 and 4. From googlePlus 3 on the
    // turns decide: 66 gives prompt 5, 60 gives prompt 6, and 61 matches neither and leaves the
    // advert. With the review done, 60 turns give the advert too. The last row differs from the
    // first only in noAds and loses its prompt as well.
    for (const Case& given : {Case{0, 0, 0, 0, 0, 1, 0},
                              {0, 0, 0, 9, 0, 0, 1},
                              {1, 0, 0, 9, 0, 2, 0},
                              {1, 1, 0, 8, 0, 3, 0},
                              {1, 2, 0, 5, 0, 4, 0},
                              {1, 3, 0, 66, 0, 5, 0},
                              {1, 3, 0, 61, 0, 0, 1},
                              {1, 3, 0, 60, 0, 6, 0},
                              {1, 3, 1, 60, 0, 0, 1},
                              {0, 0, 0, 0, 2, 0, 0}}) {
        GameState game;
        game.TurnsUsedX = given.turnsUsed;
        game.noAdsOption = given.noAds;
        checkAdsAndReward(game,
                          {.login = 7, .review = given.review, .like = given.like, .googlePlus = given.googlePlus});
        // Comparing pairs shows both results in one failure, and the turns help to find the row.
        EXPECT_EQ(std::pair(game.showPopup, game.showAds), std::pair(given.prompt, given.advert)) << given.turnsUsed;
    }
}

// The version's label, the name that a reader speaks for a link and a countdown that has run out are texts of the
// language, as every other text is.
TEST_F(Home, TheVersionAndAnEndedCountdownAreWrittenInThePlayersLanguage) {
    giveText(device.assets, "ru", "version", "Версия");
    giveText(device.assets, "ru", "give_tiktok", "Наш канал в TikTok");
    giveText(device.assets, "ru", "countdown_zero", "00 ч 00 мин 00 с");
    Language::Instance->SetLangugae(LanguageId::Russian);
    show(ScreenId::showGameStartScreen);
    EXPECT_EQ(read("versionTxt"), "Версия: 1.9.0");
    EXPECT_EQ(widget<Button>("TikTok").spoken(), "Наш канал в TikTok");
    show(ScreenId::showGameMainScreen);
    // No time of a last turn is set in this test, so the countdown has already run out when the
    // screen first updates.
    runFrames();
    EXPECT_EQ(read("turnTime"), "00 ч 00 мин 00 с");
}

// The join form's title and a name entry's title are phrases that a language gives in its own order.
TEST_F(Home, TheJoinFormsTitlesAreTheLanguagesOwnPhrases) {
    // The numbers in the pattern swap the arguments: for A and B it gives "B: A". An English order
    // built into the code would therefore fail.
    giveText(device.assets, "de", "phrase_join_world_title", "%2$s: %1$s");
    giveText(device.assets, "de", "phrase_enter", "%2$s %1$s");
    Language::Instance->SetLangugae(LanguageId::German);
    show(ScreenId::showGameJoinWorld);
    EXPECT_EQ(read("title"), text(Key::MULTIPL2) + ": " + text(Key::GAMEUPDATE1272));
    show(ScreenId::popJoinWorldEnterCountryName);
    EXPECT_EQ(read("popTitle"), text(Key::entered_country_name) + " " + text(Key::GAMEUPDATE1402));
    // With a name already chosen, the same title goes on with a colon and that name.
    game.selectedCountryName = "Norland";
    show(ScreenId::popJoinWorldEnterCountryName);
    EXPECT_EQ(read("popTitle"), text(Key::entered_country_name) + " " + text(Key::GAMEUPDATE1402) + ": Norland");
    // Language::Instance is static and no member of the fixture, so the test sets the language
    // back itself.
    Language::Instance->SetLangugae(LanguageId::English);
}

// Inside "Enter ..." a name entry's label is a word within a sentence, which a language may write otherwise than the
// label that stands alone (Vietnamese in lower case); a language without it says the label.
TEST_F(Home, ANameEntrysTitleTakesTheLabelsInSentenceWord) {
    giveText(device.assets, "vi", "phrase_enter", "%1$s %2$s");
    giveText(device.assets, "vi", "GAMEUPDATE1402", "Nhập");
    // Both forms of the label are given, and they differ only in their first letter, so the title
    // shows which of them it took.
    giveText(device.assets, "vi", "multiplayer116", "Tên quốc gia");
    giveText(device.assets, "vi", "entered_country_name", "tên quốc gia");
    giveText(device.assets, "vi", "entered_capital_name", "tên thủ đô");
    Language::Instance->SetLangugae(LanguageId::Vietnamese);
    show(ScreenId::popJoinWorldEnterCountryName);
    EXPECT_EQ(read("popTitle"), "Nhập tên quốc gia");
    show(ScreenId::popJoinWorldEnterCapitalName);
    EXPECT_EQ(read("popTitle"), "Nhập tên thủ đô");
    Language::Instance->SetLangugae(LanguageId::English);
}

TEST_F(Home, TheMissilesCooldownIsNamedAfterTheirLaunch) {
    startCooldown(game, CooldownSlot::BallisticMissiles, device.clock.now);
    show(ScreenId::showGamePlayerCountry);
    // The leading line break proves that the entry begins a line of its own, with no word such as
    // "Change" before the launch.
    EXPECT_THAT(read("coolDownInformationTxt"), HasSubstr("\r\nLaunch Ballistic Missiles: Hours: "));
}

TEST_F(Home, TheCooldownsAreNamedInTheLanguagesOrder) {
    // Each pattern has its own mark, a slash, a bar or an exclamation mark, so every check below
    // can tell which pattern made the text. The flag's pattern also leaves out its first argument.
    giveText(device.assets, "de", "phrase_change_what", "%2$s/%1$s");
    giveText(device.assets, "de", "phrase_missile_launch_cooldown", "%2$s|%1$s");
    giveText(device.assets, "de", "phrase_change_flag", "%2$s!");
    giveText(device.assets, "de", "phrase_change_title", "");
    Language::Instance->SetLangugae(LanguageId::German);
    startCooldown(game, CooldownSlot::LeaderTitle, device.clock.now);
    startCooldown(game, CooldownSlot::LeaderFlag, device.clock.now);
    startCooldown(game, CooldownSlot::BallisticMissiles, device.clock.now);
    show(ScreenId::showGamePlayerCountry);
    EXPECT_THAT(read("coolDownInformationTxt"),
                HasSubstr(text(Key::multiplayer10) + "/" + text(Key::resource12) + ": "));
    EXPECT_THAT(read("coolDownInformationTxt"), HasSubstr(text(Key::GAMEDETX62) + "|" + text(Key::GAMEDETX700) + ": "));
    // A cooldown that has a pattern of its own takes it, and one without keeps the shared "Change" pattern.
    EXPECT_THAT(read("coolDownInformationTxt"), HasSubstr(text(Key::MULTIPL202) + "!: "));
    Language::Instance->SetLangugae(LanguageId::English);
}

TEST_F(Home, TheCountdownRunsATenthFastAndStopsAtZero) {
    // 200 seconds since the last turn leave 16:40, that is 1000 seconds, so a turn takes 1200.
    game.LastPlayTimeX = static_cast<int>(device.clock.now - 200);
    show(ScreenId::showGameMainScreen);
    EXPECT_EQ(read("turnTime"), "Next Turn: 16:40");
    // At 1.1 times the speed, 900.5 seconds take 990.55 off the 1000 and leave 9.45, read as
    // 00:09. The 10 seconds of the second frame carry it below zero, but the text shows that only
    // one update later, as zeros and not as a negative time.
    runFrames(1, 900.5F);
    runFrames(1, 10);
    EXPECT_EQ(read("turnTime"), "Next Turn: 00:09");
    runFrames();
    EXPECT_EQ(read("turnTime"), "00h:00m:00s");
    EXPECT_TRUE(device.http.posts.empty());

    // For a reader the time is spoken in whole minutes: the clock has not moved, so the same 16:40
    // becomes 16 Minutes and the seconds are dropped.
    device.reader.on = true;
    show(ScreenId::showGameMainScreen);
    EXPECT_EQ(read("turnTime"), " Next Turn: 16 Minutes");
}

TEST_F(Home, TheSplashGoesEvenIfThePlayerLeavesBeforeItsTime) {
    show(ScreenId::showGameMainScreen);
    EXPECT_TRUE(isShown("Splash"));
    // Leaves the home screen while the splash is still up, lets a second pass elsewhere and comes
    // back. A timer that ended with the visit would leave the splash standing.
    press("menuButton");
    runFrames(1, 1);
    pressKey();
    EXPECT_FALSE(isShown("Splash"));
}

TEST_F(Home, BothSharesLeaveFromTheHomeScreenAndOnlyOneHasItsPicture) {
    for (const char* option : {"options/InviteFriends/choose", "options/TakeScreenshot/choose"}) {
        show(ScreenId::menuSelectMain);
        press(option);
        EXPECT_TRUE(isOn(ScreenId::showGameMainScreen));
    }
    // The two checks below index into the list, so its size must be right before they run. The
    // entries follow the order of the loop.
    ASSERT_EQ(device.shareSheet.shared.size(), 2U);
    EXPECT_FALSE(device.shareSheet.shared[0].withScreenshot);
    EXPECT_TRUE(device.shareSheet.shared[1].withScreenshot);
}

TEST_F(Home, AFinishedCountryEndsTheGameFromTheWelcomeButIsAnErrorInTheMenu) {
    // The same reply, code 2, is given twice: opened from the menu it is only an error message,
    // while from the welcome it leads to the end of the game.
    show(ScreenId::menuSelectMain);
    press("options/Economy/choose");
    answer("country_get_data", 2);
    EXPECT_EQ(message(), Message::CountryNotLoaded);

    game.LandX = 500;
    game.PlayerStatusX = 3;
    show(ScreenId::popEnterGameMessage);
    press("closeButton");
    answer("country_get_data", 2);
    EXPECT_EQ(read("endText2"), "No civilians are left in your country.");

    // The status was already 3 when the missing civilians were named, so that reason comes first.
    // With one civilian left, the status gives the text.
    game.CiviliansX = 1;
    show(ScreenId::showGameEnd);
    EXPECT_THAT(read("endText2"), HasSubstr("locked by the game admin"));
    press("restartButton");
    // The second press comes before the reply and must not post another restart.
    press("restartButton");
    EXPECT_EQ(device.http.count("restart_as_new_player"), 1);
    answer("restart_as_new_player", 1);
    EXPECT_TRUE(isOn(ScreenId::showGameStartScreen));
}

TEST_F(Home, TheJoinFormReportsItsFirstFaultAndSendsOnce) {
    // Shows the form again for each attempt, so the message read belongs to this press and not to
    // an earlier one.
    const auto refusalOfJoin = [this] {
        show(ScreenId::showGameJoinWorld);
        press("sendButton");
        return message();
    };
    show(ScreenId::popJoinWorldEnterLeaderName);
    type("inputField", "Zoë!a");
    press("confirmButton");
    // The letter ë and the exclamation mark are dropped. What is left is stored even though the
    // entry is reported, and it is good enough for the form: the next fault found is the country's
    // name.
    EXPECT_EQ(std::pair(message(), game.selectedLeaderName), std::pair(Message::InvalidLeaderName, std::string("Zoa")));

    // From here one fault is mended at a time, and the message has to move on to the next:
    // country, capital, title, government. The space is what sets this name apart from the
    // accepted one below.
    game.selectedCountryName = "New Land";
    EXPECT_EQ(refusalOfJoin(), Message::InvalidCountryName);
    game.selectedCountryName = "Newland";
    game.selectedCapitalName = "Åå";
    EXPECT_EQ(refusalOfJoin(), Message::InvalidCapitalName);
    game.selectedCapitalName = "Harbor";
    EXPECT_EQ(refusalOfJoin(), Message::NoLeaderTitleChosen);
    game.selectedLeaderTitle = 35;
    EXPECT_EQ(refusalOfJoin(), Message::NoGovernmentChosen);
    game.selectedGovernmentType = 8;
    EXPECT_EQ(refusalOfJoin(), Message::None);

    answer("user_join_world", 1);
    // Pressed once more after the country has been founded; the count must stay at 1.
    press("sendButton");
    EXPECT_EQ(device.http.count("user_join_world"), 1);
}

TEST_F(Home, ANewTitleStartsItsCooldownWhichTheCardListsAndEnforces) {
    show(ScreenId::showGamePlayerCountry);
    EXPECT_THAT(read("leaderInformationTxt"), HasSubstr("Alliance Name: ---\r\n"));
    EXPECT_FALSE(isShown("coolDownInformation"));
    press("options/Title/choose");
    press("options/35/choose");
    press("options/2/choose");
    answer("leader_information_title_update", 1);
    EXPECT_THAT(read("leaderNameTxt"), HasSubstr("Supreme Leader"));
    // 720 hours are 30 days, shown in full because the clock has not moved since the reply.
    EXPECT_THAT(read("coolDownInformationTxt"), HasSubstr("Change Leader Title: Hours: 720"));
    // While the cooldown runs, the option answers with a message instead of the list of titles,
    // and closing it leads back to the player's own country.
    press("options/Title/choose");
    EXPECT_EQ(std::pair(message(), returnTo()), std::pair(Message::TitleCooldown, ReturnTo::OwnCountry));
}

TEST_F(Home, ThePracticeWorldKeepsAnAddressAndAPermissionApart) {
    PracticeWorld practice(device);
    const int player = practice.join();
    const auto setAddress = [this](const char* address) {
        press("options/ContactAddress/choose");
        type("inputField", address);
        press("confirmButton");
    };
    show(ScreenId::showGamePlayerCountry);
    setAddress("a@example.com");
    press("options/ContactPermission/choose");
    press("options/3/choose");
    // Opens the permission once more and leaves it without choosing, so that no choice is pending
    // when the next address is sent.
    press("options/ContactPermission/choose");
    pressKey();
    setAddress("b@example.com");
    // The address goes out with a permission of 0, which the practice world must not store: the 3
    // chosen before has to survive.
    EXPECT_EQ(device.http.last("leader_information_contact_update").field("contactAllowSelect"), "0");
    EXPECT_EQ(practice.country(player).contactAllow, 3);
    EXPECT_EQ(practice.country(player).contactOption, "b@example.com");
}

TEST_F(Home, ThePracticeWorldKeepsAGeneralUntilHisCooldownEnds) {
    PracticeWorld practice(device);
    const int player = practice.join();
    const auto choose = [&](const char* general) {
        return practice.codeOf("leader_activate_cooldown", {{"coolDownType", "24"}, {"dataSent1", general}});
    };
    EXPECT_EQ(choose("5"), 1);
    EXPECT_NE(choose("6"), 1);
    // The refused choice must leave no trace, so the general is still the first one.
    EXPECT_EQ(practice.country(player).GeneralsX, 5);
    // One day in seconds. The cooldown counts as over as soon as exactly that much has passed.
    device.clock.now += 86'400;
    EXPECT_EQ(choose("6"), 1);
}

}  // namespace
}  // namespace taldris::test
