#include "screens/base/area_screen.h"

namespace taldris {

AreaScreen::AreaScreen(Stage& sharedStage, ScreenId id, Setup setup) : PageScreen(sharedStage, id, std::move(setup)) {
    ScrollIcon.setSprite("ui_up");
}

void AreaScreen::redraw() {
    PageScreen::redraw();
    mMoney_txt.setText(labelled(Key::money, millions(game.MoneyX)));
    mTurns_txt.setText(labelled(Key::MULTIPL138, N0(game.TurnsX)));
    mLand_txt.setText(labelled(Key::rpland, N0(game.LandX)));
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
