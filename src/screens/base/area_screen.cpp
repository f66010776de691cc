/*
 * One flag drives both the jump and the icon, so the button shows what the next press does. It
 * starts at false: the first press goes to the top, the second to the end.
 */
#include "screens/base/area_screen.h"

namespace taldris {

AreaScreen::AreaScreen(Stage& sharedStage, ScreenId id, Setup setup) : PageScreen(sharedStage, id, std::move(setup)) {
    ScrollIcon.setSprite("ui_up");
}

void AreaScreen::redraw() {
    PageScreen::redraw();
    figures.redraw(game);
    ScrollIcon.setSpoken(text(Key::GAMEUPDATE1007));
}

void AreaScreen::fastScrollUpDown() {
    if (nextJumpIsDown_) {
        scrollViewCheck.scrollToEnd();
    } else {
        scrollViewCheck.scrollToTop();
    }
    nextJumpIsDown_ = !nextJumpIsDown_;
    ScrollIcon.setSprite(nextJumpIsDown_ ? "ui_down" : "ui_up");
}

}  // namespace taldris
