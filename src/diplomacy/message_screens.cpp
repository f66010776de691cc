/*
 * Lists a player's messages and lets them send one chosen from a fixed catalogue. The three
 * screens pass data through the game state: the list's reply button stores the receiver and opens
 * the form, the form leaves for the catalogue menu, and the menu stores the chosen number and
 * reopens the form, which then sends the request. The menu also serves three alliance forms.
 * `messageTypeSelect` must therefore be set before it opens, for it decides both which messages
 * are offered and which form comes next.
 */
#include "diplomacy/catalogue.h"
#include "diplomacy/diplomacy_form.h"
#include "diplomacy/diplomacy_list.h"
#include "diplomacy/diplomacy_requests.h"
#include "diplomacy/diplomacy_screens.h"
#include "diplomacy/diplomacy_texts.h"
#include "screens/base/option_menu.h"

namespace taldris {
namespace {

using Catalogue::Purpose;

class showGameDiplomacyMessages : public DiplomacyList<TblMessages> {
public:
    explicit showGameDiplomacyMessages(Stage& sharedStage)
        : DiplomacyList(
              sharedStage, ScreenId::showGameDiplomacyMessages,
              {"PagedList", "ui_diplomacy",
               [] { return phrase(Key::phrase_diplomacy_messages, Key::relations, Key::GAMEUPDATE1418); },
               ScreenNumber::Messages, OtherSound::Diplomacy},
              {.request = requests::DiplomacyGetMessages,
               .total = &GameState::totalMessages,
               .subTitle = [this] { return labelled(Diplomacy::mailboxText(game.messagesType), N0(total())); },
               .whenFilled = Key::MULTIPL149,
               .whenEmpty = Key::MULTIPL142,
               .identity = LastList::Messages,
               .cardLink = {CardOrigin::Messages, ReturnTo::Messages}}) {}

private:
    void fillRow(ListRow& row, const TblMessages& message) override {
        row.picture.setSprite(Diplomacy::messageImage(message.mNewsData));
        // A message that makes no sense has an empty row text, yet its row still gets a picture
        // and buttons.
        spreadOver(row, Diplomacy::messageRowText(message));
        offerCard(row, message.senderID);
        // The button's action runs long after this call, so it holds its own copy of the message.
        // Players cannot reply to themselves, which matters for messages they sent.
        row.offer(
               text(Key::GAMEUPDATE1390), [this, message] { replyTo(message); }, Button::Tone::main)
            .setInteractable(message.senderID != game.uID);
    }

    // Fills in the receiver and clears the message and target, so that a choice left from an
    // earlier visit is not sent to someone new.
    void replyTo(const TblMessages& message) {
        game.sendMessageToPlayerID = game.selectedPlayerID = message.senderID;
        game.receiverCountryName = message.senderCountryName;
        game.targetSelection = game.selectedMessage = 0;
        open(ScreenId::showGameDiplomacySendMessage);
    }
};

// The receiver, the message and the target live in the game state, not in the form, so they
// outlast a visit to the catalogue.
class showGameDiplomacySendMessage : public DiplomacyForm {
public:
    explicit showGameDiplomacySendMessage(Stage& sharedStage)
        : DiplomacyForm(
              sharedStage, ScreenId::showGameDiplomacySendMessage,
              {"icon_envelope_send", [this] { return titleText(); }, Key::MULTIPL141, OtherSound::MessageForm},
              {requests::DiplomacySendTranslatedMessage, ReturnTo::SendMessage, Key::MULTIPL140}) {
        choices.addOption(playerChoice("Receiver", &GameState::sendMessageToPlayerID, Key::multiplayer117,
                                       Key::multiplayer127, PickerPurpose::MessageReceiver));
        choices.addOption({.name = "Message",
                           .label = Key::DIPLOMACYMESSAGE0,
                           .sprite = "message_notice",
                           .choose = [this] { leaveFor(ScreenId::menuSelectTranslatedMessage); },
                           .detail = Key::multiplayer179});
        Option target = playerChoice("Target", &GameState::targetSelection, Key::multiplayer180, Key::GAMEDETX208,
                                     PickerPurpose::MessageSubject);
        // Asked against the message chosen at that moment, so the target choice comes and goes
        // with it: a greeting that names nobody needs no target.
        target.isOffered = [this] { return Catalogue::namesPlayer(game.selectedMessage); };
        choices.addOption(std::move(target));
    }

private:
    bool hasReceiver() const { return game.sendMessageToPlayerID >= 1; }

    std::string titleText() const { return hasReceiver() ? sendTo(game.receiverCountryName) : text(Key::MULTIPL140); }

    static std::string sendTo(const std::string& receiver) {
        return phrase(Key::phrase_send_message_to, Key::MULTIPL140, Key::MULTIPL148, receiver);
    }

    // The receiver and the country that the message names, each with its player's number where the language puts it.
    std::string summaryText() const override {
        // Without a message there is no summary, and without a receiver the message stands alone.
        // With receiver 7 and target 42 there are two lines: the first names country 7, the second
        // is the message followed by country 42. A target of 0 adds nothing.
        if (game.selectedMessage < 1) return {};
        std::string message = Diplomacy::messageText(game.selectedMessage);
        if (!hasReceiver()) return message;
        if (game.targetSelection >= 1) message = words(message, numbered(game.targetCountryName, game.targetSelection));
        return lines(sendTo(numbered(game.receiverCountryName, game.sendMessageToPlayerID)), message);
    }

    static std::string numbered(const std::string& country, int number) {
        return withDashedNumber(Key::phrase_numbered_country, country, number);
    }

    void onShow() override {
        DiplomacyForm::onShow();
        // The catalogue menu reads this to offer messages for one player and to come back here. An
        // alliance form may have left another purpose in it.
        game.messageTypeSelect = codeOf(Purpose::OnePlayer);
    }

    void onBack() override {
        // The way back depends on the list noted in the game state; a value other than the
        // messages list leads to the main menu.
        const bool cameFromMessages = LastList{game.messageScreenReturn} == LastList::Messages;
        leaveFor(cameFromMessages ? ScreenId::showGameDiplomacyMessages : ScreenId::menuSelectMain);
    }

    // Zero stands for "not chosen" in all three fields. A target is demanded only when the message
    // names a player. Sending to oneself is tested here as well, since the list's disabled button
    // covers replies but not a receiver chosen on this form.
    std::optional<Message> findRefusal() override {
        return firstRefusal({
            {Catalogue::namesPlayer(game.selectedMessage) && game.targetSelection == 0, Message::NoCountryChosen},
            {game.selectedMessage == 0, Message::NoMessageChosen},
            {game.sendMessageToPlayerID == 0, Message::InvalidNumber},
            {game.sendMessageToPlayerID == game.uID, Message::CannotTargetYourself},
        });
    }

    void submit() override {
        // Stops numbers below zero too, which the tests for zero in `findRefusal` let pass. It
        // returns without a message to the player.
        if (game.selectedMessage < 1 || !hasReceiver() || game.uID < 1) return;
        send(requests::DiplomacySendTranslatedMessage,
             {{successCode, [this] { confirmSent(*this, SentKind::Message); }},
              {2, Message::CountryNotLoaded},
              {3, Message::AwaitingReply, ReturnTo::SendMessage}});
    }
};

// The catalogue, or that part of it which suits the form that opened it. The rows are named after their numbers.
class menuSelectTranslatedMessage : public OptionMenu {
public:
    explicit menuSelectTranslatedMessage(Stage& sharedStage)
        : OptionMenu(sharedStage, ScreenId::menuSelectTranslatedMessage,
                     {.sprite = "message_notice", .title = Key::MULTIPL140}) {
        // An option is made once for each catalogue number, and `isOffered` sifts them by the
        // current purpose, so one menu suits all its forms. The lambdas copy `number` because the
        // loop variable is gone when they run.
        for (const int number : Catalogue::choices()) {
            options.addOption(
                {.name = std::to_string(number),
                 .label = [number] { return Diplomacy::messageText(number); },
                 .sprite = Diplomacy::messageImage(number),
                 .choose = [this, number] { selectedMessage(number); },
                 .isOffered = [this,
                               number] { return Catalogue::isOffered(number, Purpose{game.messageTypeSelect}); }});
        }
    }

private:
    ScreenId opener() const {
        switch (Purpose{game.messageTypeSelect}) {
            case Purpose::JointAttack:
                return ScreenId::showGameAllianceJointAttackSend;
            case Purpose::RedPhone:
                return ScreenId::showGameAllianceRedPhone;
            case Purpose::AllLeaders:
                return ScreenId::showGameAllianceSendMessageToAllLeaders;
            // One player is the usual purpose, and an unknown number also ends up at this form.
            default:
                return ScreenId::showGameDiplomacySendMessage;
        }
    }

    // A target that was chosen earlier stays only if the new message names that kind of target.
    void selectedMessage(int number) {
        // The forms keep their choices in separate fields: this one in `selectedMessage` and
        // `targetSelection`, the alliance forms in `mMessage` and `targetID`. Writing to the wrong
        // pair would leave the form unchanged.
        if (opener() == ScreenId::showGameDiplomacySendMessage) {
            if (!Catalogue::namesPlayer(number)) game.targetSelection = 0;
            game.selectedMessage = number;
        } else {
            // The comparison needs the old message, so it must come before `mMessage` is
            // overwritten.
            if (Catalogue::subjectOf(number) != Catalogue::subjectOf(game.mMessage)) game.targetID = 0;
            game.mMessage = number;
        }
        open(opener());
    }

    void goBackToScreen() override { open(opener()); }
    void onBack() override { leaveFor(opener()); }

    void redraw() override {
        game.getTokensInformation();
        OptionMenu::redraw();
    }
};

}  // namespace

void addMessageScreens(Stage& stage) {
    stage.add<showGameDiplomacyMessages>();
    stage.add<showGameDiplomacySendMessage>();
    stage.add<menuSelectTranslatedMessage>();
}

}  // namespace taldris
