/*
 * Gates a press of the send button: it is dropped while a request is out, the first refusal ends
 * it with a message, and only then does `submit` run.
 */
#include "screens/base/compose_screen.h"

namespace taldris {

ComposeScreen::ComposeScreen(Stage& sharedStage, ScreenId id, Setup setup, Sending sending)
    : PageScreen(sharedStage, id, std::move(setup)), sending_(std::move(sending)) {
    picture.setSprite(imageViewTop.sprite());
}

void ComposeScreen::redraw() {
    PageScreen::redraw();
    choices.redraw();
    links.redraw();
    sendButton.setText(sending_.caption());
}

void ComposeScreen::onSend() {
    if (isSending()) return;
    if (const auto refusal = findRefusal()) return showError(*refusal, returnAfter(*refusal));
    submit();
}

}  // namespace taldris
