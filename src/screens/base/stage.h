#pragma once

#include <array>
#include <optional>

#include "core/screen_id.h"
#include "engine/scene.h"
#include "screens/base/app_links.h"
#include "screens/base/message.h"
#include "screens/base/return_to.h"

namespace taldris {

class Language;
class Screen;
class Vek_Handler;

// What the notice pop-up is to say, and where its button leads.
struct Notice {
    Message generalErrorShow{};
    ReturnTo redirectToScreen = ReturnTo::Home;
};

// What the screens of one scene share, and how they find each other.
class Stage : public SceneObject {
public:
    Stage(Scene& scene, Vek_Handler& state, Language& localisation)
        : SceneObject(scene, "Stage"), game(state), language(localisation), appLinks(scene.add<AppLinks>(state)) {}

    Vek_Handler& game;
    Language& language;
    AppLinks& appLinks;
    Notice notice;
    // The latest message raised, which stays when the pop-up has drawn it and cleared its own.
    Message lastMessage{};

    // Makes a screen from (stage, arguments...).
    template <typename ScreenType, typename... Arguments>
    ScreenType& add(Arguments&&... arguments) {
        auto& screen = scene().adopt(std::make_unique<ScreenType>(*this, std::forward<Arguments>(arguments)...));
        screens_[static_cast<std::size_t>(screen.screenId())] = &screen;
        return screen;
    }

    Screen* find(ScreenId id) const { return screens_[static_cast<std::size_t>(id)]; }

    // Hides the opener and shows the target, redrawn. A screen that opens another while it is being shown is left
    // once it has been: the redirect is queued, so that one screen is shown at the end, and no screen is shown twice
    // in one call.
    void show(Screen& opener, ScreenId target);
    // Whether the screen has opened another that is still to be shown.
    bool isLeaving(const Screen& screen) const { return redirect_ && redirect_->opener == &screen; }

private:
    struct Redirect {
        Screen* opener;
        ScreenId target;
    };

    std::array<Screen*, screenCount> screens_{};
    bool isShowing_ = false;
    std::optional<Redirect> redirect_;
};

}  // namespace taldris
