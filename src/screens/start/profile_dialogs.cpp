// What the own-country card opens to change the contact settings and to reset the country.

#include "presentation/player.h"
#include "screens/base/entry_popup.h"
#include "screens/base/leader_requests.h"
#include "screens/base/option_menu.h"
#include "screens/base/yes_no_popup.h"
#include "screens/start/start_rules.h"
#include "screens/start/start_screens.h"

namespace taldris {
namespace {

// Each of the four dialogs comes back to this card when the player backs out or says no. A changed
// permission or address leads here too, once the answer is a success.
constexpr ScreenId ownCard = ScreenId::showGamePlayerCountry;

// By `ContactAllow`.
constexpr std::array permissionSprites{"ui_lock", "ui_logo", "ui_alliances", "ui_diplomacy", "ui_friends"};

// No secret: the pop-up shows it, and it only guards against a slip of the finger.
constexpr int resetConfirmation = 1234;

// A picked permission waits in contactAllowSelect while the request is out and reaches
// contactAllow only through takePermission. With contactAllow at 1, picking 3 sends the request;
// success makes contactAllow 3 and opens the card, and until then 1 stays in force.
class menuSelectContactAllowOption : public OptionMenu {
public:
    explicit menuSelectContactAllowOption(Stage& sharedStage)
        : OptionMenu(sharedStage, ScreenId::menuSelectContactAllowOption,
                     {.sprite = "ui_mail", .title = [] {
                          return phrase(Key::phrase_contact_permission_options, Key::MULTIPL200, Key::options_title);
                      }}) {
        // The index is at once the option's name, the argument for its text and the value
        // selected, so the order of permissionSprites has to stay that of the permission codes, 0
        // to 4.
        for (int type = 0; type < std::ssize(permissionSprites); ++type) {
            options.addOption({std::to_string(type), [type] { return Player::getContactAllowText(type); },
                               permissionSprites[type], [this, type] { selectClicked(type); }});
        }
    }

private:
    void onBack() override { leaveFor(ownCard); }

    void redraw() override {
        OptionMenu::redraw();
        // Indexing by type works because the constructor added the rows in this same order. Every
        // sign is set again, so the check mark moves with contactAllow: at 2 it is the third row
        // that has it.
        for (int type = 0; type < std::ssize(permissionSprites); ++type) {
            options[type].sign.setSprite(type == game.contactAllow ? "ui_check" : "");
        }
    }

    void selectClicked(int type) {
        // popSetContactOption sends the same request, so a pick is ignored while either change is
        // unanswered. Otherwise a second tap could overwrite contactAllowSelect before
        // takePermission copies it.
        if (game.isOut(requests::LeaderInformationUpdate)) return;
        game.contactAllowSelect = type;
        if (type == game.contactAllow) return;
        send(requests::LeaderInformationUpdate, {{successCode, [this] { takePermission(); }}},
             refusals::ofProfileChange);
    }

    void takePermission() {
        game.contactAllow = game.contactAllowSelect;
        open(ownCard);
    }
};

// Follows the same course as the permission list: enterContactData holds the new address until
// success copies it to contactOption, which is also what the field shows at the next opening.
class popSetContactOption : public EntryPopup {
public:
    explicit popSetContactOption(Stage& sharedStage)
        : EntryPopup(sharedStage, ScreenId::popSetContactOption,
                     {.sprite = "ui_mail",
                      .title = Key::MULTIPL210,
                      .hint = Key::MULTIPL211,
                      .message = Key::GAMEUPDATE1446,
                      .confirm = Key::multiplayer309,
                      .content = InputField::Content::Email}) {
        closeButton.setOnClick([this] { open(ownCard); });
    }

private:
    void onShow() override { inputField.setText(game.contactOption); }
    void onBack() override { leaveFor(ownCard); }

    void UpdateData(const std::string& typed) override {
        if (game.isOut(requests::LeaderInformationUpdate)) return;
        game.enterContactData = filteredAddress(typed);
        // Compared after filtering, so a change made up only of dropped characters sends nothing:
        // with "ab" stored, typing "ab~" comes down to "ab" again.
        if (game.enterContactData == game.contactOption) return;
        send(requests::LeaderInformationUpdate, {{successCode, [this] { takeAddress(); }}}, refusals::ofProfileChange);
    }

    void takeAddress() {
        game.contactOption = game.enterContactData;
        open(ownCard);
    }
};

// The first of two steps. Yes sends nothing yet; it only opens the pop-up that asks for the
// number.
class popResetPlayerData : public YesNoPopup {
public:
    explicit popResetPlayerData(Stage& sharedStage)
        : YesNoPopup(sharedStage, ScreenId::popResetPlayerData,
                     {.sprite = "ui_restart",
                      .title = Key::multiplayer501,
                      .message = Key::clear_game_cache2,
                      .yes = [] { return lines(Key::MULTIPL93, Key::multiplayer501); }},
                     "HarmfulYesNo") {}

private:
    void clickYes() override { open(ScreenId::popResetPlayerConfirm); }
    void clickNo() override { open(ownCard); }
};

class popResetPlayerConfirm : public NumberPopup {
public:
    explicit popResetPlayerConfirm(Stage& sharedStage)
        : NumberPopup(
              sharedStage, ScreenId::popResetPlayerConfirm,
              {.sprite = "ui_warning",
               .title =
                   [] { return phrase(Key::phrase_start_over_confirmation, Key::multiplayer501, Key::GAMEUPDATE1444); },
               .hint = Key::MULTIPL14,
               .message = [] { return labelled(Key::MULTIPL20, std::to_string(resetConfirmation)); },
               .confirm = Key::multiplayer501,
               .layout = "HarmfulEntry"}) {}

private:
    void onBack() override { leaveFor(ownCard); }

    // The reset request leaves only from here, after the number matches. Typing 1243 keeps that
    // number in passwordResetEnter and shows the error; typing 1234 sets the field back to 0 and
    // then sends.
    void onNumber(int number) override {
        if (game.isOut(requests::LeaderResetData)) return;
        game.passwordResetEnter = number;
        if (number != resetConfirmation) return showError(Message::WrongConfirmationNumber, ReturnTo::ConfirmReset);
        game.passwordResetEnter = 0;
        send(requests::LeaderResetData, {{successCode, Message::CountryReset}}, refusals::ofProfileChange);
    }
};

}  // namespace

void addProfileDialogs(Stage& stage) {
    stage.add<menuSelectContactAllowOption>();
    stage.add<popSetContactOption>();
    stage.add<popResetPlayerData>();
    stage.add<popResetPlayerConfirm>();
}

}  // namespace taldris
