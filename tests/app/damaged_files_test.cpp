#include <gmock/gmock.h>

#include "core/save_format.h"
#include "damage.h"
#include "support/practice_world.h"
#include "support/test_game.h"

namespace taldris::test {
namespace {

constexpr int framesToStart = 10;

// A file that cannot be parsed is the save manager's business. These can be, but hold what the game never writes.
TEST(DamagedFiles, TheGameStartsAndFindsItsAccountWhateverTheSaveFileHolds) {
    TestGame earlier;
    PracticeWorld practice(earlier.device);
    const int player = practice.join();
    earlier.game.playerSettings().login = 5;
    earlier.game.playerSettings().gameParametersAdded = tokenTableIsCurrent;
    server::Json sound = server::Json::parse(serialiseSaveData(earlier.game.saveManager.data()));
    sound["gameState"] = sound["backupGameState"] = server::Json::object();

    for (const auto& [how, document] : oddDocuments(sound.dump())) {
        SCOPED_TRACE(how);
        TestGame play(TestGame::Start::Launch);
        play.device.files.contents[SaveManager::fileName] = document;
        play.game.saveManager.Load();
        play.device.http.responder = earlier.device.http.responder;
        play.runFrames(framesToStart, 0.1F);
        // A device that seems new is asked for its language first.
        if (play.isOn(ScreenId::menuSelectLanguage)) play.press("options/English/choose");
        // A visit that has to rebuild the token record loads nothing.
        play.show(ScreenId::showGameStartScreen);
        play.runFrames(framesToStart, 0.1F);

        EXPECT_EQ(play.screen(), "showGameStartScreen");
        EXPECT_EQ(play.game.uID, player);
        EXPECT_TRUE(parseSaveData(play.device.files.contents[SaveManager::fileName]));
    }
}

}  // namespace
}  // namespace taldris::test
