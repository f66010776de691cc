#pragma once

#include "screens/base/country_figures.h"
#include "screens/base/page_screen.h"

namespace taldris {

// A page under a card with the country's money, turns and land, and a line of its own (AreaFrame.qml).
// Its second corner button jumps to the start and the end of the page by turns.
class AreaScreen : public PageScreen {
protected:
    AreaScreen(Stage& sharedStage, ScreenId id, Setup setup);

    void redraw() override;

    CountryFigures figures{this};
    Label subTitle_txt{this, "subTitle_txt"};
    Button ScrollIcon{this, "ScrollIcon", [this] { fastScrollUpDown(); }};

private:
    void fastScrollUpDown();

    bool nextJumpIsDown_ = false;
};

}  // namespace taldris
