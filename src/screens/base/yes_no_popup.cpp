/*
 * Fills a two-answer dialog from its Setup: the sprite once at construction, the texts again on
 * each redraw.
 */
#include "screens/base/yes_no_popup.h"

namespace taldris {

YesNoPopup::YesNoPopup(Stage& sharedStage, ScreenId id, Setup setup, std::string layout)
    : Screen(sharedStage, id, std::move(layout)), setup_(std::move(setup)) {
    // Reads the member, since the parameter has been moved from.
    menuIcon.setSprite(setup_.sprite);
}

void YesNoPopup::redraw() {
    popTitle.setText(setup_.title());
    popMessage.setText(setup_.message());
    answerNo.setText(setup_.no());
    answerYes.setText(setup_.yes());
}

void YesNoPopup::onBack() {
    stopSound();
    clickNo();
}

}  // namespace taldris
