#pragma once

#include "screens/base/page_screen.h"

namespace taldris {

// A page under a card with the country's money, turns and land, and a line of its own (AreaFrame.qml).
// Its second corner button jumps to the start and the end of the page by turns.
class AreaScreen : public PageScreen {
protected:
    AreaScreen(Stage& sharedStage, ScreenId id, Setup setup);

    void redraw() override;

    Label mMoney_txt{this, "mMoney_txt"};
    Label mTurns_txt{this, "mTurns_txt"};
    Label mLand_txt{this, "mLand_txt"};
    Label subTitle_txt{this, "subTitle_txt"};
    Button ScrollIcon{this, "ScrollIcon", [this] { fastScrollUpDown(); }};

private:
    void fastScrollUpDown();

    bool nextJumpIsDown_ = false;
};

}  // namespace taldris
