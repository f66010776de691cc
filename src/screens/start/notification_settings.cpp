/*
 * Lets the player enter an address for notifications, have it verified and choose which kinds of
 * events are mailed. The address and the kinds travel in separate requests, and the kinds can be
 * stored only once the address is verified. Switches and address live in the shared game state,
 * while the screen itself keeps just one mark, that the kinds were stored during this visit. Each
 * change ends in a redraw, which picks texts and buttons from the verification status and these
 * marks.
 */
#include "core/account_requests.h"
#include "core/functions.h"
#include "screens/base/leader_requests.h"
#include "screens/base/option_catalogue.h"
#include "screens/base/page_screen.h"
#include "screens/start/notification_requests.h"
#include "screens/start/settings_rows.h"
#include "screens/start/start_rules.h"
#include "screens/start/start_screens.h"

namespace taldris {
namespace {

// Joins a switch to its value in the game state. `field` is a pointer to member, so a single pair
// of lambdas in the constructor serves every kind.
struct NotificationKind {
    const char* name;
    Field<int> field;
    Key label;
    const char* sprite;
};

// The last two of the seven kinds have no switch, and go back as they were loaded.
constexpr auto kinds = std::to_array<NotificationKind>({
    {"War", &GameState::notificationType1, Key::war_news_title, "ui_war_room"},
    {"Spy", &GameState::notificationType2, Key::spy_news_title, "ui_spy_center"},
    {"General", &GameState::notificationType3, Key::multiplayer519, "ui_news"},
    {"Diplomacy", &GameState::notificationType4, Key::relations, "ui_diplomacy"},
    {"UnitedNations", &GameState::notificationType5, Key::united_nations_1, "ui_united_nations"},
});

// The address for e-mail notifications and the kinds of events to mail. The player verifies the address outside the
// game, and the reload button brings the outcome.
class popSetNotificationsOptions : public PageScreen {
public:
    explicit popSetNotificationsOptions(Stage& sharedStage)
        : PageScreen(sharedStage, ScreenId::popSetNotificationsOptions,
                     {.layout = "NotificationSettings",
                      .sprite = "ui_notifications",
                      .title = Key::MULTIPL175,
                      .corner = Corner::Back}) {
        selectInputField.setSubmitButton(verifyButton);
        for (const NotificationKind& kind : kinds) {
            // The entry is captured by reference, which holds because `kinds` has static storage.
            // A switch shows as on only for the value 1.
            switches.addSwitch({kind.name, kind.label, kind.sprite, [this, &kind] { return game.*kind.field == 1; },
                                [this, &kind] { toggle(game.*kind.field); }});
        }
    }

private:
    bool isVerified() const { return game.notificationEmailStatus == 1; }

    void onShow() override {
        // Text and marks of an earlier visit are dropped, so the screen does not open with a
        // half-typed address or report a letter sent long ago.
        selectInputField.setText("");
        game.emailNotificationsSent = notificationsUpdated = false;
    }

    void onCornerButton() override { open(ScreenId::showGameSettings); }
    void onBack() override { leaveFor(ScreenId::showGameSettings); }

    void onFrame() override {
        // Reads and clears the signal in one step. If it stayed set, the screen would be redrawn
        // on every frame.
        if (std::exchange(ownSignals().updateData, false)) refresh();
    }

    // Changes the value in the game state only; nothing reaches the server until the update button
    // is pressed. Any value other than 0 becomes 0, and 0 becomes 1.
    void toggle(int& kind) {
        kind = kind == 0 ? 1 : 0;
        refresh();
    }

    void verifyUpdateData() {
        // While a request is out, `emailCheck` must not change: noteAddressSent() copies it on the
        // reply and would otherwise record an address that was not the one sent.
        if (game.isOut(requests::NotificationsVerify)) return;
        game.emailCheck = filteredAddress(selectInputField.text());
        if (!Functions::validateEmail(game.emailCheck))
            return showError(Message::InvalidEmail, ReturnTo::NotificationSettings);
        // The address already on record needs no new letter. The test comes before the status is
        // reset, so entering the same address again does not undo its verification.
        if (game.emailCheck == game.notificationEmail) return;
        // From here on the address counts as unverified, and updateNotificationsSettings() refuses
        // to store the kinds until the status is 1 again.
        game.notificationEmailStatus = 0;
        send(requests::NotificationsVerify, {{successCode, [this] { noteAddressSent(); }},
                                             {2, Message::AccessDenied},
                                             {3, Message::CountryNotLoaded},
                                             {4, Message::InvalidEmail, ReturnTo::NotificationSettings},
                                             {5, Message::EmailAlreadySent, ReturnTo::NotificationSettings}});
    }

    void noteAddressSent() {
        // Together with the status of 0 set before sending, this mark makes the redraw show the
        // reload button and the text for a letter that is on its way.
        game.emailNotificationsSent = true;
        game.notificationEmail = game.emailCheck;
        refresh();
    }

    void updateNotificationsSettings() {
        if (game.isOut(requests::NotificationsUpdate)) return;
        // Checked before sending, so switches changed without a verified address stay local.
        if (!isVerified()) return showError(Message::EmailNotVerified, ReturnTo::NotificationSettings);
        send(requests::NotificationsUpdate, {{successCode, [this] { noteKindsStored(); }}}, refusals::ofProfileChange);
    }

    void noteKindsStored() {
        notificationsUpdated = true;
        refresh();
    }

    void showNotificationsInformation() { openExplanation(*this, OptionCatalogue::Notifications); }

    void redraw() override {
        PageScreen::redraw();
        switches.redraw();
        HelpIcon.setSpoken(phrase(Key::phrase_information_about, Key::MULTIPL175, Key::GAMEDETX51));
        updateButton.setText(text(Key::multiplayer309));
        bottomMessage.setText(text(Key::new_update28));
        ReloadIcon.setText(text(Key::MULTIPL173));
        // Shown only between the sending of the letter and the confirmation, when a reload can
        // bring a new status.
        ReloadIcon.setActive(game.emailNotificationsSent && game.notificationEmailStatus == 0);
        selectInputField.setSpoken(text(Key::accountdata7));

        if (isVerified()) {
            // Either sign is enough: the mark from this visit, or a request status that still
            // holds a success.
            const bool isStored = notificationsUpdated || game.NotificationsUpdateStatus == successCode;
            // The verified address is shown as the hint and not as the text, so the field stays
            // empty and ready for a different address.
            selectInputField.setHint(game.notificationEmail);
            verifyButton.setText(text(Key::new_update32));
            popupMessage.setText(text(isStored ? Key::multiplayer453 : Key::new_update27));
            emailMessage.setText(text(Key::GAMEUPDATE1379));
        } else {
            selectInputField.setHint(text(Key::accountdata7));
            verifyButton.setText(text(Key::new_update26));
            popupMessage.setText(text(Key::new_update31));
            emailMessage.setText(text(game.emailNotificationsSent ? Key::GAMEUPDATE1380 : Key::GAMEUPDATE1367));
        }
    }

    Button HelpIcon{this, "HelpIcon", [this] { showNotificationsInformation(); }};
    Label emailMessage{this, "emailMessage"};
    InputField selectInputField{this, "selectInputField", InputField::Content::Email};
    Button verifyButton{this, "verifyButton", [this] { verifyUpdateData(); }};
    // The load is launched without a reaction, so this button does not redraw anything itself; the
    // screen draws again when its `updateData` signal is set.
    Button ReloadIcon{this, "ReloadIcon", [this] { game.launch(requests::PostGameLoadUserData); }};
    Label popupMessage{this, "popupMessage"};
    SwitchList switches{this, "switches"};
    Label bottomMessage{this, "bottomMessage"};
    Button updateButton{this, "updateButton", [this] { updateNotificationsSettings(); }};

    bool notificationsUpdated = false;  // during this visit
};

}  // namespace

void addNotificationSettings(Stage& stage) {
    stage.add<popSetNotificationsOptions>();
}

}  // namespace taldris
