// The screen on which tokens are spent, and the pop-up that explains an option.

#include "core/account_requests.h"
#include "core/functions.h"
#include "core/numbers.h"
#include "presentation/full_stops.h"
#include "screens/base/notice_popup.h"
#include "screens/base/page_screen.h"
#include "tokens/token_rules.h"
#include "tokens/tokens_requests.h"
#include "tokens/tokens_screens.h"

namespace taldris {
namespace {

// clang-format off
constexpr std::array listedOptions{
    25, 26, 27,                                // loans
    8, 9, 10, 11, 12, 13, 17, 18, 63, 64, 71,  // the war room
    2, 3, 4, 5, 6, 7, 14, 15, 16, 22, 23, 62,  // the spy center
    53, 54, 55, 56, 57, 58, 59, 60,            // the United Nations
    freshStartOptionId, noAdsOptionId};
// clang-format on

class showGamePackages : public PageScreen {
public:
    explicit showGamePackages(Stage& sharedStage)
        : PageScreen(sharedStage, ScreenId::showGamePackages,
                     {.layout = "TokenOptions",
                      .sprite = "ui_options",
                      .title = Key::game_instructions80,
                      .number = ScreenNumber::Options,
                      .corner = Corner::Back}) {
        // Rows are added in the order of listedOptions, and redraw() pairs the two by index, so
        // nothing else may add or reorder rows. Every listed id must be in the catalogue, because
        // the result of findTokenOption is dereferenced unchecked.
        for (const int id : listedOptions) {
            const TokenOption& option = *findTokenOption(id);
            OfferRow& row = rows.add(numberText(id));
            row.explain.setSprite(option.texts.sprite);
            row.explain.setOnClick([this, id] { showPackagesInformation(id); });
            // The handler can keep a reference to the option because the catalogue is a static
            // table that is never changed after it is built.
            row.buy.setOnClick([this, &option] { tokensBuy(option); });
        }
    }

private:
    struct OfferRow : Row {
        using Row::Row;

        Button explain{this, "explain"};
        Label tokensCost{this, "tokensCost"};
        Button buy{this, "buy"};
    };

    void onStart() override { loopSound(OtherSound::Options); }

    void onShow() override {
        // Lowered before checkPlayerData(), which may raise it again through reloadPlayer(); in
        // the other order a load just asked for would be lost.
        ownSignals().runConnectionToServer = false;
        checkPlayerData();
        PageScreen::onShow();
    }

    void onBack() override { leaveForStartScreen(); }

    void onFrame() override {
        loadPlayerWhenSettled(game);
        // The order of the two tests matters: while accountCheck is below 1 the exchange does not
        // run, so gotTokensData stays raised for a later frame instead of being used up without
        // effect.
        if (accountCheck >= 1 && std::exchange(game.gotTokensData, false)) {
            game.getTokensInformation();
            refresh();
        }
    }

    // Runs on each showing and from the reload button. The tokens table is looked at after any
    // emptying, so accountCheck tells what is there now. Any count but zero leads to a load; with
    // zero the player is registered first.
    void checkPlayerData() {
        if (game.db.checkTempTokensTable() == 1) game.db.emptyTokensData();
        accountCheck = game.db.checkTokensTable();
        if (accountCheck != 0) return reloadPlayer();
        // Its reply asks for the load.
        game.launch(requests::PostGameRegisterData);
        ownSignals().updateScreen = true;
    }

    // Loads nothing itself but raises the flags that ask for it. Until runConnectionToServer is
    // lowered again tokensBuy() ignores presses, so a second press straight after a purchase has
    // no effect.
    void reloadPlayer() {
        ownSignals().runConnectionToServer = game.finishToRunServer = true;
        ownSignals().updateScreen = true;
    }

    void tokensBuy(const TokenOption& option) {
        if (isBalanceUnsettled(game) || ownSignals().runConnectionToServer) return;  // or its load is yet to start
        // The same button buys, pauses or resumes, depending on the state of the option. A press
        // that means neither Buy nor Switch falls through both tests and does nothing.
        const Tokens::Press press = Tokens::meaningOfPress(game, option);
        if (press == Tokens::Press::Buy) useTokensBuyOption(option);
        if (press == Tokens::Press::Switch) buyOptionSettings(option);
    }

    void useTokensBuyOption(const TokenOption& option) {
        // There are three outcomes: no value means the purchase may go ahead, Message::None
        // refuses it without a word, and any other message refuses it with an error.
        if (const auto refusal = Tokens::findPurchaseRefusal(game, option)) {
            if (refusal != Message::None) showError(*refusal, ReturnTo::Options);
            return;
        }
        Tokens::buy(game, option, game.cipher);
        writeBack();
    }

    void buyOptionSettings(const TokenOption& option) {
        // Switching needs a signed-in account, and a uID of 0 means there is none. The test comes
        // before pauseOrResume(), so a refused press leaves the option as it was.
        if (game.uID == 0) return showError(Message::SignInToSwitchOption, ReturnTo::Options);
        Tokens::pauseOrResume(game, option);
        writeBack();
    }

    // The shared end of a purchase and of a switch. It must be called after the game state has
    // changed, since it records that state, sends it and then asks for the player to be loaded
    // again.
    void writeBack() {
        game.updateTokensInformation();
        game.launch(requests::PostGameTokensUpdateData);
        reloadPlayer();
    }

    void showPackagesInformation(int packageNum) {
        // The pop-up learns which option to explain from this number alone, so it must be set
        // before leaving.
        game.showPopupNum = packageNum;
        leaveFor(ScreenId::popPackageInformation);
    }

    void contactUSByEmail() {
        stopSound();
        // The mail goes to the game's staff, who read English, so it stays English in every language.
        Functions::sendEmail(game.settings.ContactEmail, "Contact Oravin Games - ZN",
                             lines("Hello,", "My ID: " + numberText(game.uID), "Message: "));
    }

    void redraw() override {
        PageScreen::redraw();
        // The header holds only the page's own controls, so the account is a button of the page, named.
        connectUser.setText(text(Key::accountdata1));
        connectUser.setSpoken(text(Key::accountdata12));
        tokenshave.setText(lines(phrase(Key::phrase_tokens_and_id, Key::extra_package2, N0(game.tokensNum), "-",
                                        labelled(Key::player_id, numberText(game.uID))),
                                 bracketed(text(Key::extra_package7))));
        showFreeTokens.setText(text(Key::extra_package4));
        reload.setText(text(Key::MULTIPL173));
        typeText.setText(text(Key::GAMEDETX48));
        tokensCostText.setText(text(Key::extra_package8));
        packageText.setText(
            lines(Key::packages_buy2, Key::game_instructions84, Key::game_instructions85, Key::game_instructions86));
        contactUS.setText(text(Key::contact));
        // The index is valid for both lists because the constructor added exactly one row for each
        // listed id.
        for (std::size_t index = 0; index < rows.size(); ++index) {
            redrawRow(rows[index], *findTokenOption(listedOptions[index]));
        }
    }

    // Derives the whole look of a row from two states. An active option reads "On" in green, a
    // paused one "Off" in red, and anything else "Buy" in black with the main tone. Only an option
    // that Switches can be off: a paused state on any other kind still reads "Buy".
    void redrawRow(OfferRow& row, const TokenOption& option) const {
        const bool isPausable = option.repeat == TokenOption::Repeat::Switches;
        const bool isOn = option.stateIn(game) == optionActive;
        const bool isOff = isPausable && option.stateIn(game) == optionPaused;

        std::string summary = option.texts.summary();
        // The state is added to a local copy of the summary, so it reaches both the shown and the
        // spoken text of the explain button, while the option's own texts stay as they are.
        if (option.id == freshStartOptionId) {
            summary = words(summary, "-", isOn ? Key::option_state_active : Key::option_state_not_active);
        }
        row.explain.setText(summary);
        row.explain.setSpoken(phrase(Key::phrase_information_about, summary, Key::information));
        row.tokensCost.setText(N0(option.price));
        row.buy.setText(text(isOn ? Key::on : isOff ? Key::off : Key::buy));
        // "Buy" is a verb with the option as its object; "On" and "Off" are the option's state.
        row.buy.setSpoken(isOn || isOff ? words(option.texts.title(), row.buy.text())
                                        : phrase(Key::phrase_buy_option, option.texts.title(), Key::buy));
        row.buy.setColor(isOn ? colors::green : isOff ? colors::red : colors::black);
        row.buy.setTone(isOn || isOff ? Button::Tone::plain : Button::Tone::main);
        // An active option that cannot be paused is locked, since a press would have nothing to
        // do. One that Switches stays pressable in every state, because the press is what turns it
        // on and off.
        row.buy.setInteractable(isPausable || !isOn);
    }

    // The rows of the tokens table when it was last looked at.
    int accountCheck = 0;

    Button connectUser{this, "connectUser", [this] { leaveFor(ScreenId::menuConnectAccount); }};
    Label tokenshave{this, "tokenshave"};
    Button showFreeTokens{this, "showFreeTokens", [this] { leaveFor(ScreenId::menuFreeTokens); }};
    Button reload{this, "reload", [this] { checkPlayerData(); }};
    Label typeText{this, "typeText"};
    Label tokensCostText{this, "tokensCostText"};
    Rows<OfferRow> rows{this, "rows"};
    Label packageText{this, "packageText"};
    Button contactUS{this, "contactUS", [this] { contactUSByEmail(); }};
};

// Explains the option whose id is in game.showPopupNum. It reads the number anew on each redraw
// and keeps no copy, so one instance serves all the options.
class popPackageInformation : public NoticePopup {
public:
    explicit popPackageInformation(Stage& sharedStage)
        : NoticePopup(sharedStage, ScreenId::popPackageInformation, "ui_options") {}

private:
    void onClose() override { open(ScreenId::showGamePackages); }
    void onBack() override { leaveFor(ScreenId::showGamePackages); }

    void redraw() override {
        closeButton.setText(text(Key::close));
        const TokenOption* option = findTokenOption(game.showPopupNum);
        // An id without an option leaves the title, the icon and the text as they last were; the
        // close button is labelled already, so the pop-up can still be closed.
        if (!option) return;
        popTitle.setText(option->texts.title());
        menuIcon.setSprite(option->texts.sprite);
        popupText.setText(option->texts.description());
    }
};

}  // namespace

// Both are added together because each leads to the other by its screen id.
void addOptionsScreens(Stage& stage) {
    stage.add<showGamePackages>();
    stage.add<popPackageInformation>();
}

}  // namespace taldris
