// The alliances of the computer countries. Nine countries stay unaligned, and join the ones that players found.

#include "alliances/computer_alliances.h"
#include "diplomacy/catalogue.h"
#include "server/areas/alliances/alliances.h"

namespace taldris::server::alliances {
namespace {

struct ComputerAlliance {
    Charter charter;
    std::vector<int> members;  // the leader first
    // A password that the alliance's own description gives away is stored as worked out once, here: hashing it in
    // every new world would hold 16 MB for a tenth of a second of the game's first start.
    std::string_view passwordHash = {};
};

// "Silent", hashed as every password is.
constexpr std::string_view silentPasswordHash =
    "a483c3de064a9d4a94a0324e83a19f24:"
    "0224b50e94389cad7718b65ab9a44d84d069a785ba4d554a0b7ba09ca6682fee";

std::vector<ComputerAlliance> computerAlliances() {
    return {
        {{"Concord", 183}, {37, 39, 34, 31, 29, 26, 24, 21, 18, 16, 13, 11, 8, 6, 3}},
        {{"IronPact", 184}, {41, 32}},
        {{"Silent", 185}, {40, 28}, silentPasswordHash},
        {{"Merchants", 186}, {38, 22}},
        {{"NorthStar", 187}, {36, 10}},
        {{"Tidewatch", 188}, {35, 15}},
        {{"Sunward", 189}, {33}},
        {{"Highlanders", 190}, {30}},
        {{"Nomads", 191}, {25}},
        {{"Lanterns", 192}, {19}},
        {{"Freehold", 193}, {12}},
        {{"Underdogs", 194}, {5}},
    };
}

// Every member has paid in once, on an earlier day.
void openBank(Transaction& world, int allianceId, const std::vector<int>& members) {
    constexpr int giftPerPlayerNumber = 25;  // so the stronger have given more
    for (const int member : members)
        creditBank(world, allianceId, member, member * giftPerPlayerNumber, world.now - day - member * hour);
}

// The largest alliance has called for an attack on each of the others, or on its leader. The latest calls still run.
void planAttacks(Transaction& world, const std::vector<ComputerAlliance>& all) {
    constexpr int hours = 72;
    constexpr std::int64_t interval = 10 * hour;
    const std::vector<int>& members = all.front().members;
    for (std::size_t index = 1; index < all.size(); ++index) {
        const int age = static_cast<int>(index);
        const int leader = all[index].members.front();
        const bool onAlliance = age % 2 == 1;
        proposeAttack(world, {.senderId = members[index - 1],
                              .kind = onAlliance ? Catalogue::attackOnAlliance : Catalogue::attackOnPlayer,
                              .targetId = onAlliance ? world.country(leader).PlayerAllianceX : leader,
                              .hours = hours,
                              .start = world.now - age * interval,
                              .followers = static_cast<int>(all.size()) - age});
    }
}

}  // namespace

void seedAlliances(Transaction& world) {
    const std::vector<ComputerAlliance> all = computerAlliances();
    for (auto [charter, members, passwordHash] : all) {
        // The client shows a description that is still this one in the player's language.
        charter.description = Alliance::computerAllianceDescription(charter.name);
        const int allianceId = found(world, members.front(), charter);
        if (!passwordHash.empty()) {
            world.sql.run("UPDATE alliances SET passwordHash = ? WHERE allianceID = ?", std::string(passwordHash),
                          allianceId);
        }
        for (const int member : members) admit(world, member, allianceId);
        openBank(world, allianceId, members);
    }
    planAttacks(world, all);
}

}  // namespace taldris::server::alliances
