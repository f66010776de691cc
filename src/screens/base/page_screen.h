#pragma once

#include <optional>

#include "screens/base/screen.h"

namespace taldris {

// A full screen of the game: an icon, a title and a corner button over scrolling content (PageFrame.qml).
// Unless a screen says otherwise, its back key leads home.
class PageScreen : public Screen {
protected:
    enum class Corner { MainMenu, Back };

    struct Setup {
        std::string layout;
        std::string sprite;
        Phrase title;
        std::optional<ScreenNumber> number;  // written each time it is shown
        std::optional<OtherSound> sound;     // loops from then on
        Corner corner = Corner::MainMenu;
    };

    PageScreen(Stage& sharedStage, ScreenId id, Setup setup);

    // Opens the main menu, or does what the back key does.
    virtual void onCornerButton();

    void onShow() override;
    void redraw() override;
    void onBack() override { leaveFor(ScreenId::showGameMainScreen); }

    Image imageViewTop{this, "imageViewTop"};
    Label title{this, "title"};
    Button cornerButton{this, "cornerButton", [this] { onCornerButton(); }};
    ScrollView scrollViewCheck{this, "scrollViewCheck"};

private:
    Setup setup_;
};

}  // namespace taldris
