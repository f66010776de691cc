#pragma once

#include "screens/base/compose_screen.h"
#include "screens/base/confirm_sent.h"
#include "screens/base/picker_purpose.h"

namespace taldris {

// What the forms for a message, an offer and a shipment share. What is chosen lives in the game state, so that it
// survives the trips to the pickers.
class DiplomacyForm : public ComposeScreen {
protected:
    struct Wording {
        std::string sprite;
        Phrase title;
        Phrase introduction;
        OtherSound sound;
    };

    DiplomacyForm(Stage& sharedStage, ScreenId id, Wording wording, Sending sending);

    // A row that shows a player's number, or the placeholder while there is none, and opens the player picker.
    Option playerChoice(std::string name, Field<int> number, Key placeholder, Key hint, PickerPurpose purpose);

    virtual std::string summaryText() const = 0;

    void onShow() override;
    void redraw() override;

private:
    Phrase introduction_;
};

// Posts the offer `mOffer` to the player `selectedPlayerID`.
void postOffer(Screen& from, SentKind confirmation, ReturnTo afterRefusal);

}  // namespace taldris
