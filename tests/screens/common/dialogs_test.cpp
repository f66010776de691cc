/*
 * Tests two dialogs that pass the player on: the one that asks for a player number and the one
 * that confirms that something was sent. Both read a purpose or kind from the game state, which
 * the helpers set before showing the dialog. From it follow the field that is filled, the request
 * that is sent and the screen that opens next. The screens around the dialogs are blank, so the
 * values handed over can be read unchanged.
 */
#include <gmock/gmock.h>

#include "screens/base/picker_purpose.h"
#include "screens/base/sent_kind.h"
#include "screens/common/dialog_scene.h"
#include "support/practice_world.h"

namespace taldris {
namespace {

struct PlayerPickerTest : test::DialogScene {
    void pick(PickerPurpose purpose, const std::string& typed) {
        game.selectScreenForPlayerID = codeOf(purpose);
        play.show(ScreenId::popSelectPlayerNumber);
        play.type("inputField", typed);
        play.press("confirmButton");
    }
};

TEST_F(PlayerPickerTest, HandsAKnownPlayerToTheScreenThatAsked) {
    // Answers the lookups by itself, so the asking screen is reached without a reply from the
    // test.
    test::PracticeWorld practice(play.device);
    practice.join();
    const struct {
        int purpose;
        Field<int> field;
        int typeLoad;
        ScreenId asker;
    } cases[] = {
        {1, &GameState::sendMessageToPlayerID, 5, ScreenId::showGameDiplomacySendMessage},
        {2, &GameState::targetSelection, 5, ScreenId::showGameDiplomacySendMessage},
        {4, &GameState::shipmentCountryID, 5, ScreenId::showGameDiplomacySendShipment},
        {7, &GameState::targetID, 1, ScreenId::showGameAllianceRedPhone},
        {9, &GameState::loadedTargetID, 2, ScreenId::showGameSpyCenter},
        {10, &GameState::PlayerIDF, 3, ScreenId::showGameSpyCenter},
        {11, &GameState::targetSelection, 6, ScreenId::showGameWarRoom},
        {12, &GameState::PlayerIDY, 4, ScreenId::showGameUnitedNations},
        {13, &GameState::uIDZ, 5, ScreenId::showGameTokensSend},
    };
    for (const auto& [purpose, field, typeLoad, asker] : cases) {
        SCOPED_TRACE(purpose);
        // The space and the plus sign must be accepted as part of a number. Purpose 9 types "
        // +19", and 19 must arrive in loadedTargetID with typeLoad 2. The number differs from row
        // to row, so a value left by an earlier row cannot pass.
        pick(PickerPurpose{purpose}, " +" + std::to_string(purpose + 10));
        EXPECT_EQ(play.screen(), nameOf(asker));
        EXPECT_EQ(game.*field, purpose + 10);
        EXPECT_EQ(game.typeLoad, typeLoad);
    }
}

TEST_F(PlayerPickerTest, AsksAgainAfterABadNumberOrAnUnknownPlayer) {
    // Text that is not a whole number keeps the dialog open, while -3 is read as a number and then
    // refused with a message.
    pick(PickerPurpose::MessageReceiver, "1.5");
    EXPECT_TRUE(play.isOn(ScreenId::popSelectPlayerNumber));

    pick(PickerPurpose::JointAttackTarget, "-3");
    EXPECT_EQ(play.message(), Message::InvalidNumber);
    EXPECT_EQ(game.selectedPlayerID, -3);

    pick(PickerPurpose::MessageReceiver, "77");
    // No practice world answers here, so the test gives the refusal itself. The looked-up number
    // stays in selectedPlayerID, but the receiver's field reads 0.
    play.answer("player_get_information", 2);
    EXPECT_EQ(play.message(), Message::PlayerNotFound);
    EXPECT_EQ(game.sendMessageToPlayerID, 0);
    EXPECT_EQ(game.selectedPlayerID, 77);
    play.press("closeButton");
    EXPECT_EQ(play.widget<InputField>("inputField").text(), "");
}

TEST_F(PlayerPickerTest, KeepsTheNumberThatIsBeingLookedUp) {
    pick(PickerPurpose::WarTarget, "7");
    // The lookup of 7 is still unanswered, so this second number must not replace it.
    play.type("inputField", "8");
    play.press("confirmButton");
    EXPECT_EQ(game.targetSelection, 7);
}

struct SentPopupTest : test::DialogScene {
    void confirm(SentKind kind) {
        game.typeMessageShow = codeOf(kind);
        play.show(ScreenId::popMessageSent);
    }
};

TEST_F(SentPopupTest, ClosingLoadsTheListThatShowsWhatWasSent) {
    // Differs from 1, so a row shows whether closing went back to the first page or kept the page.
    // Kind 3 does either: coming from screen number 4 it loads page 1, from number 3 it stays on
    // page 4.
    constexpr int stalePage = 4;
    const struct {
        int kind;
        int lastScreenNumber;
        const char* script;
        int page;
        ScreenId list;
    } cases[] = {
        {1, 48, "diplomacy_get_messages", 1, ScreenId::showGameDiplomacyMessages},
        {2, 4, "diplomacy_get_messages", stalePage, ScreenId::showGameDiplomacyMessages},
        {3, 4, "diplomacy_get_offers", 1, ScreenId::showGameDiplomacyOffers},
        {3, 3, "diplomacy_get_offers", stalePage, ScreenId::showGameDiplomacyOffers},
        {4, 5, "diplomacy_get_partners", stalePage, ScreenId::showGameDiplomacyPartners},
        {5, 32, "alliance_get_money_pool", 1, ScreenId::showGameAllianceBank},
        {7, 35, "alliance_get_joint_attack_list", 1, ScreenId::showGameAllianceJointAttacks},
        {15, 8, "friends_approved_get", stalePage, ScreenId::showGameFriendsApprovedList},
        {16, 63, "un_get_data", stalePage, ScreenId::showGameUnitedNationsList},
    };
    for (const auto& [kind, lastScreenNumber, script, page, list] : cases) {
        SCOPED_TRACE(kind);
        game.cPage = stalePage;
        game.showScreenNumber = lastScreenNumber;
        confirm(SentKind{kind});
        play.pressKey();
        // The dialog stays up until the list's reply is there. A reply without rows is enough to
        // open the list.
        EXPECT_TRUE(play.isOn(ScreenId::popMessageSent));
        EXPECT_EQ(game.cPage, page);
        play.answer(script, noRowsCode);
        EXPECT_EQ(play.screen(), nameOf(list));
    }
}

TEST_F(SentPopupTest, TheSentenceFollowsWhatWasDone) {
    game.bankActionType = 2;
    confirm(SentKind::BankTransaction);
    EXPECT_EQ(play.read("popupText"), text(Key::multiplayer307));
    play.press("closeButton");
    // Closing must clear the action, because the sentence depends on it: the same kind confirmed
    // again gives a different text.
    EXPECT_EQ(game.bankActionType, 0);
    confirm(SentKind::BankTransaction);
    EXPECT_EQ(play.read("popupText"), text(Key::MULTIPL146));

    game.voteType = 3;
    confirm(SentKind::UnitedNationsVote);
    EXPECT_EQ(play.read("popupText"), text(Key::united_nations_44));

    game.selectedTokens = 1500;
    confirm(SentKind::Tokens);
    EXPECT_THAT(play.read("popupText"), testing::EndsWith(" 1,500 Tokens"));
}

}  // namespace
}  // namespace taldris
