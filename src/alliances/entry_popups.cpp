/*
 * Four popups take one typed value apiece, store it in the shared game state and lead back to the
 * form that needs it. The entry is filtered where it is text, then stored, then tested; a failed
 * test shows an error that names the screen to return to. The password and number popups serve
 * several forms, so passwordTypeEnter or allianceNumberScreenNum must be set before they open.
 * Joining and looking up a target also send a request, and both ignore a new entry while it is
 * out.
 */
#include "alliances/alliance_requests.h"
#include "alliances/alliance_routes.h"
#include "alliances/alliances_screens.h"
#include "screens/base/entry_popup.h"
#include "screens/base/typed_name.h"

// A refused entry stays in its field, and the form that it belongs to checks it again before sending.
namespace taldris {
namespace {

using namespace Alliance;

class popSelectAllianceName : public EntryPopup {
public:
    explicit popSelectAllianceName(Stage& sharedStage)
        : EntryPopup(sharedStage, ScreenId::popSelectAllianceName,
                     {.sprite = "ui_edit",
                      .title = Key::GAMEUPDATE1429,
                      .hint = Key::multiplayer230,
                      .message = Key::multiplayer264}) {}

private:
    void UpdateData(const std::string& typed) override {
        // The length is tested on the filtered name and not on the typed one, because the filter
        // may change the text and the filtered form is what the founding form uses.
        game.selectedAllianceName = Alliance::filteredName(typed);
        if (hasNameLength(game.selectedAllianceName)) return open(ScreenId::showGameAllianceCreate);
        showError(Message::InvalidAllianceName, ReturnTo::AllianceNameEntry);
    }

    void onBack() override { leaveFor(ScreenId::showGameAllianceCreate); }
};

// Takes the password for a form, or joins the alliance shown with it.
class popSelectAlliancePassword : public EntryPopup {
public:
    explicit popSelectAlliancePassword(Stage& sharedStage)
        : EntryPopup(
              sharedStage, ScreenId::popSelectAlliancePassword,
              {.sprite = "ui_lock",
               .title = [] { return phrase(Key::phrase_alliance_password, Key::multiplayer133, Key::multiplayer260); },
               .hint = Key::multiplayer271,
               .message = [] { return lines(Key::multiplayer265, Key::multiplayer341); },
               .content = InputField::Content::Password}) {}

private:
    // No value means that no form asked: the popup is then used for joining. UpdateData sends the
    // join request in that case, and going back leads to the information screen.
    std::optional<ScreenId> form() const {
        switch (PasswordPurpose{game.passwordTypeEnter}) {
            case PasswordPurpose::Creation:
                return ScreenId::showGameAllianceCreate;
            case PasswordPurpose::Update:
                return ScreenId::showGameAllianceUpdate;
            default:
                return std::nullopt;
        }
    }

    void UpdateData(const std::string& typed) override {
        // Stops a second confirmation from replacing selectedAlliancePassword while a join request
        // is still out.
        if (game.isOut(requests::AllianceJoin)) return;
        game.selectedAlliancePassword = filteredPassword(typed);
        // Only the upper bound is tested, and longestPassword itself is allowed. An empty password
        // passes this test.
        if (game.selectedAlliancePassword.size() > longestPassword) {
            return showError(Message::InvalidAlliancePassword, ReturnTo::AlliancePasswordEntry);
        }
        // A form that asked gets the stored password and nothing is sent from here. Only without
        // such a form does control reach join.
        if (const auto asker = form()) return open(*asker);
        join(*this, ReturnTo::AlliancePasswordEntry);
    }

    void onBack() override { leaveFor(form().value_or(ScreenId::showGameAllianceInformation)); }
};

class popSelectAllianceDescription : public EntryPopup {
public:
    explicit popSelectAllianceDescription(Stage& sharedStage)
        : EntryPopup(sharedStage, ScreenId::popSelectAllianceDescription,
                     {.sprite = "alliance_description",
                      .title = Key::multiplayer308,
                      .hint = Key::GAMEUPDATE1439,
                      .message = Key::multiplayer310}) {
        // A text that is too long is refused with a notice, and not cut silently.
        inputField.setCharacterLimit(2 * longestDescription);
    }

private:
    // The field starts with the current draft, so the leader edits the existing text and need not
    // type it anew.
    void onShow() override { inputField.setText(draftDescription(game)); }

    void UpdateData(const std::string& typed) override {
        game.selectedAllianceDescription = filteredDescription(typed);
        // Exactly longestDescription bytes are accepted, and one more is refused. The field's
        // limit is twice as high, so a text a little too long arrives here whole.
        if (game.selectedAllianceDescription.size() <= longestDescription)
            return open(ScreenId::showGameAllianceUpdate);
        // This error returns to the form and not to the popup, unlike those for a name or a
        // password. The long text is already stored as the draft by then.
        showError(Message::DescriptionTooLong, ReturnTo::UpdateAlliance);
    }

    void onBack() override { leaveFor(ScreenId::showGameAllianceUpdate); }
};

// Asks for a target alliance. The current-alliance fields go on describing the sender's.
class popSelectAllianceNumber : public NumberPopup {
public:
    explicit popSelectAllianceNumber(Stage& sharedStage)
        : NumberPopup(sharedStage, ScreenId::popSelectAllianceNumber,
                      {.sprite = "ui_target",
                       .title = Key::multiplayer233,
                       .hint = Key::multiplayer234,
                       .message = Key::multiplayer250,
                       .confirm = Key::select}) {}

private:
    // The switch has no default, so a compiler can warn when a new purpose is left out. A stored
    // value that matches no case falls through to the empty result.
    std::optional<ScreenId> form() const {
        switch (NumberPurpose{game.allianceNumberScreenNum}) {
            case NumberPurpose::JointAttack:
                return ScreenId::showGameAllianceJointAttackSend;
            case NumberPurpose::RedPhone:
                return ScreenId::showGameAllianceRedPhone;
            case NumberPurpose::AllLeaders:
                return ScreenId::showGameAllianceSendMessageToAllLeaders;
        }
        return std::nullopt;
    }

    void onNumber(int number) override {
        if (game.isOut(requests::AllianceGetTargetName)) return;
        // Stored before the test, so a refused number such as 0 stays in the state as well.
        // Nothing is sent for it.
        game.selectedAllianceID = number;
        if (number < 1) return showError(Message::InvalidNumber, ReturnTo::AllianceNumberEntry);

        // The target is set only once the look-up has succeeded, so a number without an alliance
        // leaves the earlier targetID as it was. The number is captured by value because the reply
        // comes after this method has ended.
        const auto aim = [this, number] {
            game.targetID = number;
            if (const auto asker = form()) open(*asker);
        };
        // A name left from an earlier look-up would otherwise stand beside the new number until
        // the reply arrives.
        game.selectedAllianceName.clear();
        send(requests::AllianceGetTargetName, {{successCode, aim}},
             lookUpRefusals(game, Message::NoAllianceChosen, ReturnTo::AllianceNumberEntry));
    }

    void onBack() override {
        // Going back to a form drops its target, even one chosen earlier. Without a known form the
        // target is left alone and the way leads to the main menu.
        if (form()) game.targetID = 0;
        leaveFor(form().value_or(ScreenId::menuSelectMain));
    }
};

}  // namespace

void addEntryPopups(Stage& stage) {
    stage.add<popSelectAllianceName>();
    stage.add<popSelectAlliancePassword>();
    stage.add<popSelectAllianceDescription>();
    stage.add<popSelectAllianceNumber>();
}

}  // namespace taldris
