/*
 * Builds the full game scene on scripted services and drives it as a player and a server would.
 * Actions such as press(), pressKey() and answer() change the scene or a pending transfer and then
 * run frames, so that their effects are in place when the test looks. Those frames last zero
 * seconds by default, so countdowns stand still unless a test passes a time to runFrames().
 */
#include "support/test_game.h"

#include <gtest/gtest.h>

#include "app/game/game_scene.h"
#include "screens/base/screen.h"

namespace taldris::test {
namespace {

Stage& buildGame(Scene& scene) {
    Settings settings = Settings::load(scene.services().assets);
    settings.domainWorldID100 = "https://game.example/";
    for (const auto& step : gameScene(settings)) step(scene);
    return stageOf(scene);
}

}  // namespace

// Members are initialized in the order of their declaration: device, scene, stage, game.
// buildGame() needs the finished scene, and game is taken from the stage it returns, so that order
// must stay.
TestGame::TestGame(Start start) : stage(buildGame(scene)), game(stage.game) {
    if (start == Start::SignedIn) signIn();
}

void TestGame::signIn() {
    // The language component opens the start screen in the first frame, which is too soon for that to post anything.
    runFrames(1);
    hideAll();
    device.audio.stop();
    game.uID = game.PlayerIDX = playerNumber;
    game.db.emptyTokensData();
    game.addTokensRow();
}

void TestGame::runFrames(int count, float secondsEach) {
    for (int frame = 0; frame < count; ++frame) scene.runFrame(secondsEach);
}

void TestGame::show(ScreenId screen) {
    hideAll();
    // A failed ASSERT leaves this function but not the test that called it, which goes on with no
    // screen shown.
    ASSERT_NE(stage.find(screen), nullptr) << nameOf(screen);
    game.reloadOnce(screen) = true;
    stage.find(screen)->setActive(true);
    runFrames();
}

void TestGame::hideAll() {
    for (SceneObject* view : scene.shownViews()) view->setActive(false);
}

void TestGame::press(std::string_view path) {
    EXPECT_TRUE(widget<Button>(path).click()) << path << " is hidden or disabled";
    runFrames();
}

void TestGame::type(std::string_view path, std::string_view text) {
    EXPECT_TRUE(isShown(path)) << path << " is hidden";
    widget<InputField>(path).setText(text);
}

void TestGame::pressKey(KeyCode key) {
    scene.pressKey(key);
    runFrames();
}

void TestGame::answer(std::string_view action, int code, nlohmann::json fields) {
    fields["success"] = code;
    device.http.last(action).answer(fields.dump());
    runFrames();
}

void TestGame::answerWithPayload(std::string_view action, const nlohmann::json& payload) {
    // The payload travels as JSON text inside the JSON reply, so it is dumped here and once more
    // with the whole reply in answer().
    answer(action, successCode, {{"user", payload.dump()}});
}

void TestGame::failToConnect(std::string_view action) {
    device.http.last(action).fail();
    runFrames();
}

std::string TestGame::screen() const {
    std::string names;
    for (const SceneObject* view : scene.shownViews()) names += (names.empty() ? "" : "+") + view->name();
    return names;
}

Message TestGame::message() const {
    return isOn(ScreenId::popErrorShow) ? stage.lastMessage : Message::None;
}

}  // namespace taldris::test
