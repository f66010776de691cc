// What a member can send to many at once, for tokens: a call to attack, a message or a partnership offer.

#include "alliances/alliance_frames.h"
#include "alliances/alliance_requests.h"
#include "alliances/alliance_routes.h"
#include "alliances/alliance_texts.h"
#include "alliances/alliances_screens.h"
#include "core/constants.h"
#include "diplomacy/diplomacy_texts.h"
#include "diplomacy/partnership_kinds.h"
#include "screens/base/confirm_sent.h"
#include "screens/base/option_menu.h"
#include "screens/base/picker_purpose.h"

namespace taldris {
namespace {

using namespace Alliance;
using Catalogue::Subject;

// What sets one paid form apart from another, filled in by position in each form's constructor.
// The price here is only shown and used when checking for a refusal; the charge itself goes by the
// action alone, so the two must stand for the same amount. The request is held by reference and
// has to outlive the form.
struct PaidSend {
    const Request& request;
    TokenAction action;
    int price;
    SentKind confirmation;
    ReturnTo returnTo;
    Key caption;
};

// The tokens are charged when the form sees code 1, so a reply that comes after the player has left costs nothing.
class PaidForm : public AllianceForm {
protected:
    PaidForm(Stage& sharedStage, ScreenId id, Setup setup, const PaidSend& paid)
        : AllianceForm(sharedStage, id, std::move(setup), {paid.request, paid.returnTo, paid.caption}), paid_(paid) {}

    int price() const { return paid_.price; }

    // "Your Tokens: 500 - Cost: 150"
    std::string priceLine() const {
        return phrase(Key::phrase_tokens_and_cost, labelled(Key::extra_package2, N0(game.tokensNum)), "-",
                      labelled(Key::extra_package8, std::to_string(price())));
    }

    // Who gets it and, when that is known, how many they are.
    std::string withMemberCount(Key audience) const {
        // A count below 1 leaves the audience line by itself. With 12 members a second line
        // follows that carries the 12.
        if (game.allianceJoin < 1) return text(audience);
        return lines(audience, labelled(Key::multiplayer339, N0(game.allianceJoin)));
    }

private:
    void onBack() override { backToHub(*this); }

    // Sends the request and sorts the reply by its code. Only the success code runs the payment
    // and then the confirmation; codes 2, 3 and 4 each show a message and take no tokens. Code 4
    // also passes on the form's own return target.
    void submit() override {
        const auto pay = [this] {
            game.useTokensForActions(paid_.action);
            confirmSent(*this, paid_.confirmation);
        };
        send(paid_.request, {{successCode, pay},
                             {2, Message::AccessDenied},
                             {3, Message::CountryNotLoaded},
                             {4, Message::NotEnoughTokens, paid_.returnTo}});
    }

    // A copy, because the description handed to the constructor is a temporary that is gone once
    // the form is built.
    const PaidSend paid_;
};

// A form whose catalogue message, `mMessage`, may name an alliance or a player. The catalogue drops `targetID` when a
// new message names another kind of target.
class TargetedForm : public PaidForm {
protected:
    // What the form tells the catalogue and the two number pop-ups, so that they lead back to it.
    struct Purposes {
        // Derived forms fill these three by position, so their order matters: the message list
        // first, then the alliance pop-up, then the player pop-up.
        Catalogue::Purpose message;
        NumberPurpose alliance;
        PickerPurpose player;
    };

    // Adds the Message and Target options before a derived constructor adds its own, so those come
    // after them. The Message label is a function that calls the pure virtual messageCaption(),
    // and therefore must not be evaluated until the derived object is complete.
    TargetedForm(Stage& sharedStage, ScreenId id, Setup setup, const PaidSend& paid, Purposes purposes, Key messageHint)
        : PaidForm(sharedStage, id, std::move(setup), paid), purposes_(purposes) {
        choices.addOption({.name = "Message",
                           .label = [this] { return text(messageCaption()); },
                           .sprite = "ui_chat",
                           .choose = [this] { selectMessageType(); },
                           .detail = messageHint});
        // The label shows the bare number of the target, such as 4821, and a prompt while targetID
        // is below 1.
        choices.addOption(
            {.name = "Target",
             .label = [this] { return game.targetID < 1 ? text(Key::multiplayer180) : std::to_string(game.targetID); },
             .sprite = "ui_target",
             .choose = [this] { openSelectTarget(); },
             .detail = Key::multiplayer247});
    }

    virtual Key messageCaption() const = 0;

    // Worked out from the current message at each call and not stored, so the captions, the
    // preview and the pop-up choice follow a change of mMessage at once.
    Subject targetKind() const { return Catalogue::subjectOf(game.mMessage); }

private:
    void selectMessageType() {
        game.messageTypeSelect = codeOf(purposes_.message);
        leaveFor(ScreenId::menuSelectTranslatedMessage);
    }

    // The chosen message decides which pop-up asks for the number. Each branch writes its purpose
    // code before opening the pop-up. With a message that is about neither an alliance nor a
    // player, no pop-up opens and targetID stays as it is.
    void openSelectTarget() {
        stopSound();
        if (targetKind() == Subject::Alliance) {
            game.selectedAllianceID = 0;
            game.allianceNumberScreenNum = codeOf(purposes_.alliance);
            open(ScreenId::popSelectAllianceNumber);
        } else if (targetKind() == Subject::Player) {
            // The joint attack keeps the player number selected earlier; the other purposes start
            // again from 0.
            if (purposes_.player != PickerPurpose::JointAttackTarget) game.selectedPlayerID = 0;
            game.selectScreenForPlayerID = codeOf(purposes_.player);
            open(ScreenId::popSelectPlayerNumber);
        }
    }

    const Purposes purposes_;
};

// Adds a time to the message and target of its base. The preview and the refusal both come from
// functions that read the whole choice out of the game state, so the form keeps no copy of it.
class showGameAllianceJointAttackSend : public TargetedForm {
public:
    explicit showGameAllianceJointAttackSend(Stage& sharedStage)
        : TargetedForm(
              sharedStage, ScreenId::showGameAllianceJointAttackSend,
              {.sprite = "alliance_plan_attack",
               .title = [] { return lines(Key::multiplayer258, Key::multiplayer313); },
               .number = ScreenNumber::SendJointAttack,
               .sound = OtherSound::JointAttacks},
              {requests::AllianceSendJointAttack, TokenAction::JointAttack, Constants::TokensNeedForJointAllianceAttack,
               SentKind::JointAttackProposed, ReturnTo::SendJointAttack, Key::multiplayer318},
              {Catalogue::Purpose::JointAttack, NumberPurpose::JointAttack, PickerPurpose::JointAttackTarget},
              Key::multiplayer315) {
        choices.addOption(
            {.name = "TimeFrame",
             .label =
                 [this] { return game.attackTime > 0 ? timeJointText(game.attackTime) : text(Key::multiplayer317); },
             .sprite = "ui_clock",
             .choose = [this] { leaveFor(ScreenId::menuTimeFrame); },
             .detail = Key::multiplayer316});
    }

private:
    // Compares with two exact message numbers; any other value, such as no message at all, gives
    // the prompt.
    Key messageCaption() const override {
        if (game.mMessage == Catalogue::attackOnAlliance) return Key::attack_kind_alliance;
        return game.mMessage == Catalogue::attackOnPlayer ? Key::attack_kind_country : Key::multiplayer314;
    }

    void redraw() override {
        TargetedForm::redraw();
        subTitle.setText(priceLine());
        summary.setText(jointAttackPreview(game));
    }

    std::optional<Message> findRefusal() override { return findJointAttackRefusal(game); }
};

// Offers the hours for a joint attack and hands the choice back through game.attackTime, which the
// form reads for its label when it is shown again.
class menuTimeFrame : public OptionMenu {
public:
    explicit menuTimeFrame(Stage& sharedStage)
        : OptionMenu(sharedStage, ScreenId::menuTimeFrame, {.sprite = "ui_clock", .title = Key::multiplayer316}) {
        // Each entry serves three times: 6 hours would give an option named "6", a label made by
        // timeJointText(6) and a click that stores 6. The hours are captured by value since the
        // loop variable ends with its turn.
        for (const int hours : timeFrames) {
            options.addOption({std::to_string(hours), [hours] { return timeJointText(hours); }, "ui_clock",
                               [this, hours] { optionClicked(hours); }});
        }
    }

private:
    void optionClicked(int totalClicked) {
        game.attackTime = totalClicked;
        open(ScreenId::showGameAllianceJointAttackSend);
    }

    // The notice is cleared after the base has handled the showing, each time the menu appears.
    void onShow() override {
        OptionMenu::onShow();
        stage.notice = {};
    }

    // Going back leaves game.attackTime as it was, unlike a click on an option.
    void onBack() override { leaveFor(ScreenId::showGameAllianceJointAttackSend); }

    void redraw() override {
        setScreenNumber(ScreenNumber::TimeFrame);
        OptionMenu::redraw();
    }
};

// One catalogue message to many readers.
class CollectiveMessageForm : public TargetedForm {
protected:
    using TargetedForm::TargetedForm;

    virtual std::string audience() const = 0;
    // What the preview says between "Send Message" and the own alliance's name.
    virtual std::string address() const = 0;

private:
    // The kind of target is tested first, so a message about an alliance gets its own caption
    // whatever its number. The rest are split at firstReward: numbers below it share one caption,
    // and firstReward itself belongs to the upper group.
    Key messageCaption() const override {
        if (targetKind() == Subject::Alliance) return Key::multiplayer250;
        return game.mMessage < Catalogue::firstReward ? Key::DIPLOMACYMESSAGE0 : Key::multiplayer251;
    }

    void redraw() override {
        TargetedForm::redraw();
        subTitle.setText(lines(audience(), priceLine()));
        // The test keeps preview() from asking for the text of a message numbered 0 or less.
        summary.setText(game.mMessage < 1 ? "" : preview());
    }

    // The target number steers the result. At 0 the head stands alone; below 0 the preview is
    // empty. With target 57, a message about an alliance ends in the target alliance's name and
    // 57, and one from firstReward up ends in countryNameZ and 57. Any other message with a target
    // gives an empty preview.
    std::string preview() const {
        const std::string head = lines(phrase(Key::phrase_send_message_to, Key::MULTIPL140, address(),
                                              withAllianceNumber(game.allianceName, game.allianceID)),
                                       Diplomacy::messageText(game.mMessage));
        if (game.targetID < 1) return game.targetID == 0 ? head : "";
        if (targetKind() == Subject::Alliance)
            return words(head, withAllianceNumber(game.targetAllianceName, game.targetID));
        return game.mMessage < Catalogue::firstReward ? "" : words(head, withNumber(game.countryNameZ, game.targetID));
    }

    // The price is passed along because the forms built on this class share the check but differ
    // in cost.
    std::optional<Message> findRefusal() override { return findCollectiveMessageRefusal(game, price()); }
};

// Supplies only its settings and two texts; choosing, previewing, checking and paying are
// inherited. The audience line includes the member count when there is one.
class showGameAllianceRedPhone : public CollectiveMessageForm {
public:
    explicit showGameAllianceRedPhone(Stage& sharedStage)
        : CollectiveMessageForm(sharedStage, ScreenId::showGameAllianceRedPhone,
                                {.sprite = "icon_alliance_red_phone",
                                 .title = Key::multiplayer274,
                                 .number = ScreenNumber::RedPhone,
                                 .sound = OtherSound::Message},
                                {requests::AllianceUseRedPhone, TokenAction::RedPhone, Constants::TokensCostRedPhone,
                                 SentKind::RedPhone, ReturnTo::RedPhone, Key::MULTIPL140},
                                {Catalogue::Purpose::RedPhone, NumberPurpose::RedPhone, PickerPurpose::RedPhoneTarget},
                                Key::multiplayer179) {}

private:
    std::string audience() const override { return withMemberCount(Key::multiplayer273); }
    std::string address() const override { return text(Key::multiplayer284); }
};

// Differs from the red phone in its settings and texts. Its audience line carries no count, since
// allianceJoin does not number these readers, and its address takes two lines.
class showGameAllianceSendMessageToAllLeaders : public CollectiveMessageForm {
public:
    explicit showGameAllianceSendMessageToAllLeaders(Stage& sharedStage)
        : CollectiveMessageForm(
              sharedStage, ScreenId::showGameAllianceSendMessageToAllLeaders,
              {.sprite = "icon_alliance_contact_leaders",
               .title = Key::multiplayer269,
               .number = ScreenNumber::MessageToAllLeaders,
               .sound = OtherSound::Message},
              {requests::AllianceSendMessageToAllLeaders, TokenAction::MessageToAllLeaders,
               Constants::TokensNeedForSendMessageAllAlliancesLeaders, SentKind::MessageToAllLeaders,
               ReturnTo::MessageToAllLeaders, Key::MULTIPL140},
              {Catalogue::Purpose::AllLeaders, NumberPurpose::AllLeaders, PickerPurpose::LeadersMessageTarget},
              Key::multiplayer179) {}

private:
    std::string audience() const override { return text(Key::multiplayer283); }
    std::string address() const override { return lines(Key::multiplayer285, Key::multiplayer286); }
};

// Built directly on PaidForm, as an offer to all has neither a catalogue message nor a target. Its
// single choice is game.mOffer, where a value below 1 means none yet: the option then shows a
// prompt and the summary stays empty.
class showGameAllianceSendOffersToAll : public PaidForm {
public:
    explicit showGameAllianceSendOffersToAll(Stage& sharedStage)
        : PaidForm(sharedStage, ScreenId::showGameAllianceSendOffersToAll,
                   {.sprite = "icon_alliance_offer_sent",
                    .title = Key::multiplayer259,
                    .number = ScreenNumber::OffersToAll,
                    .sound = OtherSound::OffersAndPartners},
                   {requests::AllianceSendOffersToAll, TokenAction::OffersToAll,
                    Constants::TokensNeedForSendOffersToAllMembers, SentKind::OffersToAll, ReturnTo::OffersToAll,
                    Key::multiplayer188}) {
        choices.addOption({.name = "Offer",
                           .label =
                               [this] {
                                   return game.mOffer < 1 ? text(Key::multiplayer187)
                                                          : Diplomacy::getOfferTypeTextAll(game.mOffer);
                               },
                           .sprite = "ui_diplomacy",
                           .choose = [this] { selectOfferType(); },
                           .detail = Key::multiplayer186});
    }

private:
    // The audience code is set before leaving, so that it is in place when the offers menu
    // appears.
    void selectOfferType() {
        game.offerTypeSelect = codeOf(OfferAudience::AllMembers);
        leaveFor(ScreenId::menuSelectDiplomacyOffers);
    }

    void redraw() override {
        PaidForm::redraw();
        subTitle.setText(lines(withMemberCount(Key::multiplayer336), priceLine()));
        summary.setText(game.mOffer < 1 ? "" : words(Key::multiplayer337, Diplomacy::getOfferTypeText(game.mOffer)));
    }

    std::optional<Message> findRefusal() override { return findCollectiveOfferRefusal(game); }
};

}  // namespace

// The time menu is added along with the forms because the joint attack form reaches it by its
// ScreenId, and it returns the same way.
void addSendingScreens(Stage& stage) {
    stage.add<showGameAllianceJointAttackSend>();
    stage.add<menuTimeFrame>();
    stage.add<showGameAllianceRedPhone>();
    stage.add<showGameAllianceSendMessageToAllLeaders>();
    stage.add<showGameAllianceSendOffersToAll>();
}

}  // namespace taldris
