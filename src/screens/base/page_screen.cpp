/*
 * Sets up the frame that full screens share; the corner named in the setup decides the button's
 * picture, its spoken name and where it leads.
 */
#include "screens/base/page_screen.h"

namespace taldris {

// The layout is copied before the setup is moved, so the body must read setup_.
PageScreen::PageScreen(Stage& sharedStage, ScreenId id, Setup setup)
    : Screen(sharedStage, id, setup.layout), setup_(std::move(setup)) {
    imageViewTop.setSprite(setup_.sprite);
    cornerButton.setSprite(setup_.corner == Corner::MainMenu ? "ui_menu" : "ui_close");
}

void PageScreen::onCornerButton() {
    if (setup_.corner == Corner::Back) return onBack();
    leaveFor(ScreenId::menuSelectMain);
}

void PageScreen::onShow() {
    if (setup_.sound) loopSound(*setup_.sound);
    if (setup_.number) setScreenNumber(*setup_.number);
}

void PageScreen::redraw() {
    title.setText(setup_.title());
    cornerButton.setSpoken(text(setup_.corner == Corner::MainMenu ? Key::GAMEUPDATE1005 : Key::BACK));
}

}  // namespace taldris
