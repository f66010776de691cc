/*
 * Lists partnership offers, answers them and sends new ones. Pressing the answer button on a row
 * stores the offer's number, sender and text in the game state, and the answer menu works from
 * those. Sending goes the other way: the form opens a menu of kinds, which stores the choice in
 * `mOffer` and returns to whichever form asked, for one player or for a whole alliance.
 * `offerTypeSelect` must be set before that menu opens, since its way back depends on it.
 */
#include "diplomacy/diplomacy_form.h"
#include "diplomacy/diplomacy_list.h"
#include "diplomacy/diplomacy_requests.h"
#include "diplomacy/diplomacy_screens.h"
#include "diplomacy/diplomacy_texts.h"
#include "diplomacy/partnership_kinds.h"
#include "screens/base/option_menu.h"

namespace taldris {
namespace {

class showGameDiplomacyOffers : public DiplomacyList<TblOffers> {
public:
    explicit showGameDiplomacyOffers(Stage& sharedStage)
        : DiplomacyList(sharedStage, ScreenId::showGameDiplomacyOffers,
                        {LastList::Offers, "offer_all", Key::multiplayer122, Key::multiplayer126,
                         requests::DiplomacyGetOffers, &GameState::totalOffers, [this] { return countOfKind(); }}) {}

private:
    // "All: 10", "Trade: 3": a language may name the offers with their kind ("Offers of every kind: 10").
    std::string countOfKind() const {
        // The kind comes from the list's filter, and a filter that matches no kind is named as all
        // partnerships.
        const std::string kind = Diplomacy::offerTypeText(game.offerSelectedType);
        const std::string count = N0(total());
        return phraseOr(Key::phrase_offers_of_kind, labelled(kind, count), Key::multiplayer122, kind, count);
    }

    void fillRow(ListRow& row, const TblOffers& offer) override {
        // Built once and used twice, so the answer menu shows the same words and date as the row
        // that was pressed.
        const std::string messageShow = Diplomacy::datedRowText(Diplomacy::offerMessageText(offer), offer.mNewsTime);
        row.picture.setSprite(Diplomacy::offerImage(offer.mOfferType));
        spreadOver(row, messageShow);
        offerCard(row, offer.senderID);
        // Runs when the button is pressed, after this method has returned, so it keeps copies of
        // the offer and its text. The menu reads all three fields: `idOffer` to answer,
        // `selectedPlayerID` to show the sender and `offerText` as its heading.
        const auto answer = [this, offer, messageShow] {
            game.idOffer = offer.mID;
            game.selectedPlayerID = offer.senderID;
            game.offerText = messageShow;
            open(ScreenId::menuSelectDiplomacyOfferRespond);
        };
        // The sender of an offer cannot answer it, so the button is disabled on the player's own
        // offers.
        row.offer(text(Key::multiplayer141), answer, Button::Tone::main).setInteractable(offer.senderID != game.uID);
    }
};

class menuSelectDiplomacyOfferRespond : public OptionMenu {
public:
    // The heading is a lambda because the menu is built once but opened for many offers; it reads
    // the current text each time. Trimming removes the leading blank that `datedRowText` puts
    // before a row.
    explicit menuSelectDiplomacyOfferRespond(Stage& sharedStage)
        : OptionMenu(sharedStage, ScreenId::menuSelectDiplomacyOfferRespond,
                     {"offer_all", Key::multiplayer141, [this] { return trimmed(game.offerText); }}) {
        options.addOption({"Accept", Key::multiplayer142, "message_consent", [this] { respond(OfferAnswer::Accept); }});
        options.addOption({"Refuse", Key::multiplayer144, "message_refusal", [this] { respond(OfferAnswer::Refuse); }});
        options.addOption({"Sender", Key::multiplayer143, "ui_player", [this] { viewSender(); }});
    }

private:
    void onBack() override { leaveFor(ScreenId::showGameDiplomacyOffers, &ScreenSignals::updateData); }

    void respond(OfferAnswer answer) {
        // A press is ignored while an answer is on its way or the list is being fetched, so a
        // second press cannot send the same answer again.
        if (game.isOut(requests::DiplomacySendOfferRespond) || game.isOut(requests::DiplomacyGetOffers)) return;
        if (game.idOffer < 1) return;
        game.sendOfferRespond = codeOf(answer);
        // Success fetches the list anew instead of showing the rows loaded before the answer. The
        // other codes each name a message, and some also name where the player goes next: too many
        // partners on either side leads back to the offers.
        send(requests::DiplomacySendOfferRespond,
             {{successCode, [this] { openList(requests::DiplomacyGetOffers, ScreenId::showGameDiplomacyOffers); }},
              {2, Message::OfferNotFound, ReturnTo::AnswerOffer},
              {3, Message::CountryNotLoaded},
              {4, Message::RequestRejected},
              {5, Message::TooManyPartners, ReturnTo::Offers},
              {6, Message::TheyHaveTooManyPartners, ReturnTo::Offers}});
    }

    void viewSender() {
        const PlayerCardLink link{CardOrigin::AnswerOffer, ReturnTo::Offers, false};
        // Relies on the sender's number that the list's answer button stored.
        link.lookUp(*this, game.selectedPlayerID, game.selectedCountryName);
    }
};

class showGameDiplomacySendOffer : public DiplomacyForm {
public:
    explicit showGameDiplomacySendOffer(Stage& sharedStage)
        : DiplomacyForm(sharedStage, ScreenId::showGameDiplomacySendOffer,
                        {"offer_send", Key::multiplayer189, Key::multiplayer185, OtherSound::Message},
                        {requests::DiplomacySendOffer, ReturnTo::SendOffer, Key::multiplayer188}) {
        // The receiver is kept in `selectedPlayerID`, which the offers list also sets to a
        // sender's number. The message form keeps its receiver in a field of its own.
        choices.addOption(playerChoice("Receiver", &GameState::selectedPlayerID, Key::multiplayer117,
                                       Key::multiplayer178, PickerPurpose::OfferReceiver));
        // Names the chosen kind as the menu offered it, as the offer to a whole alliance does.
        choices.addOption({.name = "Offer",
                           .label =
                               [this] {
                                   return game.mOffer < 1 ? text(Key::multiplayer187)
                                                          : Diplomacy::getOfferTypeTextAll(game.mOffer);
                               },
                           .sprite = "offer_all",
                           .choose = [this] { openSelectDiplomacyOffers(); },
                           .detail = Key::multiplayer186});
    }

private:
    void openSelectDiplomacyOffers() {
        // Set before leaving, so that the menu of kinds returns to this form and not to the
        // alliance's.
        game.offerTypeSelect = codeOf(OfferAudience::OnePlayer);
        leaveFor(ScreenId::menuSelectDiplomacyOffers);
    }

    std::string summaryText() const override {
        const std::string kind = Diplomacy::getOfferTypeText(game.mOffer);
        // Receiver 0 means none chosen yet, so the kind stands alone, or nothing if that is
        // missing too. A negative number hides the whole summary. With receiver 42 and a kind
        // chosen, the leader with the number comes first and the kind on the line below.
        if (game.selectedPlayerID < 1) return game.selectedPlayerID == 0 ? kind : "";
        const std::string receiver =
            words(Key::multiplayer192,
                  withDashedNumber(Key::phrase_numbered_country, Diplomacy::receiverText(game), game.selectedPlayerID));
        return game.mOffer >= 1 ? lines(receiver, kind) : receiver;
    }

    void onBack() override {
        // Returns to the list that the player came from, or to the main menu for any other value.
        switch (LastList{game.messageScreenReturn}) {
            case LastList::Messages:
                return leaveFor(ScreenId::showGameDiplomacyMessages);
            case LastList::Offers:
                return leaveFor(ScreenId::showGameDiplomacyOffers);
            default:
                return leaveFor(ScreenId::menuSelectMain);
        }
    }

    // The first three tests look at what the player chose, with 0 for no choice. The last two
    // depend on flags held in the game state, so they are only as current as those flags.
    std::optional<Message> findRefusal() override {
        return firstRefusal({
            {game.mOffer == 0, Message::NoOfferChosen},
            {game.selectedPlayerID == 0, Message::InvalidNumber},
            {game.selectedPlayerID == game.uID, Message::CannotTargetYourself},
            {game.resolutionType2X == 1, Message::RelationsResolution},
            {game.connectedNotAllowDiplomacyZ >= 1, Message::TargetIsConnected},
        });
    }

    void submit() override {
        // Negative numbers get past the tests for zero in `findRefusal`, and this stops them
        // before anything is posted.
        if (game.mOffer >= 1 && game.selectedPlayerID >= 1 && game.uID >= 1)
            postOffer(*this, SentKind::Offer, ReturnTo::SendOffer);
    }
};

// The kind of an offer, to one player or to a whole alliance.
class menuSelectDiplomacyOffers : public OptionMenu {
public:
    explicit menuSelectDiplomacyOffers(Stage& sharedStage)
        : OptionMenu(sharedStage, ScreenId::menuSelectDiplomacyOffers,
                     {.sprite = "offer_send", .title = Key::multiplayer188}) {
        for (const PartnershipInfo& info : partnershipKinds) {
            // The action keeps a reference to the table's entry, not a copy, so the loop must go
            // over the entries by reference and the table must outlive the menu.
            options.addOption({info.stem, info.propose, info.offerSprite, [this, &info] {
                                   game.mOffer = codeOf(info.kind);
                                   open(opener());
                               }});
        }
    }

private:
    // Any audience other than all members leads to the form for one player. Choosing a kind and
    // going back both use this, so they end at the same form.
    ScreenId opener() const {
        return OfferAudience{game.offerTypeSelect} == OfferAudience::AllMembers
                   ? ScreenId::showGameAllianceSendOffersToAll
                   : ScreenId::showGameDiplomacySendOffer;
    }

    void onBack() override { leaveFor(opener()); }
};

}  // namespace

void addOfferScreens(Stage& stage) {
    stage.add<showGameDiplomacyOffers>();
    stage.add<menuSelectDiplomacyOfferRespond>();
    stage.add<showGameDiplomacySendOffer>();
    stage.add<menuSelectDiplomacyOffers>();
}

}  // namespace taldris
