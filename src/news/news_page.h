#pragma once

#include "screens/base/page_screen.h"

namespace taldris {

// A single page of the news, which goes back to where it came from. Its corner button opens the news menu.
class NewsPage : public PageScreen {
protected:
    // The reader names the place that the button leads back to.
    NewsPage(Stage& sharedStage, ScreenId id, Setup setup, Key backTo)
        : PageScreen(sharedStage, id, std::move(setup)), backTo_(backTo) {
        // The arrow under the game is the one back control, so the back button that the screen keeps is not drawn.
        imageNewsTop.setActive(false);
    }

    void onCornerButton() override { leaveFor(ScreenId::menuSelectNews); }

    void onShow() override {
        scrollViewCheck.scrollToTop();
        PageScreen::onShow();
    }

    void redraw() override {
        PageScreen::redraw();
        cornerButton.setSpoken(phrase(Key::phrase_spoken_select, Key::select, Key::news));
        imageNewsTop.setText(text(Key::BACK));
        imageNewsTop.setSpoken(phrase(Key::phrase_back_to, Key::BACK, backTo_));
    }

private:
    Key backTo_;
    Button imageNewsTop{this, "imageNewsTop", [this] { onBack(); }};
};

}  // namespace taldris
