#include "screens/common/error_popup.h"

#include "screens/base/blocked_player.h"
#include "screens/common/message_catalogue.h"
#include "screens/common/return_targets.h"

namespace taldris {

void popErrorShow::redirectTo() {
    stage.notice.generalErrorShow = Message::None;
    const ReturnTarget target = returnTargetOf(stage.notice.redirectToScreen);
    open(target.screen, target.signal);
}

void popErrorShow::redraw() {
    const Message message = std::exchange(stage.notice.generalErrorShow, Message::None);
    if (auto said = messageText(message, game, services().clock)) popupText.setText(std::move(*said));
    popTitle.setText(text(Key::error_title));
    closeButton.setText(text(Key::close));
    closeButton.setSpoken(text(Key::BACK));
}

void popErrorShow::onBack() {
    stage.notice = {};
    // The home screen would let a blocked player into the game.
    if (isBlocked(game)) return leaveForStartScreen();
    leaveFor(ScreenId::showGameMainScreen);
}

// A message is never replaced while it is being read: the next screen reports the failure, unless this one just has.
void popErrorShow::onConnectionFailure() {
    if (stage.lastMessage == Message::ConnectionFailed || stage.lastMessage == Message::IdentifierNotKept) {
        game.serverCallErrorCheck = game.isIdentifierUnkept = false;
    }
}

}  // namespace taldris
