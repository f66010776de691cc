/*
 * Follows a new installation from its first frame through choosing a language, registering,
 * loading and the start screen. The StartUp fixture stops right after English has been chosen,
 * when the first registration and the first load are posted but not yet answered. Each test then
 * decides how the server replies: with a code, with a failure or through a PracticeWorld. Tests of
 * the device's identifier build their own TestGame, because its state must be set before the first
 * frame. The last test runs AppLinks alone in a bare scene, with times given by hand.
 */
#include <gmock/gmock.h>

#include "screens/base/app_links.h"
#include "support/practice_world.h"
#include "support/test_game.h"

namespace taldris::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* loadScript = "user_load_data";

// A new installation whose player has just chosen English.
struct StartUp : testing::Test, TestGame {
    // Only EXPECT is used here, since the ASSERT macros return from the function and cannot stand
    // in a constructor. Nothing may be posted before a language is chosen.
    StartUp() : TestGame(Start::Launch) {
        runFrames();
        EXPECT_TRUE(isOn(ScreenId::menuSelectLanguage));
        EXPECT_THAT(device.http.posts, IsEmpty());
        press("options/English/choose");
    }

    // Goes to the credits and back, so that the start screen is shown again and runs its checks
    // anew.
    void comeBackToStart() {
        press("creditsButton");
        pressKey();
        runFrames();
    }
};

TEST_F(StartUp, ANewDeviceRegistersAndLoadsAtOnceAndLoadsAgainWhenRegistered) {
    EXPECT_EQ(game.playerSettings().login, 3);
    EXPECT_EQ(device.http.count("user_register"), 1);
    // The load does not wait for the registration to be answered. It is sent a second time once
    // the device is registered, which makes two.
    EXPECT_EQ(device.http.count(loadScript), 1);
    answer("user_register", 1);
    EXPECT_EQ(device.http.count(loadScript), 2);
}

// On a full disk, or with the identifier's file unreadable, the server would tie the country to an identifier that
// the next start no longer has.
TEST(StartUpWithoutAKeptIdentifier, NothingIsRegisteredOrRestoredAndThePlayerIsToldUntilItIsKept) {
    TestGame play(TestGame::Start::Launch);
    // Set before the first frame, so the launch already meets an identifier that is not kept.
    play.device.device.isKept = false;
    play.runFrames();
    play.press("options/English/choose");
    EXPECT_EQ(play.device.http.count("user_register"), 0);
    EXPECT_EQ(play.message(), Message::IdentifierNotKept);
    EXPECT_THAT(play.read("popupText"), HasSubstr("identity could not be saved"));

    const auto restore = [&] {
        play.show(ScreenId::menuConnectAccount);
        play.press("options/Restore/choose");
        play.type("emailInputField", "a@example.com");
        play.type("passwordInputField", "secret");
        play.press("loadDataButton");
    };
    restore();
    EXPECT_EQ(play.device.http.count("account_load_mob"), 0);
    EXPECT_EQ(play.message(), Message::IdentifierNotKept);

    // A load may have opened an account for the identifier all the same: founding a country would tie it there.
    const auto join = [&] {
        // Every field the form checks holds a valid value, so only the identifier can stop the
        // request. The same values are sent in the second call, where it goes through.
        play.game.selectedLeaderName = "Alda";
        play.game.selectedCountryName = "Newland";
        play.game.selectedCapitalName = "Harbor";
        play.game.selectedLeaderTitle = 35;
        play.game.selectedGovernmentType = 8;
        play.show(ScreenId::showGameJoinWorld);
        play.press("sendButton");
    };
    join();
    EXPECT_EQ(play.device.http.count("user_join_world"), 0);
    EXPECT_EQ(play.message(), Message::IdentifierNotKept);

    // Readable again, as after the folder's owner mends it: the stored identifier goes, not the stand-in that the
    // start screen was given.
    play.device.device.isKept = true;
    play.device.device.id = "fedcba9876543210";
    restore();
    // One request in all, so the first attempt was really held back and not sent late.
    EXPECT_EQ(play.device.http.count("account_load_mob"), 1);
    EXPECT_EQ(play.device.http.last("account_load_mob").field("deviceUniqueID"), "fedcba9876543210");
    join();
    EXPECT_EQ(play.device.http.count("user_join_world"), 1);
    EXPECT_EQ(play.device.http.last("user_join_world").field("deviceUniqueID"), "fedcba9876543210");
}

// The country is tied to the identifier that could not be read, so the start leads to the restore, and says so once.
TEST(StartUpWithALostIdentifier, ThePlayerIsToldOnceAndLedToTheRestore) {
    TestGame play(TestGame::Start::Launch);
    play.device.device.isLost = true;
    play.runFrames();
    play.press("options/English/choose");
    play.runFrames();
    EXPECT_TRUE(play.isOn(ScreenId::popIdentityLost));
    EXPECT_THAT(play.read("popMessage"), HasSubstr("device-id.damaged"));
    play.press("answerYes");
    EXPECT_TRUE(play.isOn(ScreenId::menuConnectAccount));

    // The loss is still set on the device, yet a second showing stays on the start screen: having
    // been told is what ends the redirection.
    play.show(ScreenId::showGameStartScreen);
    play.runFrames();
    EXPECT_TRUE(play.isOn(ScreenId::showGameStartScreen));
}

TEST_F(StartUp, AnOutdatedClientIsKeptFromEverythingThatNeedsTheServer) {
    answer(loadScript, 4);
    EXPECT_THAT(read("popMessage"), HasSubstr("Player Number: 0"));
    for (const char* gated : {"join_button", "load_account_button", "settingsButton"}) {
        // Closes the notice left by the load or by the button before, so that each button is
        // pressed on the start screen itself.
        pressKey();
        press(gated);
        EXPECT_TRUE(isOn(ScreenId::popUpdateGame)) << gated;
    }
    pressKey();
    press("languageButton");
    EXPECT_TRUE(isOn(ScreenId::menuSelectLanguage));
}

TEST_F(StartUp, WithTheServerDownThePlayerIsToldAndGoesOnWhenItIsBack) {
    // Both requests of the launch have to fail, as neither has been answered yet.
    device.http.last("user_register").fail();
    failToConnect(loadScript);
    EXPECT_EQ(message(), Message::ConnectionFailed);

    // From here on the practice world answers what the game posts. Joining gives this device a
    // country, which the repeated load can find after the message is closed.
    PracticeWorld practice(device);
    practice.join();
    press("closeButton");
    runFrames(6);
    press("play_button");
    press("closeButton");
    EXPECT_EQ(read("mCountry"), " Testerland - 42");
}

TEST_F(StartUp, ABlockedPlayerIsToldOnceAndCanNeitherPlayNorJoin) {
    game.playerStatus = 3;
    runFrames();
    EXPECT_EQ(message(), Message::AccessDenied);
    press("closeButton");
    // The negated "or" demands that both buttons are hidden. Loading another account stays open to
    // a blocked player.
    EXPECT_FALSE(isShown("play_button") || isShown("join_button"));
    EXPECT_TRUE(isShown("load_account_button"));
}

TEST_F(StartUp, ATokenRecordOfTheWrongLengthIsRebuiltAndThatPassPostsNothing) {
    // One entry short of the 60 that the game expects.
    game.DataBuyX.resize(59);
    comeBackToStart();
    EXPECT_EQ(game.DataBuyX.size(), 60U);
    // The count is still the 1 from the launch, so the pass that rebuilt the record sent no load.
    EXPECT_EQ(device.http.count(loadScript), 1);
}

TEST_F(StartUp, TheSecondBackPressAsksToExitEvenAfterAnotherScreen) {
    pressKey();
    // The key pressed in here only leaves the credits. The first press on the start screen must
    // still be remembered afterwards, so that the next one there asks to exit.
    comeBackToStart();
    pressKey();
    press("answerYes");
    EXPECT_TRUE(device.device.hasQuit);
}

TEST_F(StartUp, TheSocialButtonsAppearFromTheTenthShowing) {
    // The number is that of the showing which comeBackToStart brings about. The buttons are
    // therefore checked on showings 2 to 9, where they are hidden, and after the loop on the
    // tenth.
    for (int showing = 3; showing <= 10; ++showing) {
        EXPECT_FALSE(isShown("Facebook"));
        comeBackToStart();
    }
    EXPECT_TRUE(isShown("Facebook") && isShown("ExtraOptions"));
}

TEST(AppLinks, TheWebPageOpensAfterASecondUnlessAnAppOrAnotherLinkTakesOver) {
    ScriptedServices device;
    Scene scene(device.services());
    Settings settings = Settings::load(device.assets);
    settings.FaceBookAppLink = "app:one";
    settings.FaceBookPageURL = "web:one";
    settings.TikTokAppLink = "app:two";
    settings.TikTokURL = "web:two";
    auto& links = scene.add<AppLinks>(scene.add<Vek_Handler>(settings));

    links.open(SocialPage::Facebook);
    // Less than the second after which the web page would open. By the end of the next such frame
    // 1.2 seconds have passed since the first link, so its page would have opened had the second
    // link not replaced it.
    scene.runFrame(0.6F);
    links.open(SocialPage::TikTok);
    scene.runFrame(0.6F);
    EXPECT_THAT(device.urls.opened, ElementsAre("app:one", "app:two"));
    scene.runFrame(0.6F);
    EXPECT_EQ(device.urls.opened.back(), "web:two");

    links.open(SocialPage::Facebook);
    // A pause means that an app has come to the front. The web page must then stay closed, even
    // though two seconds go by.
    scene.setApplicationPaused(true);
    scene.runFrame(2);
    EXPECT_EQ(device.urls.opened.back(), "app:one");
}

}  // namespace
}  // namespace taldris::test
