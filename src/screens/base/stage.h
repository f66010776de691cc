#pragma once

#include <array>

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

private:
    std::array<Screen*, screenCount> screens_{};
};

}  // namespace taldris
