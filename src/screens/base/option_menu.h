#pragma once

#include "screens/base/option_list.h"
#include "screens/base/screen.h"

namespace taldris {

// A titled list of options, which a menu adds in its constructor. It is shown from its top.
class OptionMenu : public Screen {
protected:
    struct Setup {
        std::string sprite;
        Phrase title;
        Phrase note;  // above the options
    };

    OptionMenu(Stage& sharedStage, ScreenId id, Setup setup, std::string layout = "OptionMenu");

    // The back button; unless a menu says otherwise, what the back key does.
    virtual void goBackToScreen() { onBack(); }

    void onShow() override;
    void redraw() override;

    Image menuIcon{this, "menuIcon"};
    Label menuTitle{this, "menuTitle"};
    Button ExitIcon{this, "ExitIcon", [this] { goBackToScreen(); }};
    ScrollView scrollViewCheck{this, "scrollViewCheck"};
    Label menuNote{this, "menuNote"};
    OptionList options{this, "options"};

private:
    Setup setup_;
};

}  // namespace taldris
