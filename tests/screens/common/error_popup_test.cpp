/*
 * Drives the error popup inside a running scene: a screen raises a message with a return code, a
 * frame lets the popup take it over, and the close button or the back key then leads to another
 * screen. The game's fields supply the figures in the text, the stage's notice carries the message
 * and the return code, and the signals of the target screen tell it what to refresh. A frame has
 * to run between raising a message and reading it, and again after a key press.
 */
#include "screens/common/error_popup.h"

#include <gmock/gmock.h>

#include <regex>

#include "presentation/language_id.h"
#include "screens/common/dialog_scene.h"
#include "support/language_scene.h"

namespace taldris {
namespace {

using testing::EndsWith;

// The stage and the popup are member initialisers, so they exist before the constructor's body
// fills the stage. Blank screens stand in for the ids that have no screen yet, so any redirect has
// somewhere to land.
struct ErrorPopupTest : testing::Test, test::LanguageScene {
    ErrorPopupTest() {
        for (std::size_t index = 0; index < screenCount; ++index) {
            if (const auto id = static_cast<ScreenId>(index); !stage.find(id)) stage.add<test::BlankScreen>(id);
        }
        scene.runFrame(0);  // the language component starts, and opens the start screen
    }

    // More or fewer than one view is reported as a failure; with none at all, at(0) throws as
    // well.
    Screen& shown() const {
        const auto views = scene.shownViews();
        EXPECT_EQ(views.size(), 1U);
        return dynamic_cast<Screen&>(*views.at(0));
    }
    void raise(Message message, ReturnTo returnTo) {
        shown().showError(message, returnTo);
        scene.runFrame(0);
    }
    std::string said() const { return dynamic_cast<Label&>(*scene.findNode("popupText")).text(); }
    void close() const { dynamic_cast<Button&>(*scene.findNode("closeButton")).click(); }
    // Unlike a click on the close button, which acts at once, the key takes effect in the next
    // frame.
    void pressBack() {
        scene.pressKey(KeyCode::Escape);
        scene.runFrame(0);
    }

    Stage& stage = scene.add<Stage>(game, language);
    popErrorShow& popup = stage.add<popErrorShow>();
};

TEST_F(ErrorPopupTest, DrawsItsMessageOnceAndKeepsItForANumberThatIsNone) {
    game.turnsNeed = 12;
    raise(Message::NotEnoughTurns, ReturnTo::WarRoom);
    EXPECT_THAT(said(), EndsWith(" 12"));
    EXPECT_EQ(stage.notice.generalErrorShow, Message::None);

    // The text was composed with 12 turns and must not be composed again. Neither the language
    // update nor raising 72, a number with no text, may bring the 3 into it.
    game.turnsNeed = 3;
    language.updateScreenLanguage();
    close();
    raise(Message{72}, ReturnTo::WarRoom);
    EXPECT_THAT(said(), EndsWith(" 12"));
}

TEST_F(ErrorPopupTest, TheButtonLeadsWhereTheRaiserSaidAndKeepsTheCode) {
    // A null signal marks a screen that is opened without one. The last three codes, 0, -1 and 66,
    // have no screen of their own and lead to the main screen.
    const struct {
        int code;
        ScreenId screen;
        Screen::Signal signal = nullptr;
    } cases[] = {
        {1, ScreenId::showGameDiplomacyMessages, &ScreenSignals::updateData},
        {10, ScreenId::showGameStartScreen, &ScreenSignals::reloadScreen},
        {14, ScreenId::popJoinWorldEnterCountryName, &ScreenSignals::loadScreenOnce},
        {32, ScreenId::showGameAllianceMembers},
        {36, ScreenId::showGamePlayerInformation},
        {61, ScreenId::showGameWorldMissions, &ScreenSignals::updateScreen},
        {65, ScreenId::menuSellWeapons},
        {0, ScreenId::showGameMainScreen},
        {-1, ScreenId::showGameMainScreen},
        {66, ScreenId::showGameMainScreen},
    };
    for (const auto& [code, screen, signal] : cases) {
        SCOPED_TRACE(code);
        raise(Message::NotEnoughMoney, ReturnTo{code});
        close();
        EXPECT_EQ(shown().screenId(), screen);
        // The raw code is kept even where it led to the main screen, so -1 stays -1.
        EXPECT_EQ(codeOf(stage.notice.redirectToScreen), code);
        EXPECT_TRUE(signal ? game.signalsOf(screen).*signal : !game.signalsOf(screen).updateData);
    }
}

// The title is a key of its own, apart from the same English words that lead "Please check Urbanization Technology".
TEST_F(ErrorPopupTest, TheTitleIsTheWholeTextOfItsOwnKeyColonsIncluded) {
    const std::regex title(R"(<string name="error_title">[^<]*</string>)");
    // The French title gets a colon in its middle. A title cut at a colon would lose "lire" and
    // fail the comparison.
    device.assets.replaced["languages/fr.xml"] = std::regex_replace(
        *device.assets.folder.read("languages/fr.xml"), title, R"(<string name="error_title">Note : lire</string>)");
    game.playerSettings().langID = LanguageId::French;
    raise(Message::NotEnoughMoney, ReturnTo::WarRoom);
    EXPECT_EQ(dynamic_cast<Label&>(*scene.findNode("popTitle")).text(), "Note : lire");
}

TEST_F(ErrorPopupTest, TheBackKeyLeadsHomeButNeverLetsABlockedPlayerIn) {
    raise(Message::NotEnoughMoney, ReturnTo::WarRoom);
    // The message was raised for the war room, but the back key goes home and overwrites the
    // stored return code too.
    pressBack();
    EXPECT_EQ(shown().screenId(), ScreenId::showGameMainScreen);
    EXPECT_EQ(stage.notice.redirectToScreen, ReturnTo::Home);

    game.playerStatus = 3;
    // Cleared first, so that finding the signal set afterwards proves this popup raised it.
    game.signalsOf(ScreenId::showGameStartScreen).reloadScreen = false;
    raise(Message::AccessDenied, ReturnTo::StartScreen);
    pressBack();
    EXPECT_EQ(shown().screenId(), ScreenId::showGameStartScreen);
    EXPECT_TRUE(game.signalsOf(ScreenId::showGameStartScreen).reloadScreen);
}

TEST_F(ErrorPopupTest, AFailureWaitsForTheMessageToBeReadAndIsToldOnce) {
    raise(Message::NotEnoughMoney, ReturnTo::WarRoom);
    // The failure arrives while another message is open: that message stays through the frame, and
    // the failure is shown after it is closed.
    game.serverCallErrorCheck = true;
    scene.runFrame(0);
    EXPECT_EQ(said(), text(Key::GAMEDETX82));

    close();
    scene.runFrame(0);
    EXPECT_EQ(stage.lastMessage, Message::ConnectionFailed);

    // A second failure, arriving while the first is being shown, opens no further popup: closing
    // leads on to the start screen.
    game.serverCallErrorCheck = true;
    scene.runFrame(0);
    close();
    scene.runFrame(0);
    EXPECT_EQ(shown().screenId(), ScreenId::showGameStartScreen);
}

}  // namespace
}  // namespace taldris
