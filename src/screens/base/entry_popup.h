#pragma once

#include "screens/base/screen.h"

namespace taldris {

// Asks for one text, and starts empty each time. The close button does what the back key does.
class EntryPopup : public Screen {
protected:
    struct Setup {
        std::string sprite;
        Phrase title;
        Phrase hint;
        Phrase message;
        Phrase confirm = Key::GAMEUPDATE1402;  // "Enter"
        InputField::Content content = InputField::Content::Text;
        std::string layout = "Entry";  // HarmfulEntry where confirming destroys
    };

    EntryPopup(Stage& sharedStage, ScreenId id, Setup setup);

    // The confirm button, or the Enter key in the input.
    virtual void UpdateData(const std::string& typed) = 0;

    void onShow() override;
    void redraw() override;

    Image menuIcon{this, "menuIcon"};
    Label popTitle{this, "popTitle"};
    InputField inputField{this, "inputField"};
    Label popMessage{this, "popMessage"};
    Button closeButton{this, "closeButton", [this] { onBack(); }};
    Button confirmButton{this, "confirmButton", [this] { UpdateData(std::string(inputField.text())); }};

private:
    Setup setup_;
};

// Asks for a whole number. Any other text only redraws it.
class NumberPopup : public EntryPopup {
protected:
    NumberPopup(Stage& sharedStage, ScreenId id, Setup setup);

    virtual void onNumber(int number) = 0;

private:
    void UpdateData(const std::string& typed) final;
};

}  // namespace taldris
