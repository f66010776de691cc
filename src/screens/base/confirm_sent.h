#pragma once

#include "screens/base/screen.h"
#include "screens/base/sent_kind.h"

namespace taldris {

// Confirms a send, and leads on to the screen that shows it.
inline void confirmSent(Screen& from, SentKind kind) {
    from.game.typeMessageShow = codeOf(kind);
    from.open(ScreenId::popMessageSent);
}

}  // namespace taldris
