/*
 * Asks for a player number on behalf of another screen. selectScreenForPlayerID names the purpose,
 * and the purpose's row gives the text, the kind of load, the fields to fill and the screen to
 * return to. A typed number is stored first and then checked with the server; only a known player
 * brings the asking screen up again with its final field set.
 */
#include <algorithm>

#include "screens/base/entry_popup.h"
#include "screens/base/picker_purpose.h"
#include "screens/base/player_information_request.h"
#include "screens/common/common_screens.h"
#include "screens/common/player_lookup.h"

namespace taldris {
namespace {

// The two fields differ where a screen should get the number only after the server has confirmed
// it: for a joint attack the typed number goes into selectedPlayerID, and targetID is filled on
// success.
struct Purpose {
    PickerPurpose code;
    ScreenId asker;
    PlayerLoad load;
    Field<int> typedInto;  // besides selectedPlayerID
    Field<int> foundInto;  // gets the number once the server knows the player
    Key explanation = Key::multiplayer127;
    Screen::Signal signal = nullptr;  // for the asker, when the player is found
};

constexpr Field<int> selected = &GameState::selectedPlayerID;
constexpr Field<int> target = &GameState::targetSelection;
constexpr Field<int> framed = &GameState::targetCountryFrame;
constexpr Field<int> member = &GameState::targetID;
constexpr Screen::Signal updateScreen = &ScreenSignals::updateScreen;

// clang-format off
constexpr Purpose purposes[] = {
    {PickerPurpose::MessageReceiver, ScreenId::showGameDiplomacySendMessage, PlayerLoad::Card,
     &GameState::sendMessageToPlayerID, selected, Key::multiplayer127, updateScreen},
    {PickerPurpose::MessageSubject, ScreenId::showGameDiplomacySendMessage, PlayerLoad::Card,
     target, selected, Key::multiplayer127, updateScreen},
    {PickerPurpose::OfferReceiver, ScreenId::showGameDiplomacySendOffer, PlayerLoad::Card,
     selected, selected, Key::multiplayer127, updateScreen},
    {PickerPurpose::ShipmentReceiver, ScreenId::showGameDiplomacySendShipment, PlayerLoad::Card,
     selected, &GameState::shipmentCountryID},
    {PickerPurpose::WithdrawalReceiver, ScreenId::showGameAllianceBankAction, PlayerLoad::MemberCard,
     selected, member},
    {PickerPurpose::JointAttackTarget, ScreenId::showGameAllianceJointAttackSend, PlayerLoad::MemberCard,
     selected, member},
    {PickerPurpose::RedPhoneTarget, ScreenId::showGameAllianceRedPhone, PlayerLoad::MemberCard,
     selected, member},
    {PickerPurpose::LeadersMessageTarget, ScreenId::showGameAllianceSendMessageToAllLeaders, PlayerLoad::MemberCard,
     selected, member},
    {PickerPurpose::SpyTarget, ScreenId::showGameSpyCenter, PlayerLoad::SpyTarget,
     target, target, Key::multiplayer363},
    {PickerPurpose::FramedCountry, ScreenId::showGameSpyCenter, PlayerLoad::FramedCountry,
     framed, framed, Key::multiplayer367},
    {PickerPurpose::WarTarget, ScreenId::showGameWarRoom, PlayerLoad::WarTarget,
     target, target, Key::multiplayer390},
    {PickerPurpose::UnitedNationsTarget, ScreenId::showGameUnitedNations, PlayerLoad::UnitedNationsTarget,
     target, target, Key::multiplayer503},
    {PickerPurpose::TokenReceiver, ScreenId::showGameTokensSend, PlayerLoad::Card,
     selected, selected},
};
// clang-format on

// Asks for another player's number on behalf of the screen that `selectScreenForPlayerID` names.
class popSelectPlayerNumber : public NumberPopup {
public:
    // The explanation is a function because the popup is built once, while the purpose may differ
    // each time it is shown.
    explicit popSelectPlayerNumber(Stage& sharedStage)
        : NumberPopup(sharedStage, ScreenId::popSelectPlayerNumber,
                      {.sprite = "ui_player",
                       .title = Key::GAMEUPDATE1318,
                       .hint = Key::GAMEUPDATE1322,
                       .message = [this] { return text(purpose() ? purpose()->explanation : Key::multiplayer127); },
                       .confirm = Key::select}) {}

private:
    // Null for a number that names none.
    const Purpose* purpose() const {
        const auto* found = std::ranges::find(purposes, PickerPurpose{game.selectScreenForPlayerID}, &Purpose::code);
        return found != std::end(purposes) ? found : nullptr;
    }

    // Takes 42 typed for a message receiver as follows: sendMessageToPlayerID and selectedPlayerID
    // become 42, the player is loaded, and on success the message screen opens with updateScreen.
    void onNumber(int number) override {
        const Purpose* asked = purpose();
        // A reply that is still to come would be taken for this number's.
        if (!asked || game.isOut(requests::PlayerGetInformationData)) return;
        game.*asked->typedInto = game.selectedPlayerID = number;
        // Zero and negative numbers are refused here without a request, and the error leads back
        // to this popup.
        if (number <= 0) return showError(Message::InvalidNumber, ReturnTo::PlayerPicker);

        // typedInto is passed as the field to clear when the player is not found. The row can be
        // captured as a pointer because it lies in a constant table, so the reply uses the purpose
        // that was asked even if the code has changed since.
        lookUpSelectedPlayer(*this, asked->load, asked->typedInto, [this, asked] {
            game.*asked->foundInto = game.selectedPlayerID;
            open(asked->asker, asked->signal);
        });
    }

    // Cancelling returns to the asking screen without its signal, since no player was found for
    // it.
    void onBack() override { leaveFor(purpose() ? purpose()->asker : ScreenId::menuSelectMain); }
};

}  // namespace

void addPlayerPicker(Stage& stage) {
    stage.add<popSelectPlayerNumber>();
}

}  // namespace taldris
