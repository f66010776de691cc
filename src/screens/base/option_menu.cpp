/*
 * Fills the frame of an option menu from its setup and leaves the rows' wording to the list.
 */
#include "screens/base/option_menu.h"

namespace taldris {

OptionMenu::OptionMenu(Stage& sharedStage, ScreenId id, Setup setup, std::string layout)
    : Screen(sharedStage, id, std::move(layout)), setup_(std::move(setup)) {
    // Reads setup_, as the parameter has been moved from.
    menuIcon.setSprite(setup_.sprite);
}

void OptionMenu::onShow() {
    scrollViewCheck.scrollToTop();
}

void OptionMenu::redraw() {
    menuTitle.setText(setup_.title());
    menuNote.setText(setup_.note());
    ExitIcon.setSpoken(text(Key::BACK));
    options.redraw();
}

}  // namespace taldris
