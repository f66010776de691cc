// Founding an alliance, and changing its description and password.

#include "alliances/alliance_frames.h"
#include "alliances/alliance_requests.h"
#include "alliances/alliance_routes.h"
#include "alliances/alliance_texts.h"
#include "alliances/alliances_screens.h"
#include "core/constants.h"
#include "presentation/map_countries.h"

namespace taldris {
namespace {

using namespace Alliance;

// This id feeds only the picture in redraw while game.selectedFlag is below 1. It is not written
// to game.selectedFlag, so the state that findCreationRefusal receives still holds the value of a
// flag not yet chosen.
constexpr int flagBeforeChoice = 182;

// An empty entry gives the translated hint, and a filled one comes back as it is, so the label of
// an option shows what the player has entered so far.
std::string orHint(const std::string& entry, Key hint) {
    return entry.empty() ? text(hint) : entry;
}

// The founding form keeps no entries of its own. Its three options leave for other screens, which
// write selectedFlag, selectedAllianceName or selectedAlliancePassword into the shared game state
// and then open this form again. Labels and picture are read back from that state.
class showGameAllianceCreate : public AllianceForm {
public:
    explicit showGameAllianceCreate(Stage& sharedStage)
        : AllianceForm(
              sharedStage, ScreenId::showGameAllianceCreate,
              {.sprite = "alliance_create", .title = Key::multiplayer252, .sound = OtherSound::AllianceCreation},
              {requests::AllianceCreate, here, Key::multiplayer252}) {
        choices.addOption({.name = "Flag",
                           .label = Key::GAMEUPDATE1428,
                           .sprite = "ui_join",
                           .choose = [this] { selectAllianceFlag(); },
                           .detail = Key::multiplayer236});
        // The label is a lambda because the name is typed long after this constructor has run. A
        // string taken here would keep the value from construction.
        choices.addOption({.name = "Name",
                           .label = [this] { return orHint(game.selectedAllianceName, Key::multiplayer230); },
                           .sprite = "ui_edit",
                           .choose = [this] { leaveFor(ScreenId::popSelectAllianceName); },
                           .detail = Key::GAMEUPDATE1429});
        choices.addOption({.name = "Password",
                           .label = [this] { return orHint(maskedPassword(), Key::multiplayer260); },
                           .sprite = "ui_lock",
                           .choose = [this] { leaveFor(ScreenId::popSelectAlliancePassword); },
                           .detail = Key::multiplayer341});
    }

private:
    static constexpr ReturnTo here = ReturnTo::CreateAlliance;

    // Gives one asterisk for each byte, so "abcd" shows as "****". An empty password gives an
    // empty string, which makes orHint show the hint instead.
    std::string maskedPassword() const { return std::string(game.selectedAlliancePassword.size(), '*'); }

    void onShow() override {
        AllianceForm::onShow();
        // The password popup serves several purposes and reads this field to find its way back.
        // Setting it on each showing replaces a value left by the update form, which would
        // otherwise send the player there after typing.
        game.passwordTypeEnter = codeOf(PasswordPurpose::Creation);
    }

    void onBack() override { leaveFor(ScreenId::menuSelectMain); }

    void redraw() override {
        AllianceForm::redraw();
        picture.setSprite(Map::CountryLeaderImage(game.selectedFlag < 1 ? flagBeforeChoice : game.selectedFlag));
        subTitle.setText(words(Key::multiplayer249, "-",
                               phrase(Key::phrase_costs_tokens, Key::GAMEUPDATE1431,
                                      counted(Key::extra_package1, Constants::TokensNeedForCreateAlliance))));
    }

    // The flag grid reads updateFlagScreenNum. With NewAlliance it stores the flag and comes
    // straight back here, while OwnLeader would send a change of the leader's own flag, so the
    // field has to be set before leaving.
    void selectAllianceFlag() {
        game.updateFlagScreenNum = codeOf(FlagPurpose::NewAlliance);
        leaveFor(ScreenId::showGameAllianceFlagSelection);
    }

    // Founding takes two requests: the creation, then the load of the new alliance.
    bool isSending() const override { return AllianceForm::isSending() || game.isOut(requests::AllianceGetData); }

    // The popups store an entry before they test it, so a player who goes back from a refused name
    // or password can arrive here with it still in the state. That is why the form has a check of
    // its own.
    std::optional<Message> findRefusal() override { return findCreationRefusal(game); }

    void submit() override {
        // Runs only for successCode, so a refused creation takes no tokens. The hub is then opened
        // by the number and name in the game state, with NoScreen as the place to return to.
        const auto payAndShow = [this] {
            game.useTokensForActions(TokenAction::CreateAlliance);
            openHub(*this, game.PlayerAllianceX, game.searchByAllianceName, ReturnTo::NoScreen);
        };
        // Codes 3 to 7 name this form as the place to return to, where the player can change the
        // entries. Code 2 names no screen.
        send(requests::AllianceCreate, {{successCode, payAndShow},
                                        {2, Message::CountryNotLoaded},
                                        {3, Message::InvalidAllianceName, here},
                                        {4, Message::InvalidAlliancePassword, here},
                                        {5, Message::AllianceNameNotAllowed, here},
                                        {6, Message::AllianceNameTaken, here},
                                        {7, Message::CannotFoundSecondAlliance, here}});
    }
};

// The update form works on a draft of the description. The popup writes the new text to the state,
// draftDescription reads it for the preview, and game.allianceDescription takes it over only after
// the request has succeeded.
class showGameAllianceUpdate : public AllianceForm {
public:
    explicit showGameAllianceUpdate(Stage& sharedStage)
        : AllianceForm(sharedStage, ScreenId::showGameAllianceUpdate,
                       {.sprite = "alliance_description",
                        .title = Key::multiplayer255,
                        .number = ScreenNumber::UpdateAlliance,
                        .sound = OtherSound::AllianceInformation},
                       {requests::AllianceUpdate, here, Key::multiplayer309}) {
        choices.addOption({.name = "Description",
                           .label = Key::multiplayer308,
                           .sprite = "ui_edit",
                           .choose = [this] { leaveFor(ScreenId::popSelectAllianceDescription); },
                           .detail = Key::multiplayer340});
        choices.addOption({.name = "Password",
                           .label = Key::multiplayer260,
                           .sprite = "ui_lock",
                           .choose = [this] { setAlliancePassword(); },
                           .detail = Key::multiplayer341});
    }

private:
    static constexpr ReturnTo here = ReturnTo::UpdateAlliance;

    void onBack() override { leaveFor(ScreenId::showGameAllianceInformation); }

    void redraw() override {
        AllianceForm::redraw();
        subTitle.setText(text(Key::multiplayer249));
        // The preview is built from the draft and not from game.allianceDescription, so the leader
        // sees the new wording before it is sent.
        summary.setText(lines(ledByBracketedText(game), "\n" + profileText(game, draftDescription(game))));
        summary.setValues({draftDescription(game)});
    }

    // The purpose must be in place before the popup opens, because the popup asks for it both on
    // confirming and on going back.
    void setAlliancePassword() {
        game.passwordTypeEnter = codeOf(PasswordPurpose::Update);
        leaveFor(ScreenId::popSelectAlliancePassword);
    }

    std::optional<Message> findRefusal() override { return findUpdateRefusal(game); }

    // A defeated country has nothing left to edit here, so that refusal leads to the start screen.
    // Other refusals bring the player back to the form.
    ReturnTo returnAfter(Message refusal) const override {
        return refusal == Message::CountryDefeated ? ReturnTo::StartScreen : here;
    }

    void submit() override {
        // With a negative status the method ends without a request and without a notice; zero and
        // above go on.
        if (game.PlayerStatusX < 0) return;

        // The draft is copied before the information screen opens, so that screen starts from a
        // state that already holds the accepted text.
        const auto showChanged = [this] {
            game.allianceDescription = draftDescription(game);
            open(ScreenId::showGameAllianceInformation);
        };
        // Codes 3 to 6 return to this form, while 2 and 7 name no screen.
        send(requests::AllianceUpdate, {{successCode, showChanged},
                                        {2, Message::PlayerNotFound},
                                        {3, Message::InvalidAlliancePassword, here},
                                        {4, Message::DescriptionTooLong, here},
                                        {5, Message::DescriptionNotAllowed, here},
                                        {6, Message::NotAllianceLeader, here},
                                        {7, Message::RequestRejected}});
    }
};

}  // namespace

// The screen classes sit in an unnamed namespace, so other source files reach them only through
// this function. A screen added above has to be added here as well.
void addCharterScreens(Stage& stage) {
    stage.add<showGameAllianceCreate>();
    stage.add<showGameAllianceUpdate>();
}

}  // namespace taldris
