/*
 * Links a player to an account, restores one, or resets its password by a mailed code. The menu
 * stores the chosen step in connectType and opens the dialog, which looks up that step and the
 * reply code in connectDataStatus in one table. The row found gives the message, the controls to
 * show and the step that the button takes next. A press copies the typed fields into the game
 * state and launches the step's request; updateConnectScreen then tells the dialog to draw the
 * outcome.
 */
#include "core/account_requests.h"
#include "presentation/full_stops.h"
#include "screens/base/option_menu.h"
#include "screens/start/start_screens.h"

namespace taldris {
namespace {

// The values of `connectType`.
enum class Step { Link = 1, Restore, AskForCode, SendCode };

// One bit for each control, so a form is a sum of them: linkForm is 1 + 2 + 16 = 19. A new control
// needs the next free power of two and a line in showForm.
enum Controls : unsigned { Email = 1, Password = 2, Code = 4, LoadButton = 8, ConnectButton = 16 };

// What the dialog asks for.
struct AccountForm {
    unsigned controls = 0;
    // The caption of the connect button. showForm calls it for forms without that button too, so a
    // default Phrase has to be callable.
    Phrase connectText;
};

const AccountForm linkForm{Email | Password | ConnectButton, Key::accountdata11};
const AccountForm restoreForm{Email | Password | LoadButton};
const AccountForm addressForm{Email | ConnectButton, Key::accountdata23};
const AccountForm codeForm{Code | ConnectButton, Key::accountdata22};
// Hides every field and both request buttons. Used once the account is linked, and for a step that
// the table does not know.
const AccountForm noForm;

// What the dialog shows after a step's request has answered a code, and the step that its button then takes.
struct AccountView {
    Step step;
    int code;
    Phrase message;
    // A reference, so the forms must live as long as the table; both are constants at namespace
    // scope.
    const AccountForm& form;
    // Rows that leave this out stay on their own step. It can copy step because step is declared,
    // and so initialised, before it.
    Step next = step;
};

// Gives back a function and not a finished string, so the text is looked up when the message is
// shown and not when the table is built. The key is captured by value because the function
// outlives this call.
Phrase withSpamHint(Key message) {
    return [message] { return lines(message, bracketed(text(Key::accountdata25))); };
}

// The table wraps this in a lambda for the same reason: the texts are to be looked up only when
// shown.
std::string badDetails() {
    return lines(Key::accountdata17, Key::accountdata15 + " - " + Key::accountdata16);
}

// Each of the four steps uses this message for code 2.
constexpr Key notAccepted = Key::gamehelper_license_failed;

// Before any reply the code is 0, so a step's last row is also what it opens with.
const AccountView views[] = {
    {Step::Link, 2, notAccepted, linkForm},
    {Step::Link, 3, Key::accountdata14, linkForm},  // unknown device
    {Step::Link, 4, Key::accountdata15, linkForm},  // bad address
    {Step::Link, 5, Key::accountdata16, linkForm},  // bad password
    {Step::Link, 6, Key::accountdata18, linkForm},  // the address is taken
    {Step::Link, 7, Key::accountdata19, linkForm},  // already linked
    {Step::Link, anyOtherCode, Key::accountdata12, linkForm},

    {Step::Restore, 2, notAccepted, restoreForm},
    {Step::Restore, 3, [] { return badDetails(); }, restoreForm},
    {Step::Restore, 4, Key::accountdata20, restoreForm},  // no such login
    {Step::Restore, 5, Key::accountdata14, restoreForm},  // unknown device
    {Step::Restore, anyOtherCode, Key::accountdata13, restoreForm},

    {Step::AskForCode, 1, withSpamHint(Key::accountdata21), codeForm, Step::SendCode},  // a code was mailed
    {Step::AskForCode, 2, notAccepted, addressForm},
    {Step::AskForCode, 3, Key::accountdata17, addressForm},                // bad details
    {Step::AskForCode, 4, withSpamHint(Key::accountdata21), addressForm},  // a code was mailed before
    {Step::AskForCode, 5, Key::accountdata20, addressForm},                // no such login
    {Step::AskForCode, anyOtherCode, {}, addressForm},

    // After a refusal the code row stays, but the button asks for a new code.
    {Step::SendCode, 1, withSpamHint(Key::accountdata24), restoreForm, Step::Restore},  // a password was mailed
    {Step::SendCode, 2, notAccepted, codeForm, Step::AskForCode},
    {Step::SendCode, 3, Key::accountdata17, codeForm, Step::AskForCode},                // bad details
    {Step::SendCode, 4, withSpamHint(Key::accountdata26), codeForm, Step::AskForCode},  // wrong code
    {Step::SendCode, anyOtherCode, withSpamHint(Key::accountdata24), codeForm, Step::AskForCode},
};

// The first match wins, so the anyOtherCode row must stay last within its step or it would hide
// the rows after it. For Link, code 3 finds the accountdata14 row and code 0 falls through to
// accountdata12. Each step has such a last row, so null comes back only for a step outside the
// enum, such as 0.
const AccountView* findView(Step step, int code) {
    const auto found = std::ranges::find_if(views, [&](const AccountView& view) {
        return view.step == step && (view.code == code || view.code == anyOtherCode);
    });
    return found == std::end(views) ? nullptr : found;
}

// Asking for the code and sending it are two halves of one reset, so they share a title.
Key titleOf(Step step) {
    return step == Step::Link ? Key::accountdata6 : step == Step::Restore ? Key::accountdata3 : Key::accountdata4;
}

// Only `win` remembers a link from one run to the next.
void recallLink(Vek_Handler& game) {
    // Only ever sets the flag. A link already noted during this run therefore survives while win
    // is not 1.
    if (game.playerSettings().win == 1) game.connectAccountStatusFinal = 1;
}

bool isLinked(const GameState& game) {
    return game.connectAccountStatusFinal == 1;
}

// Link keeps its row after linking, and the dialog then shows the linked address. Restore and
// Reset depend on isUnlinked.
class menuConnectAccount : public OptionMenu {
public:
    explicit menuConnectAccount(Stage& sharedStage)
        : OptionMenu(sharedStage, ScreenId::menuConnectAccount,
                     {.sprite = "ui_account",
                      .title = [this] { return text(isLinked(game) ? Key::accountdata5 : Key::accountdata1); }}) {
        // A function and not a stored bool, since the link can come about after the menu was
        // built.
        const auto isUnlinked = [this] { return !isLinked(game); };
        options.addOption({"Link", Key::accountdata2, "ui_link", [this] { selectConnectType(Step::Link); }});
        options.addOption(
            {"Restore", Key::accountdata3, "ui_restore", [this] { selectConnectType(Step::Restore); }, isUnlinked});
        options.addOption(
            {"Reset", Key::accountdata4, "ui_password", [this] { selectConnectType(Step::AskForCode); }, isUnlinked});
        // The arrow under the game goes back to the start screen as this row does, and is the one back control.
        const auto never = [] { return false; };
        options.addOption({"Back", Key::BACK, "ui_back", [this] { goBackToScreen(); }, never});
    }

private:
    void goBackToScreen() override { open(ScreenId::showGameStartScreen, &ScreenSignals::reloadScreen); }
    void onBack() override { leaveForStartScreen(); }

    void redraw() override {
        // Comes before the base redraw, because the title and the row conditions ask isLinked.
        recallLink(game);
        OptionMenu::redraw();
    }

    void selectConnectType(Step step) {
        game.connectType = codeOf(step);
        // With the code back at 0 the dialog opens on the step's last row, and not on a reply to
        // an earlier step. Restore, for one, opens with accountdata13.
        game.connectDataStatus = 0;
        game.updateConnectScreen = false;
        open(ScreenId::popConnectUser);
    }
};

// Shows each outcome inside itself, and leaves it to the server to judge what was typed.
class popConnectUser : public Screen {
public:
    explicit popConnectUser(Stage& sharedStage) : Screen(sharedStage, ScreenId::popConnectUser, "AccountDialog") {}

private:
    void onShow() override {
        for (InputField* input : {&emailInputField, &passwordInputField, &codeInputField}) input->setText("");
    }

    void onBack() override { leaveForStartScreen(); }

    void onFrame() override {
        // Reads and clears the flag in one go, so one reply causes one refresh and not one in each
        // frame.
        if (std::exchange(game.updateConnectScreen, false)) refresh();
    }

    void redraw() override {
        recallLink(game);
        emailInputField.setHint(text(Key::accountdata7));
        passwordInputField.setHint(text(Key::accountdata8));
        codeInputField.setHint(text(Key::accountdata22));
        loadDataButton.setText(text(Key::accountdata10));
        closeButton.setText(text(Key::close));

        if (isLinked(game)) {
            // Once linked, the password has no further use here and is not kept in the game state.
            game.connectedPassword.clear();
            return show(Step::Link, words(Key::accountdata5, game.connectedEmail), noForm);
        }
        const AccountView* view = findView(Step{game.connectType}, game.connectDataStatus);
        if (!view) return showForm(noForm);
        show(view->step, view->message(), view->form);
        // Stores the step for the next press. After AskForCode is answered with 1, connectType
        // becomes SendCode, so ConnectData posts PostGameForgotDataStep2.
        game.connectType = codeOf(view->next);
        // Asks the row and not connectType, which the line above has just changed. Only the row
        // for a mailed password matches, and the old one is dropped.
        if (view->step == Step::SendCode && view->next == Step::Restore) game.connectedPassword.clear();
    }

    void show(Step step, std::string message, const AccountForm& form) {
        popTitle.setText(words(Key::accountdata9, titleOf(step)));
        messageAccount.setText(std::move(message));
        showForm(form);
    }

    void showForm(const AccountForm& form) {
        emailInputField.setActive(form.controls & Email);
        passwordInputField.setActive(form.controls & Password);
        codeInputField.setActive(form.controls & Code);
        loadDataButton.setActive(form.controls & LoadButton);
        connectDataButton.setActive(form.controls & ConnectButton);
        connectDataButton.setText(form.connectText());
        for (InputField* input : {&emailInputField, &passwordInputField, &codeInputField}) {
            // Runs after the buttons were switched on or off, because it asks which one is active.
            // With restoreForm the fields submit through the load button, otherwise through the
            // connect button.
            input->setSubmitButton(loadDataButton.isActive() ? loadDataButton : connectDataButton);
        }
    }

    // Restore has no line here: its form shows loadDataButton, which posts its own request.
    void ConnectData() {
        const Step step{game.connectType};
        if (step == Step::Link) post(requests::PostGameConnectData);
        if (step == Step::AskForCode) post(requests::PostGameForgotDataStep1);
        if (step == Step::SendCode) post(requests::PostGameForgotDataStep2);
    }

    void post(const Request& request) {
        // A second press while the same request is out changes nothing, so the fields and the code
        // of the pending request stay as they are.
        if (game.isOut(request)) return;
        game.connectedEmail = emailInputField.text();
        game.connectedPassword = passwordInputField.text();
        game.connectedCode = codeInputField.text();
        // Cleared before the launch, so that a reply cannot be wiped by this reset.
        game.connectDataStatus = 0;
        game.updateConnectScreen = false;
        game.launch(request);
    }

    Label popTitle{this, "popTitle"};
    Label messageAccount{this, "messageAccount"};
    InputField emailInputField{this, "emailInputField", InputField::Content::Email};
    InputField passwordInputField{this, "passwordInputField", InputField::Content::Password};
    InputField codeInputField{this, "codeInputField"};
    Button closeButton{this, "closeButton", [this] { onBack(); }};
    Button loadDataButton{this, "loadDataButton", [this] { post(requests::PostGameLoadAccountData); }};
    Button connectDataButton{this, "connectDataButton", [this] { ConnectData(); }};
};

}  // namespace

void addAccountLink(Stage& stage) {
    stage.add<menuConnectAccount>();
    stage.add<popConnectUser>();
}

}  // namespace taldris
