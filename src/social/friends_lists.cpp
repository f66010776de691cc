/*
 * Draws two lists, the player's friends and the friend requests, each row showing the other side
 * of a pair. What differs between the lists as data stands in two `FriendsListKind` constants;
 * `FriendsList` turns one into a paged-list screen and adds the button for the other player's
 * card. Each screen fills its own rows and adds one action: ending the friendship, or opening the
 * popup that answers the request. Both actions put their choice in the game state first, since
 * neither the request nor the popup is passed it directly.
 */
#include "core/constants.h"
#include "core/functions.h"
#include "presentation/full_stops.h"
#include "presentation/map.h"
#include "screens/base/paged_list.h"
#include "social/gift_texts.h"
#include "social/social_requests.h"
#include "social/social_screens.h"

namespace taldris {
namespace {

// Used by the subtitle of both lists and by the text of each request, so the gifts are named alike
// everywhere here.
std::string giftKinds() {
    return joinedBy(listComma(), Key::MULTIPL138, Key::rpland, Key::GAMEDETX2);
}

// "Daily Bonus - Turns, Land, Civilians"
std::string dailyGifts() {
    return words(Key::daily_bonus, "-", giftKinds());
}

// Both lists have this subtitle. The number in it is the limit on friends, not how many the player
// has.
std::string friendsSubTitle() {
    return lines(dailyGifts(), phrase(Key::phrase_friends_maximum, Key::resource48,
                                      counted(Key::MULTIPL187, std::to_string(Constants::MaxFriendsCanHaveInList),
                                              Constants::MaxFriendsCanHaveInList, 0)));
}

std::string introduction(int title, const std::string& leader, const std::string& country, int playerNumber) {
    return phrase(Key::phrase_friend_introduction, Map::honorableLeaderText(title, leader, country),
                  std::to_string(playerNumber));
}

// Nothing when the player is neither side.
std::optional<std::string> introduceOther(const SenderAndReceiver& pair, int ownNumber) {
    // A pair is stored once and seen from both ends. With sender 7 and receiver 12, player 7 gets
    // the introduction of 12, and player 12 that of 7.
    if (pair.senderID == ownNumber) {
        return introduction(pair.receiverLeaderTitle, pair.receiverLeaderName, pair.receiverCountryName,
                            pair.receiverID);
    }
    if (pair.receiverID != ownNumber) return std::nullopt;
    return introduction(pair.senderLeaderTitle, pair.senderLeaderName, pair.senderCountryName, pair.senderID);
}

// What sets one list apart from the other, apart from how its rows are filled.
struct FriendsListKind {
    ScreenId id;
    ScreenNumber number;
    const char* sprite;
    Key title;
    Key whenEmpty;
    // A reference, so the request must live at least as long as the kind.
    const Request& request;
    Field<int> total;
    PlayerCardLink cardLink;
    // A list whose rows are facts, as the gifts that each friend gave, draws them as grids.
    const char* layout = "PagedList";
};

const FriendsListKind approvedFriends{
    .id = ScreenId::showGameFriendsApprovedList,
    .number = ScreenNumber::Friends,
    .sprite = "ui_friends",
    .title = Key::GAMEUPDATE1448,
    .whenEmpty = Key::MULTIPL212,
    .request = requests::FriendsGetApprovedList,
    .total = &GameState::totalApprovedFriends,
    .cardLink = {.origin = CardOrigin::Friends, .returnTo = ReturnTo::Friends, .load = PlayerLoad::MemberCard},
    .layout = "FactsList",
};

// Names no layout, so its rows keep the default one, while the friends' list asks for grids.
const FriendsListKind friendRequests{
    .id = ScreenId::showGameFriendsRequestsList,
    .number = ScreenNumber::FriendRequests,
    .sprite = "icon_gift_requests",
    .title = Key::GAMEUPDATE1449,
    .whenEmpty = Key::GAMEUPDATE1478,
    .request = requests::FriendsGetRequestsList,
    .total = &GameState::totalRequestsFriends,
    .cardLink = {.origin = CardOrigin::FriendRequests,
                 .returnTo = ReturnTo::FriendRequests,
                 .forgetsTarget = false,
                 .load = PlayerLoad::MemberCard},
};

// Each row leads to the other player's card, and has one action of the list's own.
template <typename Record>
class FriendsList : public PagedListOf<Record> {
protected:
    // Takes from the kind what differs and fixes here what the lists share: the sound, the
    // subtitle, the area menu and that they are not paged.
    FriendsList(Stage& sharedStage, const FriendsListKind& kind)
        : PagedListOf<Record>(sharedStage, kind.id,
                              {.layout = kind.layout,
                               .sprite = kind.sprite,
                               .title = kind.title,
                               .number = kind.number,
                               .sound = OtherSound::Friends},
                              {.request = kind.request,
                               .total = kind.total,
                               .subTitle = &friendsSubTitle,
                               .whenEmpty = kind.whenEmpty,
                               .areaMenu = ScreenId::menuSelectFriendsOptions,
                               .areaMenuCaption = Key::GAMEUPDATE1447,
                               .isPaged = false}),
          cardLink_(kind.cardLink) {}

    // Takes the part that both record types have in common, so one function serves both lists.
    void offerCard(ListRow& row, const SenderAndReceiver& pair) {
        // Anyone but the sender is led to the sender: for sender 7 and receiver 12, player 7 opens
        // card 12 and player 12 opens card 7. `this->` is needed because the base class depends on
        // the template parameter.
        const int other = pair.senderID == this->game.uID ? pair.receiverID : pair.senderID;
        row.offer(text(Key::MULTIPL206), [this, other] { cardLink_.openByNumber(*this, other); });
    }

private:
    // A copy, since the click handlers use it long after the constructor has returned.
    PlayerCardLink cardLink_;
};

class showGameFriendsApprovedList : public FriendsList<TblFriendsApproved> {
public:
    explicit showGameFriendsApprovedList(Stage& sharedStage) : FriendsList(sharedStage, approvedFriends) {}

private:
    // "Player 7 gave: 3"
    static std::string giftCount(Key side, int playerNumber, int gifts) {
        // Both numbers are made into text once because each is used twice: in the words joined in
        // a fixed order, and as a separate part of the phrase.
        const std::string number = std::to_string(playerNumber);
        const std::string given = std::to_string(gifts);
        return phraseOr(Key::phrase_gifts_given, words(side, number, labelled(Key::multiplayer535, given)), side,
                        number, Key::multiplayer535, given);
    }

    // When the player is on neither side, the three texts are not set, but the sign and both
    // buttons still are. The footnote gives the sender's gifts first, whichever side the player is
    // on.
    void fillRow(ListRow& row, const TblFriendsApproved& pair) override {
        if (const auto other = introduceOther(pair, game.uID)) {
            row.heading.setText(*other);
            row.body.setText(Player::checkFriendsText(pair.allowGiftsSend, pair.allowGiftsGot, pair.typeGiftGot));
            row.footnote.setText(words(giftCount(Key::multiplayer533, pair.senderID, pair.senderGift), "-",
                                       giftCount(Key::multiplayer534, pair.receiverID, pair.receiverGift)));
        }
        offerCard(row, pair);
        // The gift state stands beside the friend's name: a gift on the button that ends the friendship would say
        // that it sends one.
        row.sign.setSprite(Player::checkFriendsImage(pair.allowGiftsSend, pair.allowGiftsGot));
        // The handler keeps its own copy of the pair's number, so a click does not depend on the
        // record.
        Button& remove = row.offer(
            text(Key::multiplayer457), [this, id = pair.idPartner] { endFriendship(id); }, Button::Tone::harmful);
        remove.setSpoken(text(Key::MULTIPL217));
    }

    // Ends the friendship on the server and then loads the list again, rather than taking the row
    // out here. After codes 2 and 4 the notice leads back to the friends' list.
    void endFriendship(int idPartner) {
        // Comes before `idPartner` is set, so that a second click cannot change the number while a
        // request is out.
        if (game.isOut(requests::FriendsCancel)) return;
        game.idPartner = idPartner;
        send(requests::FriendsCancel, {{successCode, [this] { reload(); }},
                                       {2, Message::PartnershipNotFound, ReturnTo::Friends},
                                       {3, Message::CountryNotLoaded},
                                       {4, Message::FriendTooNewToRemove, ReturnTo::Friends},
                                       {5, Message::RequestRejected}});
    }

    // A reply without rows counts as a success: after the only friend is removed the list is
    // empty, and it must still be redrawn to lose that row.
    void reload() {
        const auto rebuild = [this] { ownSignals().updateData = true; };
        send(requests::FriendsGetApprovedList, {{successCode, rebuild}, {noRowsCode, rebuild}}, refusals::ofList);
    }
};

class showGameFriendsRequestsList : public FriendsList<TblFriendsRequests> {
public:
    explicit showGameFriendsRequestsList(Stage& sharedStage) : FriendsList(sharedStage, friendRequests) {}

private:
    void fillRow(ListRow& row, const TblFriendsRequests& request) override {
        // Stays empty when the player is on neither side; the popup then gets no text.
        std::string wholeText;
        row.picture.setSprite("icon_gift_requests");
        if (const auto other = introduceOther(request, game.uID)) {
            row.heading.setText(phrase(Key::phrase_request_sent_by, *other, Key::friend_request_sent));
            row.body.setText(phrase(Key::phrase_friend_request_offer, Key::multiplayer191,
                                    phrase(Key::phrase_friends_daily_bonus, Key::MULTIPL187, Key::daily_bonus), "-",
                                    giftKinds()));
            row.footnote.setText(labelled(Key::GAMEDETX345, Functions::getDate(request.offerTime)));
            // Read back from the row, so it must follow the three `setText` calls. The popup thus
            // shows the same words as the row.
            wholeText = lines(row.heading.text(), row.body.text(), row.footnote.text());
        }
        offerCard(row, request);
        // Opening a screen passes only its id, so the request's number and text travel in the game
        // state. They are captured by value, and set at the click, because each row has its own.
        const auto answerRequest = [this, id = request.idOffer, wholeText] {
            // Reset so that a response left from an earlier request is not carried over to this
            // one.
            game.sendOfferRespond = 0;
            game.idOffer = id;
            game.friendRequestShow = wholeText;
            open(ScreenId::popFriendsAnswerRequest);
        };
        Button& answer = row.offer(text(Key::GAMEUPDATE1451), answerRequest, Button::Tone::main);
        answer.setSpoken(text(Key::multiplayer141));
    }
};

}  // namespace

// The screen classes are local to this file, so the stage can get them only through this function.
void addFriendsLists(Stage& stage) {
    stage.add<showGameFriendsApprovedList>();
    stage.add<showGameFriendsRequestsList>();
}

}  // namespace taldris
