// Giving tokens to another player. The server moves them; the device changes no balance itself.

#include "core/numbers.h"
#include "presentation/map_leaders.h"
#include "screens/base/compose_screen.h"
#include "screens/base/confirm_sent.h"
#include "screens/base/entry_popup.h"
#include "screens/base/picker_purpose.h"
#include "tokens/token_rules.h"
#include "tokens/token_wording.h"
#include "tokens/tokens_requests.h"
#include "tokens/tokens_screens.h"

namespace taldris {
namespace {

// Gathers a receiver and an amount, then sends the gift. Both choices live in the game state and
// not in the screen, so they last while the player is away on the pop-up that picks them, and the
// labels read them again on return.
class showGameTokensSend : public ComposeScreen {
public:
    explicit showGameTokensSend(Stage& sharedStage)
        : ComposeScreen(
              sharedStage, ScreenId::showGameTokensSend,
              {.layout = "Compose", .sprite = "free_tokens", .title = sendTokensTitle, .sound = OtherSound::Message},
              {requests::PostSendTokensToFriend, ReturnTo::SendTokens, Key::send}) {
        choices.addOption({.name = "Player",
                           .label = [this] { return hasReceiver() ? receiverNumber() : text(Key::multiplayer117); },
                           .sprite = "ui_player",
                           .choose = [this] { openSelectPlayerNumber(); },
                           .detail = Key::multiplayer178});
        choices.addOption(
            {.name = "Tokens",
             .label = [this] { return hasAmount() ? amountLine() : text(Key::extra_package1); },
             .sprite = "ui_tokens",
             .choose = [this] { leaveFor(ScreenId::popSendTokensNumber); },
             .detail = [] { return phrase(Key::phrase_select_tokens, Key::select, Key::tokens_object); }});
        links.addOption({"backToPackages", Key::game_instructions80, "ui_options",
                         [this] { leaveFor(ScreenId::showGamePackages); }});
    }

private:
    // Zero or less counts as not chosen, for the receiver as for the amount below.
    bool hasReceiver() const { return game.selectedPlayerID >= 1; }
    bool hasAmount() const { return game.selectedTokens >= 1; }
    std::string receiverNumber() const { return numberText(game.selectedPlayerID); }
    std::string amountLine() const { return tokensText(game.selectedTokens); }

    std::string receiverLine() const {
        const std::string receiver = Map::leaderOfCountryText(game.receiverLeaderTitle, game.receiverLeaderName,
                                                              game.receiverCountryName, Map::TitlePlace::InSentence);
        // The receiver with the number as every country with its player's number reads, for a language to use in
        // place of the label and the number.
        const std::string numbered = withBracketedNumber(Key::phrase_numbered_country, receiver, game.selectedPlayerID);
        // The second argument is the wording used when a language has no phrase of its own; the
        // ones after it are the pieces such a phrase can place.
        return phraseOr(Key::phrase_gift_receiver,
                        words(Key::multiplayer192, receiver, labelled(Key::multiplayer117, receiverNumber())),
                        Key::multiplayer192, receiver, Key::multiplayer117, receiverNumber(), numbered);
    }

    // Shows what has been chosen so far: both lines, one of them or none. The tests against
    // exactly 0 mean that a negative number is not treated as merely unchosen: with a receiver and
    // an amount of -5, no branch fits and the summary is empty.
    std::string giftSummary() const {
        if (hasReceiver() && hasAmount()) return lines(receiverLine(), amountLine());
        if (hasReceiver() && game.selectedTokens == 0) return receiverLine();
        return hasAmount() && game.selectedPlayerID == 0 ? amountLine() : "";
    }

    void onShow() override {
        stage.notice = {};
        ComposeScreen::onShow();
    }

    void onBack() override { leaveFor(ScreenId::menuSelectMain); }

    void redraw() override {
        ComposeScreen::redraw();
        subTitle.setText(giftAllowanceText(game));
        summary.setText(giftSummary());
    }

    void openSelectPlayerNumber() {
        // Tells the picker what the number is wanted for, so it must be set before the pop-up
        // opens.
        game.selectScreenForPlayerID = codeOf(PickerPurpose::TokenReceiver);
        leaveFor(ScreenId::popSelectPlayerNumber);
    }

    // A sync that the gift overtook would give the sender the tokens back.
    bool isSending() const override { return isBalanceUnsettled(game); }
    std::optional<Message> findRefusal() override { return Tokens::findGiftRefusal(game); }

    void submit() override {
        // A last guard that returns without a message; the refusals with a message come from
        // findRefusal(). A gift of the whole balance passes: with 50 tokens and 50 selected, 50 <
        // 50 is false.
        if (!hasReceiver() || game.uID < 1 || game.tokensNum < game.selectedTokens) return;
        // Maps each reply code to its outcome. Codes 2 to 4 show an error that leads back to this
        // screen, where the choices are still in the game state; code 5 names no screen to return
        // to.
        send(requests::PostSendTokensToFriend, {{successCode, [this] { confirmSent(*this, SentKind::Tokens); }},
                                                {2, Message::NotEnoughTokens, ReturnTo::SendTokens},
                                                {3, Message::NoCountryChosen, ReturnTo::SendTokens},
                                                {4, Message::RequestRejected, ReturnTo::SendTokens},
                                                {5, Message::AccessDenied}});
    }
};

// Asks for the amount and hands it to the gift screen through game.selectedTokens.
class popSendTokensNumber : public NumberPopup {
public:
    explicit popSendTokensNumber(Stage& sharedStage)
        : NumberPopup(sharedStage, ScreenId::popSendTokensNumber,
                      {.sprite = "ui_tokens",
                       .title = sendTokensTitle,
                       .hint = Key::GAMEUPDATE1265,
                       .message = [this] { return giftAllowanceText(game); },
                       .confirm = Key::select}) {}

private:
    void onBack() override { leaveFor(ScreenId::showGameTokensSend); }

    // The allowance is tested only when the gift is sent.
    void onNumber(int number) override {
        // Stored before it is tested, so a refused number stays selected. With 30 tokens, an entry
        // of 50 shows the error, and going back then leaves 50 on the gift screen, where submit()
        // compares it with the balance again.
        game.selectedTokens = number;
        // Accepts 1 up to and including the whole balance.
        if (number < 1 || number > game.tokensNum)
            return showError(Message::NotEnoughTokens, ReturnTo::TokenAmountEntry);
        open(ScreenId::showGameTokensSend);
    }
};

}  // namespace

// The gift screen opens the amount pop-up by its id and the pop-up returns the same way, so both
// must be added.
void addTokenGiftScreens(Stage& stage) {
    stage.add<showGameTokensSend>();
    stage.add<popSendTokensNumber>();
}

}  // namespace taldris
