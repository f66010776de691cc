/*
 * Drives the account screen and its neighbours (the welcome, cache clearing, settings and
 * notifications) as a player would: a test shows a screen, types and presses by widget name, then
 * checks what is shown, saved or posted. Replies come either from answer(), which scripts one code
 * for one server action, or from a PracticeWorld, which handles the posted requests itself.
 * Several tests load the save file again before their last checks, so that a change made only in
 * memory does not pass.
 */
#include <gmock/gmock.h>

#include "support/practice_world.h"
#include "support/test_game.h"

namespace taldris::test {
namespace {

using testing::HasSubstr;

struct Account : testing::Test, TestGame {
    // Shows the screen anew before pressing, so a choice starts from the full list of options even
    // when an earlier choice is still open.
    void choose(const std::string& option) {
        show(ScreenId::menuConnectAccount);
        press("options/" + option + "/choose");
    }

    // One letter for each control that is shown.
    std::string controls() const {
        std::string shown;
        // The order here is the order of the letters: "epl" means the restore form with email,
        // password and load button, "c" the code field alone. The connectDataButton is left out,
        // so a "c" can only stand for the code field.
        for (const char* name : {"emailInputField", "passwordInputField", "codeInputField", "loadDataButton"}) {
            if (isShown(name)) shown += name[0];
        }
        return shown;
    }
};

// Takes the word after the last space, so "Your code is 1234" gives "1234". Without a space rfind
// yields npos, the sum wraps to 0 and the whole body comes back. A mail must have been sent
// before.
std::string secretInLastMail(const PracticeWorld& practice) {
    const std::string body = practice.world.sentMail().back().body;
    return body.substr(body.rfind(' ') + 1);
}

TEST_F(Account, AForgottenPasswordIsResetAndRestoresTheAccountOfAnotherDevice) {
    PracticeWorld practice(device);
    const int owner = practice.join("Owner", "old-phone");
    // Links the account from the other device. The rest of the test means nothing without that
    // link, hence an ASSERT. The password given here is never typed again.
    ASSERT_EQ(
        practice.codeOf("account_connect_mob", {{"email", "a@example.com"}, {"password", "forgotten"}}, "old-phone"),
        1);

    choose("Reset");
    type("emailInputField", "a@example.com");
    press("connectDataButton");
    EXPECT_EQ(controls(), "c");
    type("codeInputField", secretInLastMail(practice));
    press("connectDataButton");
    EXPECT_EQ(controls(), "epl");

    // The success of the reset must not pass for that of a link.
    choose("Link");
    EXPECT_EQ(controls(), "ep");

    choose("Restore");
    type("emailInputField", "a@example.com");
    // The helper now yields the password to sign in with, where it gave the code before, so the
    // mail that follows the accepted code has to be the last one sent.
    type("passwordInputField", secretInLastMail(practice));
    press("loadDataButton");
    EXPECT_EQ(controls(), "");
    EXPECT_EQ(game.connectedPassword, "");
    game.playerSettings().gameParametersAdded = tokenTableIsCurrent;
    pressKey();
    runFrames(6);
    // The player number is that of the old phone's country, although this device never joined the
    // practice world.
    EXPECT_EQ(game.uID, owner);
}

TEST_F(Account, AfterARefusedCodeTheButtonAsksForANewOne) {
    choose("Reset");
    press("connectDataButton");
    press("connectDataButton");
    answer("account_forgot_one_mob", 1);
    press("connectDataButton");
    answer("account_forgot_two_mob", 4);
    EXPECT_THAT(read("messageAccount"), HasSubstr("wrong or has expired"));
    EXPECT_EQ(controls(), "c");
    press("connectDataButton");
    // Two in all: one for the doubled press at the start, whose second half must not post again,
    // and one after the refusal. The code itself went out once, so the last press did not repeat
    // it.
    EXPECT_EQ(device.http.count("account_forgot_one_mob"), 2);
    EXPECT_EQ(device.http.count("account_forgot_two_mob"), 1);
}

TEST_F(Account, TheFirstInstructionsComeOnceAndDoNotLinkTheAccount) {
    game.newPlayer = 1;
    game.showAds = 1;
    show(ScreenId::popEnterGameMessage);
    EXPECT_EQ(read("popTitle"), "Welcome, Leader!");
    EXPECT_FALSE(game.showingAds);
    // The mark is looked for in the file itself, since it has to outlast the session. The pattern
    // allows a space after the colon or none.
    EXPECT_THAT(device.files.contents.at(SaveManager::fileName), testing::ContainsRegex("instructionsShown\": ?1"));
    show(ScreenId::popEnterGameMessage);
    EXPECT_EQ(read("popTitle"), "Welcome Back");

    show(ScreenId::menuConnectAccount);
    EXPECT_TRUE(isShown("options/Restore/choose"));
}

TEST_F(Account, ClearingTheCacheUnlinksItForGood) {
    // This value hides the Restore option, which is how the tests here recognise a linked account.
    game.playerSettings().win = 1;
    show(ScreenId::menuConnectAccount);
    EXPECT_FALSE(isShown("options/Restore/choose"));

    show(ScreenId::popClearGameCache);
    press("answerYes");
    EXPECT_EQ(read("PlayerID_txt"), "Player Number: 0");
    // Reads the file back: had the unlinking not been saved, the load would bring the link back
    // and hide Restore again.
    game.saveManager.Load();
    show(ScreenId::menuConnectAccount);
    EXPECT_TRUE(isShown("options/Restore/choose"));
}

TEST_F(Account, TheSettingsKeysSwitchAndSave) {
    show(ScreenId::showGameSettings);
    for (const KeyCode key : {KeyCode::S, KeyCode::H, KeyCode::F1}) pressKey(key);
    game.saveManager.Load();
    EXPECT_FALSE(game.playerSettings().sound);
    EXPECT_TRUE(game.playerSettings().gameHelp);
    EXPECT_TRUE(device.reader.on && game.accessibilityCheck);
}

TEST_F(Account, NotificationsNeedAVerifiedAddressAndPostAllSevenKinds) {
    game.notificationType1 = 2;
    game.notificationType7 = 1;
    show(ScreenId::popSetNotificationsOptions);
    press("updateButton");
    EXPECT_EQ(message(), Message::EmailNotVerified);

    press("closeButton");
    type("selectInputField", "first.last~@example.com");
    press("verifyButton");
    // The tilde typed above is dropped from the address before it is posted, while the dot is
    // kept.
    EXPECT_EQ(device.http.last("notifications_verify").field("notificationEmail"), "first.last@example.com");
    answer("notifications_verify", 1);
    EXPECT_TRUE(isShown("ReloadIcon"));
    // Pressed again after the reply has been taken, while the icon is shown; the count must stay
    // at 1.
    press("verifyButton");
    EXPECT_EQ(device.http.count("notifications_verify"), 1);

    game.notificationEmailStatus = 1;
    press("switches/War/toggle");
    press("switches/Spy/toggle");
    press("updateButton");
    std::string posted;
    // Joins the values in the order posted, one digit for each kind, so a missing, extra or
    // misplaced kind changes the string. A field such as notificationEmail has no "s" at that
    // place and is not picked up.
    for (const auto& [name, value] : device.http.last("notifications_update").form) {
        if (name.starts_with("notifications")) posted += value;
    }
    EXPECT_EQ(posted, "0100001");
}

}  // namespace
}  // namespace taldris::test
