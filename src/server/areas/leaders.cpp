// The leader's profile, the cooldowns that the client registers, and the notification settings.

#include "core/cooldowns.h"
#include "core/functions.h"
#include "presentation/map_countries.h"
#include "presentation/map_leaders.h"
#include "presentation/player.h"
#include "screens/base/leader_requests.h"
#include "server/areas.h"
#include "server/areas/news.h"

namespace taldris::server {
namespace {

enum class Change { CoolingDown = 4 };
// The first two are handed over with the script in the table below, and verifyAddress itself
// raises the others. They count on from 2, so BadEmail is 4 and AlreadySent is 5.
enum class Verify { NotAccepted = 2, UnknownDevice, BadEmail, AlreadySent };

constexpr int generalCount = 24;

// A slot that is still cooling down refuses the action and keeps its running time, as
// startCooldown is not reached.
void beginCooldown(Call& call, CooldownSlot slot) {
    require(!isCoolingDown(call.ownCountry(), slot), Change::CoolingDown);
    startCooldown(call.ownCountry(), slot, call.now);
}

Answer loadLeader(Call& call) {
    return objectAnswer(objectOf(call.ownCountry(), leaderKeys()));
}

// The title and the flag use separate slots, so changing one leaves the other free to change.
Answer changeTitle(Call& call) {
    call.ownCountry().LeaderTitleX = call.integer("selectedLeaderTitle", 1, Map::leaderTitleCount);
    beginCooldown(call, CooldownSlot::LeaderTitle);
    return {};
}

Answer changeFlag(Call& call) {
    call.ownCountry().FromCountryX = call.integer("selectedLeaderFlag", 1, Map::lastFlagId);
    beginCooldown(call, CooldownSlot::LeaderFlag);
    return {};
}

// The client posts both fields, and the one that was not changed is stale. A new address tells which that is.
Answer changeContact(Call& call) {
    const std::string& address = call.text("enterContactData");
    const int permission =
        call.integer("contactAllowSelect", 0, static_cast<int>(ContactAllow::AllianceMembersAndAllies));
    GameState& country = call.ownCountry();
    // If the address is new, the permission that came with it is ignored. An empty address counts
    // as unchanged, so a stored one cannot be cleared this way.
    if (!address.empty() && address != country.contactOption) {
        country.contactOption = address;
    } else {
        country.contactAllow = permission;
    }
    return {};
}

// No field names the country: the one deleted is the caller's own.
Answer resetCountry(Call& call) {
    call.deleteCountry(call.playerId);
    return {};
}

Answer registerCooldown(Call& call) {
    const CooldownSlot slot{call.integer("coolDownType")};
    // The title and flag slots are not accepted here, because they start along with the change
    // itself.
    requireWellFormed(slot == CooldownSlot::General || slot == CooldownSlot::WorldMissions);
    // Comes before the mission is booked, so that a slot still cooling down refuses before
    // anything is charged.
    beginCooldown(call, slot);
    // The meaning of dataSent1 depends on the slot: here it is the general's number, while
    // bookWorldMission reads it as the number of the mission.
    if (slot == CooldownSlot::General) call.ownCountry().GeneralsX = call.integer("dataSent1", 1, generalCount);
    if (slot == CooldownSlot::WorldMissions) bookWorldMission(call);
    return {};
}

// A letter in the outbox has no link to follow, so sending it is all the verification that there is.
Answer verifyAddress(Call& call) {
    const std::string& address = call.text("notificationEmail");
    GameState& account = call.ownAccount();
    require(Functions::validateEmail(address), Verify::BadEmail);
    // Only the address stored at present is refused as a repeat. Any other valid one replaces it.
    require(address != account.notificationEmail, Verify::AlreadySent);
    account.notificationEmail = address;
    account.notificationEmailStatus = 1;
    call.sendMail({address, "Your Taldris notifications", "This address is now verified. Press Reload in the game."});
    return {};
}

Answer storeNotificationKinds(Call& call) {
    int number = 0;
    // The fields are notifications1, notifications2 and so on, in the order of notificationTypes.
    // Reordering that list would store the settings under the wrong kinds.
    for (const auto kind : notificationTypes) {
        call.ownAccount().*kind = call.integer("notifications" + std::to_string(++number), 0, 1);
    }
    return {};
}

}  // namespace

// The two notification scripts run for Caller::Account and work on ownAccount, while the others
// change or read the caller's country.
Area leadersArea() {
    return {
        .scripts =
            {
                {"leader_information_get", loadLeader},
                {"leader_information_title_update", changeTitle},
                {"leader_information_flag_update", changeFlag},
                {"leader_information_contact_update", changeContact},
                {"leader_information_reset", resetCountry},
                {"leader_activate_cooldown", registerCooldown},
                {"notifications_verify", verifyAddress, {Verify::UnknownDevice, Verify::NotAccepted}, Caller::Account},
                {"notifications_update", storeNotificationKinds, {}, Caller::Account},
            },
    };
}

}  // namespace taldris::server
