#pragma once

#include "screens/base/notice_popup.h"

namespace taldris {

// Tells the player of a refusal, a server error or a notice. `Screen::showError` raises it.
class popErrorShow : public NoticePopup {
public:
    explicit popErrorShow(Stage& sharedStage) : NoticePopup(sharedStage, ScreenId::popErrorShow, "ui_warning") {}

    // Leaves for the screen that the raiser named.
    void redirectTo();

private:
    void redraw() override;
    void onClose() override { redirectTo(); }
    void onBack() override;
    void onConnectionFailure() override;
};

}  // namespace taldris
