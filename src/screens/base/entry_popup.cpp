/*
 * Runs a popup from its Setup, whose phrases are composed again at each redraw, while sprite and
 * content are set once.
 */
#include "screens/base/entry_popup.h"

#include "core/numbers.h"

namespace taldris {

// The base is initialised before `setup_`, so the layout is read before the move empties `setup`.
EntryPopup::EntryPopup(Stage& sharedStage, ScreenId id, Setup setup)
    : Screen(sharedStage, id, setup.layout), setup_(std::move(setup)) {
    menuIcon.setSprite(setup_.sprite);
    inputField.setContent(setup_.content);
    inputField.setSubmitButton(confirmButton);
}

void EntryPopup::onShow() {
    inputField.setText("");
}

void EntryPopup::redraw() {
    popTitle.setText(setup_.title());
    inputField.setHint(setup_.hint());
    popMessage.setText(setup_.message());
    closeButton.setText(text(Key::close));
    confirmButton.setText(setup_.confirm());
}

NumberPopup::NumberPopup(Stage& sharedStage, ScreenId id, Setup setup) : EntryPopup(sharedStage, id, std::move(setup)) {
    // Set after the base constructor, so it overrides the content given in the Setup.
    inputField.setContent(InputField::Content::Number);
}

void NumberPopup::UpdateData(const std::string& typed) {
    if (const auto number = parseInt(typed)) return onNumber(*number);
    refresh();
}

}  // namespace taldris
