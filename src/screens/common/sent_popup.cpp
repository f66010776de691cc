/*
 * Draws a popup about something just sent, and on closing leads to the screen where it belongs.
 * The number in typeMessageShow drives both halves: confirmationOf turns it into a sprite, a title
 * and a sentence for redraw, and onClose turns it into the list or screen to open. Both read it
 * afresh, so it has to keep its value while the popup is up. A new SentKind needs a case in each
 * of the two switches.
 */
#include "alliances/alliance_routes.h"
#include "diplomacy/diplomacy_requests.h"
#include "presentation/news/general_news.h"
#include "screens/base/notice_popup.h"
#include "screens/base/sent_kind.h"
#include "screens/common/common_screens.h"
#include "screens/common/message_catalogue.h"
#include "social/social_requests.h"
#include "united_nations/request_types.h"
#include "united_nations/united_nations_requests.h"

namespace taldris {
namespace {

// Owns its strings, so redraw can move the title and the sentence into the labels.
struct Confirmation {
    std::string sprite;
    std::string title;
    std::string sentence;
};

Confirmation said(const char* sprite, Key title, Key sentence) {
    return {sprite, text(title), text(sentence)};
}

// The type arrives as a bare number, so it is compared through codeOf. A number that is neither
// Yes nor No gets the third sentence.
Key voteSentence(int voteType) {
    if (voteType == codeOf(UnitedNations::Vote::Yes)) return Key::united_nations_42;
    return voteType == codeOf(UnitedNations::Vote::No) ? Key::united_nations_43 : Key::united_nations_44;
}

// Has no default case: a case that breaks, and a number outside SentKind, both fall to the general
// envelope text at the end.
Confirmation confirmationOf(const GameState& game) {
    const Alliance::BankAction bankAction{game.bankActionType};
    switch (SentKind{game.typeMessageShow}) {
        case SentKind::Message:
            break;
        case SentKind::MessagesRead:
            return said("icon_envelope_send", Key::GAMEUPDATE1418, Key::multiplayer220);
        case SentKind::Offer:
        case SentKind::PartnershipChange:
            return said("offer_send", Key::multiplayer188, Key::multiplayer199);
        case SentKind::BankTransaction:
            // Only a deposit or a withdrawal has a sentence of its own. With another action the
            // popup shows the general text, while onClose still opens the bank.
            if (bankAction != Alliance::BankAction::Deposit && bankAction != Alliance::BankAction::Withdrawal) break;
            return said("icon_alliance_bank", Key::multiplayer293,
                        bankAction == Alliance::BankAction::Deposit ? Key::multiplayer305 : Key::multiplayer307);
        case SentKind::JointAttackProposed:
            return said("icon_alliance_joint_attack", Key::GAMEUPDATE1441, Key::multiplayer324);
        case SentKind::JointAttackJoined:
            return said("icon_alliance_joint_attack", Key::GAMEUPDATE1441, Key::multiplayer331);
        case SentKind::RedPhone:
            return said("icon_alliance_red_phone", Key::multiplayer274, Key::multiplayer275);
        case SentKind::OffersToAll:
            return said("icon_alliance_offer_sent", Key::GAMEUPDATE1438, Key::multiplayer338);
        case SentKind::MessageToAllLeaders:
            return said("icon_alliance_contact_leaders", Key::MULTIPL140, Key::multiplayer287);
        case SentKind::ElectionVote:
            return said("icon_united_nations", Key::multiplayer561, Key::multiplayer562);
        case SentKind::ElectionStarted:
            return said("icon_alliance", Key::multiplayer541, Key::multiplayer553);
        case SentKind::Candidacy:
            return said("icon_alliance", Key::multiplayer551, Key::GAMEUPDATE1443);
        case SentKind::Gifts:
            return said("icon_gift_sent", Key::daily_bonus, Key::GAMEUPDATE1452);
        case SentKind::FriendInvitation:
            return said("icon_gift_requests", Key::MULTIPL187, Key::MULTIPL204);
        case SentKind::UnitedNationsVote:
            // The title comes ready made from unitedNationsVote, so this case fills the
            // Confirmation itself instead of passing two keys to said.
            return {"icon_united_nations", unitedNationsVote(), text(voteSentence(game.voteType))};
        case SentKind::WorldMission:
            // dataSent2 picks both the image and the text, while dataSent3 goes into the text
            // alone.
            return {News::generalNewsImage(NewsType{game.dataSent2}), text(Key::GAMEUPDATE1031),
                    News::generalNewsText(NewsType{game.dataSent2}, game.dataSent3)};
        case SentKind::Tokens:
            // The sentence carries selectedTokens, so that must still hold the amount sent when
            // the popup is drawn.
            return {
                "free_tokens", text(Key::extra_package1),
                phrase(Key::phrase_you_sent, Key::multiplayer175, counted(Key::extra_package1, game.selectedTokens))};
    }
    return said("icon_envelope_send", Key::MULTIPL145, Key::MULTIPL146);
}

// Confirms what `typeMessageShow` names, and then leads to where it is listed. It stays while that list loads.
class popMessageSent : public NoticePopup {
public:
    explicit popMessageSent(Stage& sharedStage) : NoticePopup(sharedStage, ScreenId::popMessageSent, "") {}

private:
    void redraw() override {
        Confirmation confirmation = confirmationOf(game);
        // The sprite depends on typeMessageShow, so it is set at each redraw and not once in the
        // constructor.
        menuIcon.setSprite(confirmation.sprite);
        popTitle.setText(std::move(confirmation.title));
        popupText.setText(std::move(confirmation.sentence));
        closeButton.setText(text(Key::close));
    }

    // Going back follows the same route to the list as closing does.
    void onBack() override { onClose(); }

    void onClose() override {
        stopSound();
        switch (SentKind{game.typeMessageShow}) {
            case SentKind::Message:
            case SentKind::MessagesRead:
                turnTo(ScreenNumber::Messages);
                // turnTo comes first, so the list number and the page are settled before the list
                // is requested.
                return openList(requests::DiplomacyGetMessages, ScreenId::showGameDiplomacyMessages);
            case SentKind::Offer:
                turnTo(ScreenNumber::Offers);
                return openList(requests::DiplomacyGetOffers, ScreenId::showGameDiplomacyOffers);
            case SentKind::PartnershipChange:
                setScreenNumber(ScreenNumber::Partners);
                return openList(requests::DiplomacyGetPartners, ScreenId::showGameDiplomacyPartners);
            case SentKind::BankTransaction:
                return Alliance::openBank(*this);
            case SentKind::JointAttackProposed:
            case SentKind::JointAttackJoined:
                return Alliance::openJointAttacks(*this);
            case SentKind::RedPhone:
            case SentKind::OffersToAll:
            case SentKind::MessageToAllLeaders:
            case SentKind::ElectionVote:
            case SentKind::ElectionStarted:
            case SentKind::Candidacy:
                // These six kinds lead to the alliance's own screen, through open and not
                // openList, so no list request is named here.
                return open(ScreenId::showGameAllianceInformation);
            case SentKind::Gifts:
            case SentKind::FriendInvitation:
                return openList(requests::FriendsGetApprovedList, ScreenId::showGameFriendsApprovedList);
            case SentKind::UnitedNationsVote:
                return openList(requests::UNGetData, ScreenId::showGameUnitedNationsList);
            case SentKind::WorldMission:
                return open(ScreenId::showGameWorldMissions, &ScreenSignals::updateScreen);
            case SentKind::Tokens:
                return open(ScreenId::showGamePackages);
        }
    }

    // A page number that some other list has left could lie beyond the end of this one.
    void turnTo(ScreenNumber list) {
        // Compared before setScreenNumber stores the new number, while the old one can still be
        // told apart. Coming from Offers on page 3, Messages starts at page 1; with Messages
        // already current, page 3 is kept.
        if (game.showScreenNumber != codeOf(list)) game.cPage = 1;
        setScreenNumber(list);
    }
};

}  // namespace

void addSentPopup(Stage& stage) {
    stage.add<popMessageSent>();
}

}  // namespace taldris
