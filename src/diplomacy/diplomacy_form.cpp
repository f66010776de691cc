/*
 * Builds the common parts of the diplomacy forms and posts an offer for whichever screen asks. A
 * player row reads its number from the game state through a member pointer, and choosing the row
 * records the picker's purpose there before leaving for it. Redrawing fetches the introduction and
 * the summary anew, so both follow the current state.
 */
#include "diplomacy/diplomacy_form.h"

#include "diplomacy/diplomacy_requests.h"

namespace taldris {

DiplomacyForm::DiplomacyForm(Stage& sharedStage, ScreenId id, Wording wording, Sending sending)
    : ComposeScreen(sharedStage, id,
                    {.layout = "Compose",
                     .sprite = wording.sprite,
                     .title = wording.title,
                     .sound = wording.sound,
                     .corner = Corner::Back},
                    std::move(sending)),
      introduction_(std::move(wording.introduction)) {
    links.addOption(
        {"DiplomacyMenu", Key::multiplayer169, "ui_diplomacy", [this] { leaveFor(ScreenId::menuSelectDiplomacy); }});
}

Option DiplomacyForm::playerChoice(std::string name, Field<int> number, Key placeholder, Key hint,
                                   PickerPurpose purpose) {
    // The label looks at the field when it is called, not when the row is built: 0 gives the
    // placeholder, 27 gives "27".
    return {.name = std::move(name),
            .label = [this, number,
                      placeholder] { return game.*number >= 1 ? std::to_string(game.*number) : text(placeholder); },
            .sprite = purpose == PickerPurpose::MessageSubject ? "ui_target" : "ui_player",
            .choose =
                [this, purpose] {
                    game.selectScreenForPlayerID = codeOf(purpose);
                    leaveFor(ScreenId::popSelectPlayerNumber);
                },
            .detail = hint};
}

void DiplomacyForm::onShow() {
    ComposeScreen::onShow();
    stage.notice = {};
    ownSignals().updateScreen = true;
}

void DiplomacyForm::redraw() {
    ComposeScreen::redraw();
    subTitle.setText(introduction_());
    summary.setText(summaryText());
}

// Codes 2 and 5 also pass on `afterRefusal`, while 3 and 4 carry just a message. The success
// handler holds the screen by reference, so the screen must outlive the wait for the reply.
void postOffer(Screen& from, SentKind confirmation, ReturnTo afterRefusal) {
    from.send(requests::DiplomacySendOffer, {{successCode, [&from, confirmation] { confirmSent(from, confirmation); }},
                                             {2, Message::OfferAlreadySent, afterRefusal},
                                             {3, Message::CountryUnavailable},
                                             {4, Message::AccessDenied},
                                             {5, Message::RelationsResolution, afterRefusal}});
}

}  // namespace taldris
