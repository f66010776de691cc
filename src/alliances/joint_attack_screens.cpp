// The own alliance's joint attacks, and who has joined one. Proposing one is in sending_screens.cpp.

#include "alliances/alliance_frames.h"
#include "alliances/alliance_requests.h"
#include "alliances/alliance_routes.h"
#include "alliances/alliance_texts.h"
#include "alliances/alliances_screens.h"
#include "screens/base/confirm_sent.h"

namespace taldris {
namespace {

using namespace Alliance;

// Of joining an attack, and of leaving one.
Reactions attackRefusals(ReturnTo list) {
    // Codes 2 and 3 give the same message and name no screen. Codes 4 and 5 return to the screen
    // passed in, which is the list of attacks when joining and the list of members when leaving.
    return {{2, Message::PlayerNotFound},
            {3, Message::PlayerNotFound},
            {4, Message::NotAllianceMember, list},
            {5, Message::AlreadyJoinedAttack, list}};
}

// Each row is one planned attack. Its buttons store the attack's id in game.jointAllianceAttackID
// and then send a request, either to load the members or to join.
class showGameAllianceJointAttacks : public AllianceList<TblAllianceJointAttacks> {
public:
    explicit showGameAllianceJointAttacks(Stage& sharedStage)
        : AllianceList(
              sharedStage, ScreenId::showGameAllianceJointAttacks,
              {.sprite = "icon_alliance_joint_attack",
               .title =
                   [this] { return phrase(Key::phrase_joint_attacks_title, game.allianceName, Key::multiplayer326); },
               .number = ScreenNumber::JointAttacks,
               .sound = OtherSound::JointAttacks},
              {.request = requests::AllianceJointAttackList,
               .total = &GameState::totalJointAttacks,
               .subTitle = Key::multiplayer327,
               .whenEmpty = Key::multiplayer325}) {}

private:
    void fillRow(ListRow& row, const TblAllianceJointAttacks& attack) override {
        // The handlers below need only the id, and copying it spares them a reference to a record
        // that may be gone when the button is pressed.
        const int id = attack.idJoint;
        // jointMessage is compared with a catalogue entry to choose the picture: an attack on an
        // alliance has its own, and anything else shows the target.
        row.picture.setSprite(attack.jointMessage == Catalogue::attackOnAlliance ? "alliance_plan_attack"
                                                                                 : "ui_target");
        row.body.setText(jointAttackText(services().clock, attack));
        // The members can be viewed by the proposer too, while the join button below is left out
        // on the proposer's own attacks.
        row.offer(text(Key::multiplayer334), [this, id] { showMembers(id); });
        // Joining an attack and leaving one are both harmful: the one goes to war, the other leaves allies in it.
        if (attack.jSenderID != game.uID)
            row.offer(
                text(Key::GAMEUPDATE1323), [this, id] { joinAttack(id); }, Button::Tone::harmful);
    }

    // The members are requested from here, before their screen opens. An attack that nobody has
    // joined therefore gives a notice that returns to this list, and not an empty screen.
    void showMembers(int attackId) {
        const auto show = [this] {
            // The page was put back to this list's own after sending, so it has to be set to 1
            // again for the members.
            game.cPage = 1;
            open(ScreenId::showGameAllianceJointAttackMembers);
        };
        game.jointAllianceAttackID = attackId;
        // All lists share the page number, and it stays this list's until the members open.
        const int ownPage = std::exchange(game.cPage, 1);
        // The request goes out while the page number is 1, so it asks for the first page of
        // members whatever page this list is on.
        send(requests::AllianceJointMembers,
             {{successCode, show}, {noRowsCode, Message::NoAttackMembers, ReturnTo::JointAttacks}}, refusals::ofList);
        // From page 3, the 3 is saved, the request is sent with 1, and the 3 returns here. Without
        // this step a refusal would leave the player's list on page 3 with the page number at 1.
        game.cPage = ownPage;
    }

    void joinAttack(int attackId) {
        // A second press, perhaps on another row, would overwrite jointAllianceAttackID while the
        // first request is out.
        if (game.isOut(requests::AllianceJoinJointAttack)) return;
        game.jointAllianceAttackID = attackId;
        send(requests::AllianceJoinJointAttack,
             {{successCode, [this] { confirmSent(*this, SentKind::JointAttackJoined); }}},
             attackRefusals(ReturnTo::JointAttacks));
    }
};

// Lists who has joined the attack chosen in the list before. The rows describe members only; what
// is known of the attack itself comes from the jA fields of the game state and goes into the
// subtitle.
class showGameAllianceJointAttackMembers : public AllianceList<TblAllianceJointAttackMembers> {
public:
    explicit showGameAllianceJointAttackMembers(Stage& sharedStage)
        : AllianceList(sharedStage, ScreenId::showGameAllianceJointAttackMembers,
                       {.sprite = "icon_alliance_joint_attack",
                        .title = Key::multiplayer334,
                        .number = ScreenNumber::JointAttackMembers,
                        .sound = OtherSound::JointAttacks},
                       {.request = requests::AllianceJointMembers,
                        .total = &GameState::totalJointAttackMembers,
                        .subTitle = [this] { return attackText(); },
                        .whenEmpty = Key::multiplayer333,
                        .hidesPageInputWhenShort = false}) {
        // Search and rows give the same origin and the same place to return to, so a card opened
        // by either leads back to this list.
        playerSearch.linkTo({CardOrigin::JointAttackMembers, here});
    }

private:
    static constexpr ReturnTo here = ReturnTo::JointAttackMembers;

    std::string attackText() const {
        // A temporary record is filled from the game state, so that the same function words the
        // attack here and in the list. Designated initialisers must follow the order in which the
        // struct declares its fields, so a reordering there has to be repeated here.
        const std::string described = jointAttackText(services().clock, {.jSenderID = game.jASenderID,
                                                                         .jSenderLeaderName = game.jASenderLeaderName,
                                                                         .jSenderLeaderTitle = game.jASenderLeaderTitle,
                                                                         .jSenderCountryName = game.jASenderCountryName,
                                                                         .jTargetID = game.jATargetID,
                                                                         .jTargetName = game.jATargetName,
                                                                         .jointMessage = game.jAJointMessage,
                                                                         .jointTime = game.jAJointTime,
                                                                         .jointMembers = game.jAJointMembers,
                                                                         .messageTime = game.jAMessageTime});
        // When no description can be made, the subtitle falls back to a label with the number of
        // members.
        return described.empty() ? words(Key::multiplayer335, N0(game.jAJointMembers)) : described;
    }

    void fillRow(ListRow& row, const TblAllianceJointAttackMembers& member) override {
        row.picture.setSprite("ui_player");
        row.body.setText(
            playerText(member.memberLeaderTitle, member.memberLeaderName, member.memberCountryName, member.memberID));
        offerCard(row, member.memberID, CardOrigin::JointAttackMembers, here);
        // The button to leave appears in the player's own row alone, so it is offered only when
        // that row is on the page shown.
        if (member.memberID == game.uID)
            row.offer(
                text(Key::GAMEUPDATE1442), [this] { leaveAttack(); }, Button::Tone::harmful);
    }

    void leaveAttack() {
        // The list request is tested as well, because a successful leave goes on to the list of
        // attacks. A press while that list is loading would otherwise send a second request to
        // leave.
        if (game.isOut(requests::AllianceLeaveJointAttack) || game.isOut(requests::AllianceJointAttackList)) return;
        // Success opens the attacks again, since the player no longer belongs to the one shown
        // here. Codes 4 and 5 stay with this list.
        send(requests::AllianceLeaveJointAttack, {{successCode, [this] { openJointAttacks(*this); }}},
             attackRefusals(here));
    }
};

}  // namespace

void addJointAttackScreens(Stage& stage) {
    stage.add<showGameAllianceJointAttacks>();
    stage.add<showGameAllianceJointAttackMembers>();
}

}  // namespace taldris
