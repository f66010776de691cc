/*
 * Builds the friends menu and two popups, one that invites a player by number and one that answers
 * a friend request. Choices reach the server through shared game state: a handler first writes the
 * field that the request's form names, then sends the request with a table from reply code to
 * reaction. Handlers that send do nothing while their request is still out, so a second press
 * cannot change those fields in the meantime. inviteFriend stays outside the anonymous namespace,
 * so other screens can use the same invitation path.
 */
#include "diplomacy/diplomacy_requests.h"
#include "screens/base/confirm_sent.h"
#include "screens/base/entry_popup.h"
#include "screens/base/option_menu.h"
#include "screens/base/yes_no_popup.h"
#include "social/friend_invitation.h"
#include "social/social_requests.h"
#include "social/social_screens.h"

namespace taldris {
namespace {

// The reaction keeps a reference to the screen, which must still exist when the success reply
// arrives.
Reaction confirmation(Screen& from, SentKind kind) {
    return {successCode, [&from, kind] { confirmSent(from, kind); }};
}

class menuSelectFriendsOptions : public OptionMenu {
public:
    explicit menuSelectFriendsOptions(Stage& sharedStage)
        : OptionMenu(sharedStage, ScreenId::menuSelectFriendsOptions,
                     {.sprite = "ui_friends", .title = Key::GAMEUPDATE1447}) {
        options.addOption({"Friends", Key::MULTIPL207, "ui_friends", [this] { onBack(); }});
        options.addOption({"Requests", Key::GAMEUPDATE1449, "icon_gift_requests", [this] { loadRequestsList(); }});
        options.addOption({"Gifts", Key::GAMEUPDATE1450, "icon_gift_sent", [this] { sendGiftsToAllFriends(); }});
        options.addOption({"Invite", Key::invite_bonus, "friend_invitation", [this] { sendFriendInvite(); }});
        options.addOption(
            {"Home", Key::game_instructions54, "ui_home", [this] { leaveFor(ScreenId::showGameMainScreen); }});
    }

private:
    void onBack() override {
        stopSound();
        openList(requests::FriendsGetApprovedList, ScreenId::showGameFriendsApprovedList);
    }

    void loadRequestsList() {
        stopSound();
        openList(requests::FriendsGetRequestsList, ScreenId::showGameFriendsRequestsList);
    }

    void sendGiftsToAllFriends() {
        // Checked before the daily flag, because that flag is already true while the request is
        // out; the other order would say "already sent" about gifts whose outcome is not yet
        // known.
        if (game.isOut(requests::FriendsSendAllGifts)) return;
        stopSound();
        if (game.sentDailyBonus) return showError(Message::GiftsAlreadySent, ReturnTo::FriendsMenu);

        // Set ahead of the reply and then overwritten with its result: true stays after success,
        // false comes back after a failure. The callback holds this menu, so the menu must outlive
        // the request.
        game.sentDailyBonus = true;
        // Gifts that did not arrive may be sent again, also when the menu was left before the reply.
        game.launch(requests::FriendsSendAllGifts, [this](bool sent) { game.sentDailyBonus = sent; });
        await(requests::FriendsSendAllGifts, {confirmation(*this, SentKind::Gifts),
                                              {2, Message::CountryNotLoaded},
                                              {3, Message::PartnershipNotFound, ReturnTo::FriendsMenu},
                                              {5, Message::RequestRejected}});
    }

    void sendFriendInvite() {
        game.selectedPlayerID = 0;
        open(ScreenId::popSendFriendInvite);
    }
};

class popSendFriendInvite : public NumberPopup {
public:
    explicit popSendFriendInvite(Stage& sharedStage)
        : NumberPopup(
              sharedStage, ScreenId::popSendFriendInvite,
              {.sprite = "friend_invitation",
               .title = Key::invite_bonus,
               .hint = Key::multiplayer117,
               .message = Key::GAMEUPDATE1322,
               .confirm = [] { return phrase(Key::phrase_send_invitation, Key::send, Key::notifications25); }}) {}

private:
    void onBack() override { leaveFor(ScreenId::menuSelectFriendsOptions); }

    // A number of 1 or more goes to inviteFriend, which stores it itself. A lower one, such as 0,
    // is stored here and answered with an error that leads back to this popup, and no request is
    // sent.
    void onNumber(int number) override {
        if (number >= 1) return inviteFriend(*this, number, ReturnTo::InviteFriend);
        game.selectedPlayerID = number;
        showError(Message::InvalidNumber, ReturnTo::InviteFriend);
    }
};

class popFriendsAnswerRequest : public YesNoPopup {
public:
    // The message is a callback, so friendRequestShow is read when the text is needed and not
    // fixed when the popup is added to the stage.
    explicit popFriendsAnswerRequest(Stage& sharedStage)
        : YesNoPopup(sharedStage, ScreenId::popFriendsAnswerRequest,
                     {.sprite = "icon_gift_requests", .title = Key::multiplayer141, .message = [this] {
                          return game.friendRequestShow;
                      }}) {}

private:
    void clickYes() override { answer(OfferAnswer::Accept); }
    void clickNo() override { answer(OfferAnswer::Refuse); }
    // No refuses the request, so the back key is what leaves it for later.
    void onBack() override { leaveFor(ScreenId::showGameFriendsRequestsList, &ScreenSignals::updateData); }

    void answer(OfferAnswer given) {
        // Also waits for the list reload that follows a successful answer, since until then the
        // old list may still offer the request just answered.
        if (game.isOut(requests::FriendsSendRequestAnswer) || game.isOut(requests::FriendsGetRequestsList)) return;
        game.sendOfferRespond = codeOf(given);
        const auto showTheRest = [this] {
            openList(requests::FriendsGetRequestsList, ScreenId::showGameFriendsRequestsList);
        };
        send(requests::FriendsSendRequestAnswer, {{successCode, showTheRest},
                                                  {2, Message::OfferNotFound, ReturnTo::AnswerFriendRequest},
                                                  {3, Message::CountryNotLoaded},
                                                  {4, Message::TooManyFriends, ReturnTo::AnswerFriendRequest},
                                                  {5, Message::RequestRejected}});
    }
};

}  // namespace

// The number is not checked here, so callers must pass a valid one. ifInvitedBefore decides where
// the error for an earlier invitation leads back to, as that depends on the calling screen.
void inviteFriend(Screen& from, int playerNumber, ReturnTo ifInvitedBefore) {
    if (from.game.isOut(requests::SendFriendsInvite)) return;
    // Written after the guard, so an invitation still under way keeps its player.
    from.game.selectedPlayerID = playerNumber;
    from.send(requests::SendFriendsInvite, {confirmation(from, SentKind::FriendInvitation),
                                            {2, Message::AlreadyInvited, ifInvitedBefore},
                                            {3, Message::CountryNotLoaded},
                                            {4, Message::RequestRejected}});
}

void addFriendsMenus(Stage& stage) {
    stage.add<menuSelectFriendsOptions>();
    stage.add<popSendFriendInvite>();
    stage.add<popFriendsAnswerRequest>();
}

}  // namespace taldris
