#pragma once

#include <nlohmann/json.hpp>

#include "core/vek_handler.h"
#include "engine/widgets.h"
#include "screens/base/stage.h"
#include "support/scripted_services.h"

namespace taldris::test {

// The whole game without a window, on scripted services. Each action runs a few frames after it.
//     TestGame play;
//     play.game.MoneyX = 100;
//     play.show(ScreenId::menuBuyResources);
//     play.press("options/5/choose");
//     play.answer("resources_update_data", 8);
//     EXPECT_EQ(play.message(), Message::StorageFull);
class TestGame {
public:
    enum class Start {
        SignedIn,  // as player `playerNumber`, with no screen shown and nothing posted
        Launch,    // as the application does; no frame has run yet
    };
    static constexpr int playerNumber = 1042;

    explicit TestGame(Start start = Start::SignedIn);

    ScriptedServices device;
    Scene scene{device.services()};
    Stage& stage;
    Vek_Handler& game;

    void runFrames(int count = 3, float secondsEach = 0);
    // Shows a screen in place of whichever is shown, as an opener would.
    void show(ScreenId screen);
    void hideAll();

    // These fail the test when the widget is hidden or disabled.
    void press(std::string_view path);
    void type(std::string_view path, std::string_view text);
    void pressKey(KeyCode key = KeyCode::Escape);

    // Answer the latest post to a script, named by its action.
    void answer(std::string_view action, int code, nlohmann::json fields = nlohmann::json::object());
    void answerWithPayload(std::string_view action, const nlohmann::json& payload);
    void failToConnect(std::string_view action);

    // The class name of the shown screen; several are joined by "+".
    std::string screen() const;
    bool isOn(ScreenId id) const { return screen() == nameOf(id); }
    // What the notice pop-up says and where it leads; `Message::None` while it is not shown.
    Message message() const;
    ReturnTo returnTo() const { return stage.notice.redirectToScreen; }

    // Throws when there is no such widget of that kind.
    template <typename Kind = Widget>
    Kind& widget(std::string_view path) const {
        auto* found = dynamic_cast<Kind*>(scene.findNode(path));
        if (!found) throw std::logic_error("no such widget on " + screen() + ": " + std::string(path));
        return *found;
    }
    const std::string& read(std::string_view path) const { return widget<Label>(path).text(); }
    bool isShown(std::string_view path) const { return widget(path).isShown(); }
    bool isEnabled(std::string_view path) const { return isShown(path) && widget<Button>(path).isInteractable(); }

private:
    void signIn();
};

}  // namespace taldris::test
