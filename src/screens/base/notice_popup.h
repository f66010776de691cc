#pragma once

#include "screens/base/screen.h"

namespace taldris {

// A picture, a title, a text and one button.
class NoticePopup : public Screen {
protected:
    NoticePopup(Stage& sharedStage, ScreenId id, std::string sprite, std::string layout = "Notice")
        : Screen(sharedStage, id, std::move(layout)), menuIcon(this, "menuIcon", std::move(sprite)) {}

    virtual void onClose() = 0;

    Image menuIcon;
    Label popTitle{this, "popTitle"};
    Label popupText{this, "popupText"};
    Button closeButton{this, "closeButton", [this] { onClose(); }};
};

}  // namespace taldris
