#include "app/client_test.h"
#include "app/game/game_scene.h"
#include "screens/base/screen.h"

namespace taldris::test {
namespace {

// No script can reach these: the practice world finds no client outdated, and a tour cannot lose its whole country.
TEST_F(ClientTest, ToursTheUpdateNoticeAndTheEndOfTheGame) {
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

}  // namespace
}  // namespace taldris::test
