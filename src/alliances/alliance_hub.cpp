/*
 * Shows one alliance and offers what the player may do with it. The constructor registers every
 * option once, with a condition that is evaluated against the shared GameState, so the same screen
 * serves visitors, members and the leader. Choosing an option either prepares state and opens
 * another screen or sends a request, whose reply codes lead to a follow-up step or to an error
 * message. The data shown has to be loaded into GameState before the screen opens, since the
 * screen itself requests no load of it.
 */
#include "alliances/alliance_frames.h"
#include "alliances/alliance_requests.h"
#include "alliances/alliance_routes.h"
#include "alliances/alliance_texts.h"
#include "alliances/alliances_screens.h"
#include "alliances/computer_alliances.h"
#include "core/constants.h"
#include "presentation/full_stops.h"
#include "presentation/map_countries.h"
#include "screens/base/confirm_sent.h"

namespace taldris {
namespace {

using namespace Alliance;
using Condition = bool (*)(const GameState&);

// The place an error message returns to when the player can carry on from this page.
constexpr ReturnTo hub = ReturnTo::AllianceInformation;

// Holds for visitors as well as members, since membership is not checked: whoever is not the
// leader can write to the leader.
bool isLedByAnother(const GameState& game) {
    return game.uID != game.allianceLeaderID;
}

// Complements isInElection: for a member, checkElections at 0 offers the start of an election and
// a value above 0 offers the election's own options, so the two sets never appear together.
bool canStartElection(const GameState& game) {
    return isMember(game) && game.checkElections == 0;
}

bool isInElection(const GameState& game) {
    return isMember(game) && game.checkElections > 0;
}

// Without this count, the list of nominees would be offered while it is still empty.
bool hasNominees(const GameState& game) {
    return isInElection(game) && game.allianceElectionNominees > 0;
}

bool canStand(const GameState& game) {
    return isInElection(game) && game.allianceElectionsLeader == 0;
}

// The alliance that was loaded last, and what a visitor, a member or its leader can do with it.
class showGameAllianceInformation : public AlliancePage {
public:
    // The title is a function, not a finished text, because the screen is built once and the
    // alliance in GameState changes afterwards.
    explicit showGameAllianceInformation(Stage& sharedStage)
        : AlliancePage(
              sharedStage, ScreenId::showGameAllianceInformation,
              {.layout = "AllianceHub",
               .sprite = "icon_alliance",
               .title = [this] { return phrase(Key::phrase_alliance_title, game.allianceName, Key::multiplayer133); },
               .number = ScreenNumber::AllianceInformation,
               .sound = OtherSound::AllianceInformation}) {
        add(canJoin, {"joinAlliance", Key::multiplayer244, "ui_join", [this] { joinAllianceOption(); }});
        // A null condition leaves the option without a check of its own. The members are those of
        // the alliance on display, allianceID, which need not be the player's.
        add(nullptr, {"allianceMembers", Key::multiplayer238, "alliance_members",
                      [this] { openMembers(*this, game.allianceID); }});
        add(isLedByAnother, {"contactLeader", Key::multiplayer243, "ui_mail", [this] { contactLeaderOption(); }});
        addBankActions();
        addCollectiveActions();
        addElectionActions();
        add(isLeader, {"updateAlliance", Key::multiplayer255, "alliance_description", [this] { openUpdate(*this); }});
        add(isMember,
            {"leaveAlliance", [this] { return leaveCaption(); }, "ui_exit", [this] { leaveAllianceOption(); }});
    }

private:
    void addBankActions() {
        add(isMember, {"allianceBank", Key::multiplayer256, "icon_alliance_bank", [this] { openBank(*this); }});
        add(isMember, {"allianceBankDeposit", Key::multiplayer301, "icon_add_money",
                       [this] { openTransfer(*this, BankAction::Deposit); }});
        add(isLeader, {"allianceBankWithdraw", Key::multiplayer302, "icon_withdraw_money",
                       [this] { openTransfer(*this, BankAction::Withdrawal); }});
    }

    void addCollectiveActions() {
        add(isMember, {"JointAttacksCheck", Key::GAMEUPDATE1430, "icon_alliance_joint_attack",
                       [this] { openJointAttacks(*this); }});
        add(isMember,
            {"JointAttacksSend", Key::multiplayer318, "alliance_plan_attack", [this] { openJointAttackForm(*this); }},
            Constants::TokensNeedForJointAllianceAttack);
        add(isMember,
            {"redPhone", Key::multiplayer274, "icon_alliance_red_phone",
             [this] { openCollectiveMessage(*this, ScreenId::showGameAllianceRedPhone); }},
            Constants::TokensCostRedPhone);
        add(isMember,
            {"sendOffersAll", Key::GAMEUPDATE1438, "icon_alliance_offer_sent",
             [this] { open(ScreenId::showGameAllianceSendOffersToAll); }},
            Constants::TokensNeedForSendOffersToAllMembers);
    }

    void addElectionActions() {
        add(canStartElection,
            {"startAllianceElections", Key::multiplayer549, "alliance_election",
             [this] { startAllianceElectionsOption(); }},
            Constants::TokensNeedForStartElections);
        add(hasNominees, {"seeAllianceElections", Key::multiplayer551, "alliance_election", [this] {
                              openFirstPage(*this, requests::AllianceGetElectionsLeaders,
                                            ScreenId::showGameAllianceElectionsNominees);
                          }});
        add(canStand, {"joinAllianceElections", Key::multiplayer552, "alliance_nominee",
                       [this] { joinAllianceElectionsOption(); }});
        add(isInElection, {"showElectionsVotes", Key::multiplayer408, "alliance_votes", [this] {
                               openFirstPage(*this, requests::AllianceGetElectionsVotes,
                                             ScreenId::showGameAllianceElectionsVotes);
                           }});
    }

    // Wraps the option before handing it to the list: choosing it stops the sound first, the
    // condition is bound to the current game state, and a price above 0 adds a price text. An
    // option with the default price of 0 keeps its label and gets no detail.
    void add(Condition isOffered, Option option, int price = 0) {
        // The capture copies the old function before the assignment replaces it. Capturing the
        // option by reference instead would make the new function call itself.
        option.choose = [choose = option.choose] {
            stopSound();
            choose();
        };
        if (isOffered) option.isOffered = [this, isOffered] { return isOffered(game); };
        if (price > 0) {
            option.detail = [price] { return priceText(price); };
            // With the reader on, the price is joined to the spoken label. At a price of 5 it
            // hears the label, the list comma and then the labelled 5; with the reader off, the
            // label stays as it was and the price is left to the detail.
            option.label = [this, label = option.label, price] {
                return isReaderOn()
                           ? joinedBy(listComma(), label(), labelled(Key::extra_package8, std::to_string(price)))
                           : label();
            };
        }
        actions.addOption(std::move(option));
    }

    // When the page was not reached from the list of alliances, backToLastList decides where to
    // go. Otherwise the origin is reset to None before the list opens, so that it does not linger
    // as the origin of a later visit.
    void onBack() override {
        if (LastList{game.loadAllianceDataScreen} != LastList::Alliances) return backToLastList(*this);
        stopSound();
        game.loadAllianceDataScreen = codeOf(LastList::None);
        openAlliances(*this);
    }

    // The base class goes first, then the parts this page adds. The values are set after the text
    // because they refer to the description inside it.
    void redraw() override {
        AlliancePage::redraw();
        allianceFlag.setSprite(Map::CountryLeaderImage(game.allianceFlag));
        allianceNameTxt.setText(game.allianceName);
        subTitleTop.setText(standing());
        allianceInformationTxt.setText(card());
        // What the alliance wrote is the value of "Description", colons and all.
        allianceInformationTxt.setValues({description()});
        actions.redraw();
    }

    // A kickCheck of 1 takes precedence and replaces the member count. The balance is added for
    // members alone, so a visitor sees just the count.
    std::string standing() const {
        if (game.kickCheck == 1) return lines(Key::multiplayer239, bracketed(text(Key::multiplayer240)));
        const std::string members = memberCountText(game.allianceJoin);
        return isMember(game) ? lines(members, balanceText(game)) : members;
    }

    // The election line carries its own line break, so without an election the empty text leaves
    // no gap.
    std::string card() const {
        const std::string election =
            game.checkElections > 0
                ? phrase(Key::phrase_alliance_elections, Key::multiplayer133, Key::multiplayer553) + lineBreak
                : "";
        return lines(labelled(Key::multiplayer234, std::to_string(game.allianceID)), ledByNumberedText(game),
                     "\n" + election + profileText(game, description()) + lineBreak);
    }

    // Used both for the card's text and for its values. The two have to be the same string, or the
    // description could not be found in the text as a value.
    std::string description() const { return Alliance::shownDescription(game.allianceName, game.allianceDescription); }

    std::string leaveCaption() const {
        return isLeader(game) ? phrase(Key::phrase_step_down_and_leave, Key::GAMEUPDATE1311, Key::leave_this_alliance)
                              : text(Key::multiplayer254);
    }

    // Fills in the receiver before the message screen opens. Target and message selection go back
    // to 0, so choices from an earlier message are not carried over, and the origin code records
    // that the player came from this page.
    void contactLeaderOption() {
        game.sendMessageToPlayerID = game.selectedPlayerID = game.allianceLeaderID;
        game.receiverCountryName = game.allianceLeaderCountry;
        game.targetSelection = game.selectedMessage = 0;
        game.loadPlayerDataScreen = codeOf(CardOrigin::AllianceInformation);
        open(ScreenId::showGameDiplomacySendMessage);
    }

    // Checks canJoin again, because the state may have changed since the option was drawn, and
    // ignores a second tap while the request is out. A password flag of 1 leads to the password
    // prompt, which is told that its purpose is joining; otherwise the join goes out at once with
    // noPassword.
    void joinAllianceOption() {
        if (!canJoin(game) || game.isOut(requests::AllianceJoin)) return;
        if (game.alliancePassword == 1) {
            game.passwordTypeEnter = codeOf(PasswordPurpose::Joining);
            return open(ScreenId::popSelectAlliancePassword);
        }
        game.selectedAlliancePassword = noPassword;
        join(*this, hub);
    }

    void leaveAllianceOption() {
        // The button stays on screen until the list of alliances is there.
        if (!isMember(game) || game.isOut(requests::AllianceLeave)) return;
        // Runs when the reply arrives. The own alliance is cleared before the list opens, so the
        // menu's member options are already withdrawn by then.
        const auto showOthers = [this] {
            game.PlayerAllianceX = 0;
            game.PlayerAllianceNameX.clear();
            setScreenNumber(ScreenNumber::Alliances);
            openAlliances(*this);
        };
        send(requests::AllianceLeave, {{successCode, showOthers},
                                       {2, Message::PlayerNotFound},
                                       {3, Message::NoAllianceToLeave, hub},
                                       {4, Message::CannotLeaveYet, hub}});
    }

    // The tokens are checked before sending, and a player with exactly the price passes. They are
    // deducted in pay, which runs on the success code, so a refused request costs nothing locally.
    void startAllianceElectionsOption() {
        if (game.isOut(requests::AllianceStartElections)) return;
        if (game.tokensNum < Constants::TokensNeedForStartElections) return showError(Message::NotEnoughTokens, hub);
        const auto pay = [this] {
            game.useTokensForActions(TokenAction::StartElections);
            confirmSent(*this, SentKind::ElectionStarted);
        };
        // The server can still refuse for lack of tokens; code 5 then shows the same message as
        // the check above.
        send(requests::AllianceStartElections, {{successCode, pay},
                                                {2, Message::PlayerNotFound},
                                                {3, Message::AllianceNotFound, hub},
                                                {4, Message::ElectionRunning, hub},
                                                {5, Message::NotEnoughTokens, hub}});
    }

    // Land equal to landToTakePart is enough. The used-up vote is not set here, because the
    // request's own read step does that.
    void joinAllianceElectionsOption() {
        if (game.isOut(requests::AllianceElectionsNominee)) return;
        if (game.LandX < landToTakePart) return showError(Message::NotEnoughLand, hub);
        send(requests::AllianceElectionsNominee, {{successCode, [this] { confirmSent(*this, SentKind::Candidacy); }},
                                                  {2, Message::PlayerNotFound},
                                                  {3, Message::AllianceNotFound, hub},
                                                  {4, Message::NoElection, hub},
                                                  {5, Message::VoterCannotStand, hub},
                                                  {6, Message::AlreadyNominee, hub}});
    }

    Image allianceFlag{this, "allianceFlag"};
    Label allianceNameTxt{this, "allianceNameTxt"};
    Label allianceInformationTxt{this, "allianceInformationTxt"};
    OptionList actions{this, "actions"};
};

}  // namespace

// The way in from other source files: the class sits in an unnamed namespace, so they cannot name
// it themselves.
void addAllianceHub(Stage& stage) {
    stage.add<showGameAllianceInformation>();
}

}  // namespace taldris
