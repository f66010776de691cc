/*
 * Builds the menu from which the other alliance screens are reached. Each option is registered
 * once with a role, and the role is checked against GameState to decide whether the option is
 * offered. Choosing one stops the sound, prepares the state the next screen needs and then opens
 * it or starts a load. The hub offers many of the same actions, but for the alliance on display,
 * while this menu works with the player's own.
 */
#include "alliances/alliance_routes.h"
#include "alliances/alliance_texts.h"
#include "alliances/alliances_screens.h"
#include "core/constants.h"
#include "screens/base/option_menu.h"

namespace taldris {
namespace {

using namespace Alliance;

// Leads to every screen of the area. An option that needs the server keeps the menu open until the reply is there.
class menuSelectAlliance : public OptionMenu {
public:
    explicit menuSelectAlliance(Stage& sharedStage)
        : OptionMenu(sharedStage, ScreenId::menuSelectAlliance,
                     {.sprite = "ui_alliances", .title = Key::multiplayer237}) {
        add(Role::Anyone, {"Alliances", Key::multiplayer229, "alliance_list", [this] { showAlliances(); }});
        add(Role::Member, {"OwnAlliance", Key::multiplayer563, "icon_alliance", [this] { showOwnAlliance(); }});
        add(Role::Member, {"Members", Key::multiplayer253, "alliance_members", [this] { showMembers(); }});
        add(Role::Member, {"Bank", Key::multiplayer256, "icon_alliance_bank", [this] { showBank(); }});
        add(Role::Member,
            {"Deposit", Key::multiplayer301, "icon_add_money", [this] { openTransfer(*this, BankAction::Deposit); }});
        add(Role::Leader, {"Withdraw", Key::multiplayer302, "icon_withdraw_money",
                           [this] { openTransfer(*this, BankAction::Withdrawal); }});
        add(Role::Leader, {"Update", Key::multiplayer255, "alliance_description", [this] { openUpdate(*this); }});
        add(Role::Leader,
            {"AllLeaders", Key::multiplayer269, "icon_alliance_contact_leaders",
             [this] { openCollectiveMessage(*this, ScreenId::showGameAllianceSendMessageToAllLeaders); }},
            Constants::TokensNeedForSendMessageAllAlliancesLeaders);
        add(Role::Member,
            {"RedPhone", Key::multiplayer257, "icon_alliance_red_phone",
             [this] { openCollectiveMessage(*this, ScreenId::showGameAllianceRedPhone); }},
            Constants::TokensCostRedPhone);
        add(Role::Member,
            {"SendJointAttack", Key::multiplayer258, "alliance_plan_attack", [this] { openJointAttackForm(*this); }},
            Constants::TokensNeedForJointAllianceAttack);
        add(Role::Member,
            {"JointAttacks", Key::multiplayer312, "icon_alliance_joint_attack", [this] { showJointAttacks(); }});
        add(Role::Member,
            {"OffersToAll", Key::multiplayer259, "icon_alliance_offer_sent",
             [this] { open(ScreenId::showGameAllianceSendOffersToAll); }},
            Constants::TokensNeedForSendOffersToAllMembers);
        // Offered to players without an alliance, so it never appears beside the member options.
        add(Role::Unaligned, {"Create", Key::multiplayer252, "alliance_create", [this] { showCreation(); }},
            Constants::TokensNeedForCreateAlliance);
    }

private:
    // Leader includes Member, while Unaligned and Member exclude each other; has() turns each role
    // into a test.
    enum class Role { Anyone, Unaligned, Member, Leader };

    // The old choose function is copied into the capture before it is replaced, so the wrapper
    // calls the original and not itself. The price is shown as a detail and does not block the
    // choice.
    void add(Role role, Option option, int price = 0) {
        option.choose = [choose = option.choose] {
            stopSound();
            choose();
        };
        option.isOffered = [this, role] { return has(role); };
        if (price > 0) option.detail = [price] { return priceText(price); };
        options.addOption(std::move(option));
    }

    // The leader is known only from the alliance that was loaded last.
    bool has(Role role) const {
        // Comes before the status check, so the list of alliances stays available whatever
        // PlayerStatusX holds. With a status of 1 it is the one option left.
        if (role == Role::Anyone) return true;
        if (game.PlayerStatusX != 0) return false;
        if (role == Role::Unaligned) return game.PlayerAllianceX == 0;
        // With PlayerAllianceX at 12, uID at 7 and allianceLeaderID at 7, both Member and Leader
        // hold. If another alliance was loaded last and its leader is 9, the same player is
        // offered the member options alone.
        return game.PlayerAllianceX > 0 && (role == Role::Member || game.uID == game.allianceLeaderID);
    }

    void onBack() override { backToLastList(*this); }

    // The selected alliance is cleared before the list opens, so no earlier selection is carried
    // into it.
    void showAlliances() {
        setScreenNumber(ScreenNumber::Alliances);
        game.selectedAllianceID = 0;
        openAlliances(*this);
    }

    void showOwnAlliance() { openHub(*this, game.PlayerAllianceX, "", ReturnTo::NoScreen); }

    // Passes the player's own alliance, where the hub passes the one on display.
    void showMembers() {
        setScreenNumber(ScreenNumber::AllianceMembers);
        openMembers(*this, game.PlayerAllianceX);
    }

    void showBank() {
        setScreenNumber(ScreenNumber::AllianceBank);
        openBank(*this);
    }

    void showJointAttacks() {
        setScreenNumber(ScreenNumber::JointAttacks);
        openJointAttacks(*this);
    }

    // Empties the form's fields before it opens. The password field is shared with joining and
    // updating an alliance, so a password typed there would otherwise turn up in the new
    // alliance's form.
    void showCreation() {
        game.selectedFlag = 0;
        game.selectedAllianceName.clear();
        game.selectedAlliancePassword.clear();
        open(ScreenId::showGameAllianceCreate);
    }
};

}  // namespace

// Registers the menu with the stage; its class is local to this source file.
void addAllianceMenu(Stage& stage) {
    stage.add<menuSelectAlliance>();
}

}  // namespace taldris
