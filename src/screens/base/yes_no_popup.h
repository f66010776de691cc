#pragma once

#include "screens/base/screen.h"

namespace taldris {

// A question with two answers. The back key stops the sound and answers no.
class YesNoPopup : public Screen {
protected:
    struct Setup {
        std::string sprite;
        Phrase title;
        Phrase message;
        Phrase no = Key::MULTIPL94;
        Phrase yes = Key::MULTIPL93;
    };

    // HarmfulYesNo where yes destroys or leaves.
    YesNoPopup(Stage& sharedStage, ScreenId id, Setup setup, std::string layout = "YesNo");

    virtual void clickYes() = 0;
    virtual void clickNo() = 0;

    void redraw() override;
    void onBack() override;

    Image menuIcon{this, "menuIcon"};
    Label popTitle{this, "popTitle"};
    Label popMessage{this, "popMessage"};
    Button answerNo{this, "answerNo", [this] { clickNo(); }};
    Button answerYes{this, "answerYes", [this] { clickYes(); }};

private:
    Setup setup_;
};

}  // namespace taldris
