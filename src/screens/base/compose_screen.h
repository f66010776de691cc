#pragma once

#include "screens/base/option_list.h"
#include "screens/base/page_screen.h"
#include "screens/base/refusal.h"

namespace taldris {

// A page on which the player makes a few choices, reads what they add up to, and sends it (Compose.qml).
// A screen adds its choices in its constructor.
class ComposeScreen : public PageScreen {
protected:
    struct Sending {
        const Request& request;
        ReturnTo returnTo;  // after a refusal
        Phrase caption;
    };

    ComposeScreen(Stage& sharedStage, ScreenId id, Setup setup, Sending sending);

    // The send button is ignored meanwhile. A form with more requests than one adds the others.
    virtual bool isSending() const { return game.isOut(sending_.request); }
    // The ordered checks; `submit` runs when none refuses.
    virtual std::optional<Message> findRefusal() = 0;
    virtual void submit() = 0;
    // For a screen whose refusals do not all lead to the same place.
    virtual ReturnTo returnAfter(Message /*refusal*/) const { return sending_.returnTo; }

    void redraw() override;

    Image picture{this, "picture"};
    Label subTitle{this, "subTitle"};
    OptionList choices{this, "choices"};
    Label summary{this, "summary"};
    // Links to the rest of the area.
    OptionList links{this, "links"};
    Button sendButton{this, "sendButton", [this] { onSend(); }};

private:
    void onSend();

    Sending sending_;
};

}  // namespace taldris
