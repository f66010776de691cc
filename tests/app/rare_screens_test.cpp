#include "app/client_test.h"
#include "app/game/game_scene.h"
#include "core/spy_codes.h"
#include "screens/base/screen.h"

namespace taldris::test {
namespace {

// In the window of the other tours.
struct TourTest : ClientTest {
    TourTest() : ClientTest(tourWindowSize()) {}
};

// No script can reach these: the practice world finds no client outdated, and a tour cannot lose its whole country.
TEST_F(TourTest, ToursTheUpdateNoticeAndTheEndOfTheGame) {
    Driver tour{client.desktop(), client.clock(), warnings, qEnvironmentVariable("TALDRIS_TOUR_PICTURES")};
    const auto play = [&](const char* command) { EXPECT_TRUE(tour.execute(command)["ok"].toBool()) << command; };
    driver.execute("press options/English/choose");
    Stage& stage = stageOf(scene());

    stage.game.signalsOf(ScreenId::showGameStartScreen).showUpdateGamePopup = true;
    play("wait popUpdateGame");
    play("expect popMessage Player Number: 42");

    stage.find(ScreenId::popUpdateGame)->open(ScreenId::showGameEnd);
    play("advance 1");
    play("expect endText2 Land: 0");
    EXPECT_TRUE(driver.execute("press restartButton")["ok"].toBool());
    EXPECT_TRUE(driver.execute("wait showGameStartScreen")["ok"].toBool());
}

// Rigging the elections is sure only with a lead of 97 levels, which no newcomer can pay for.
TEST_F(TourTest, ToursTheSecretFilesOfRiggedElections) {
    for (const char* button :
         {"options/English/choose", "join_button", "choices/Government/choose", "options/2/choose",
          "choices/LeaderTitle/choose", "options/1/choose", "links/RandomNames/choose", "sendButton", "closeButton",
          "menuButton", "options/SpyCenter/choose", "choices/Mission/choose", "options/1/choose",
          "choices/Target/choose", "options/Random/choose"}) {
        ASSERT_TRUE(driver.execute(QString("press ") + button)["ok"].toBool()) << button;
    }
    GameState& game = stageOf(scene()).game;
    game.selectedMission = codeOf(SpyMission::RigElections);
    game.TechEspionageX = game.TechCounterEspionageY + 97;

    Driver tour{client.desktop(), client.clock(), warnings, qEnvironmentVariable("TALDRIS_TOUR_PICTURES")};
    for (const char* command : {"press sendButton", "wait showGameSpyCenterRigElectionsResults",
                                "expect rows/2/body Target:", "press backToSpyCenter", "expect mTurns_txt 495"}) {
        EXPECT_TRUE(tour.execute(command)["ok"].toBool()) << command;
    }
}

}  // namespace
}  // namespace taldris::test
