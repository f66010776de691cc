/*
 * Builds the ordered tables that map the names in a server reply to fields of GameState, and uses
 * them to load a target. Small builders each yield one group of keys for the own side or the
 * target side; countryBlockKeys joins six of them, and the full tables add totals, factories,
 * partners and flags around that block. The finished tables are built once and then shared.
 * readWholeTarget clears the optional flags, reads the reply through the matching table and
 * finally records whose country is loaded. Since replies are also written from these tables, the
 * order of the entries matters as much as their names.
 */
#include "core/country_keys.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/resources.h"
#include "core/technologies.h"
#include "core/units.h"

namespace taldris {
namespace {

// Both choices must have one type T. OF_SIDE relies on this: it takes the type from the X field,
// so a pair whose X and Y fields differ in type does not compile.
template <class T>
T pick(CountrySide side, T own, T target) {
    return side == CountrySide::Own ? own : target;
}

// The field of that name on the side in question.
#define OF_SIDE(name) pick<Field<decltype(GameState::name##X)>>(side, &GameState::name##X, &GameState::name##Y)

// A key for each member of a family, such as "rWood" for the prefix "r".
template <class Family, class Member>
ReplyKeys familyKeys(std::string_view prefix, const Family& family, Member field) {
    // Two steps of indirection: `field` selects a column of the family's row, such as
    // ResourceInfo::stock, and what stands in that column is itself a GameState field. Prefix "f"
    // and stem "Wood" give "fWood". Keys come out in the order of the family table, so reordering
    // that table reorders the reply.
    ReplyKeys keys;
    for (const auto& info : family) keys.emplace_back(fmt::format("{}{}", prefix, info.stem), info.*field);
    return keys;
}

ReplyKeys identityKeys(CountrySide side) {
    return {{"playerID", OF_SIDE(PlayerID)},
            {"leaderName", OF_SIDE(LeaderName)},
            {"leaderTitle", OF_SIDE(LeaderTitle), Reading::Lenient},
            {"countryName", OF_SIDE(CountryName)},
            {"capitalName", OF_SIDE(CapitalName)},
            {"governmentType", OF_SIDE(GovernmentType)}};
}

ReplyKeys wealthKeys(CountrySide side) {
    return {{"turns", OF_SIDE(Turns)},
            {"turnsUsed", OF_SIDE(TurnsUsed)},
            {"land", OF_SIDE(Land)},
            // A missing figure keeps the own balance, but a target never inherits the money of the one before.
            {"money", OF_SIDE(Money), pick(side, Reading::KeepsOld, Reading::Lenient)},
            {"civilians", OF_SIDE(Civilians)},
            {"rebels", OF_SIDE(Rebels)}};
}

ReplyKeys armyKeys(CountrySide side) {
    ReplyKeys keys{{"troops", OF_SIDE(Troops)}, {"reserves", OF_SIDE(Reserves)}};
    // Chooses the column once for the whole loop. Weapons carry their full key, so no prefix is
    // added here, unlike in familyKeys.
    const auto count = pick(side, &UnitInfo::count, &UnitInfo::targetCount);
    for (const UnitInfo& weapon : weapons) keys.emplace_back(std::string(weapon.key), weapon.*count);
    return keys;
}

// Levels and protections share the prefix "tech", so a stem must not occur in both tables, or two
// fields would claim the same key. Protections bring an end time where technologies bring a level.
ReplyKeys technologyKeys(CountrySide side) {
    return joined({
        familyKeys("tech", technologies, pick(side, &TechnologyInfo::level, &TechnologyInfo::targetLevel)),
        familyKeys("tech", protections, pick(side, &ProtectionInfo::endTime, &ProtectionInfo::targetEndTime)),
    });
}

// Some keys differ from their field: "PlayerLangID" fills PlayerLang and "PlayerAllianceID" fills
// PlayerAlliance. The spelling, capitals included, is that of the reply.
ReplyKeys standingKeys(CountrySide side) {
    return {{"PlayerStatus", OF_SIDE(PlayerStatus)},       {"PlayerLangID", OF_SIDE(PlayerLang)},
            {"PlayerAllianceID", OF_SIDE(PlayerAlliance)}, {"PlayerAllianceName", OF_SIDE(PlayerAllianceName)},
            {"rankMilitary", OF_SIDE(RankMilitary)},       {"rankEconomy", OF_SIDE(RankEconomy)},
            {"rankTotalPower", OF_SIDE(RankTotalPower)},   {"worldRank", OF_SIDE(WorldRank)},
            {"lastPlayTime", OF_SIDE(LastPlayTime)},       {"fromCountry", OF_SIDE(FromCountry)}};
}

ReplyKeys totalKeys(CountrySide side) {
    return {{"totalFactories", OF_SIDE(totalFactories)}, {"totalResources", OF_SIDE(totalResources)}};
}

// These are numbers of partners. Whether the target is a partner of the player comes separately,
// in the "are..." flags of targetKeys.
ReplyKeys partnerCountKeys(CountrySide side) {
    return {{"tradePartners", OF_SIDE(tradePartners)}, {"researchPartners", OF_SIDE(researchPartners)},
            {"noSpyPartners", OF_SIDE(noSpyPartners)}, {"unPartners", OF_SIDE(unPartners)},
            {"friendship", OF_SIDE(friendship)},       {"allies", OF_SIDE(allies)}};
}

#undef OF_SIDE

// The own-country load alone brings the join time, and it alone insists on a whole leader title.
ReplyKeys ownBlockWithJoinTime() {
    // Works on its own copy of the block, so the target tables keep the lenient title and get no
    // join time.
    ReplyKeys keys = countryBlockKeys(CountrySide::Own);
    const auto find = [&](std::string_view name) { return std::ranges::find(keys, name, &ReplyKey::name); };
    // The result of `find` is used without a check, so "leaderTitle" and "fromCountry" must stay
    // in the block under exactly these names. The second search runs afresh for the insertion,
    // which places "joinTime" between "lastPlayTime" and "fromCountry".
    find("leaderTitle")->reading = Reading::Required;
    keys.insert(find("fromCountry"), {"joinTime", &GameState::JoinTimeX});
    return keys;
}

ReplyKeys newItemKeys() {
    return {TALDRIS_KEY(GeneralNews), TALDRIS_KEY(SpyNews),        TALDRIS_KEY(WarNews),
            TALDRIS_KEY(NewMessages), TALDRIS_KEY(NewOffers),      TALDRIS_KEY(NewShipments),
            TALDRIS_KEY(NewRequests), TALDRIS_KEY(NewResolutions), TALDRIS_KEY(PartnersRequests)};
}

// Optional is also the mark by which readWholeTarget finds what to reset. That loop takes the
// field as Field<int>, so an optional key in a target table must point to an int.
ReplyKey flag(std::string name, Field<int> field) {
    return {std::move(name), field, Reading::Optional};
}

// A whole target: what all three loads share, with each one's own flags before and after the resolutions.
ReplyKeys wholeTargetKeys(const ReplyKeys& permissions, const ReplyKeys& closing) {
    constexpr CountrySide side = CountrySide::Target;
    // The server time stands between the totals and the factories, as it does in the own-country
    // load.
    return joined({countryBlockKeys(side),
                   totalKeys(side),
                   {{"serverTime", &GameState::serverTimeY}},
                   factoryKeys(side),
                   partnerCountKeys(side),
                   permissions,
                   numberedKeys("resolutionType", resolutionTypesY),
                   closing});
}

}  // namespace

// Called for both sides, so a key added to one of these groups appears in the own load and in all
// three target loads.
ReplyKeys countryBlockKeys(CountrySide side) {
    return joined({identityKeys(side), wealthKeys(side), armyKeys(side), technologyKeys(side), standingKeys(side),
                   familyKeys("r", resources, pick(side, &ResourceInfo::stock, &ResourceInfo::targetStock))});
}

ReplyKeys factoryKeys(CountrySide side) {
    return familyKeys("f", resources, pick(side, &ResourceInfo::factories, &ResourceInfo::targetFactories));
}

ReplyKeys depositKeys() {
    return familyKeys("e", resources, &ResourceInfo::deposits);
}

// All 26 flags come first and then all 26 times; flag and time of one slot are not neighbours.
ReplyKeys cooldownKeys() {
    return joined({numberedKeys("coolDownType", coolDownTypes), numberedKeys("coolDownTime", coolDownTimes)});
}

const ReplyKeys& ownCountryKeys() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid and later calls cost nothing.
    static const ReplyKeys keys = joined({
        ownBlockWithJoinTime(),
        totalKeys(CountrySide::Own),
        {{"totalFreeLand", &GameState::totalFreeLandX},
         {"totalFactoriesValue", &GameState::totalFactoriesValueX},
         {"totalResourcesValue", &GameState::totalResourcesValueX},
         {"serverTime", &GameState::serverTimeX}},
        factoryKeys(CountrySide::Own),
        partnerCountKeys(CountrySide::Own),
        cooldownKeys(),
        numberedKeys("resolutionType", resolutionTypesX),
        newItemKeys(),
        {TALDRIS_KEY(totalPlayers), TALDRIS_KEY(resetDate), TALDRIS_KEY(checkElections)},
        depositKeys(),
        {TALDRIS_KEY(unitedNationsAllowEnter), {"selectedGeneral", &GameState::GeneralsX}},
        numberedKeys("mission", missionStatuses),
        numberedKeys("successRate", missionSuccessRates),
    });
    return keys;
}

const ReplyKeys& targetKeys(TargetLoad load) {
    // The lambda runs once and builds all three tables together. Its local groups are building
    // blocks that are copied into them.
    static const auto tables = [] {
        const ReplyKeys partnerships{flag("areTradePartners", &GameState::areTradePartnersY),
                                     flag("areResearchPartners", &GameState::areResearchPartnersY),
                                     flag("areNoSpyPartners", &GameState::areNoSpyPartnersY),
                                     flag("areUNPartners", &GameState::areUNPartnersY),
                                     flag("areFriendship", &GameState::areFriendshipY),
                                     flag("areAllies", &GameState::areAlliesY)};
        const ReplyKeys spying{flag("allowToSpy", &GameState::allowToSpyY)};
        // Kept apart from `spying` because this flag follows the resolutions while "allowToSpy"
        // precedes them. The war flags are split in the same way.
        const ReplyKeys spyingEnd{flag("connectedNotAllowSpy", &GameState::connectedNotAllowSpy)};
        const ReplyKeys war{flag("allowToWar", &GameState::allowToWarY), flag("allowToBomb", &GameState::allowToBombY)};
        const ReplyKeys warEnd{flag("connectedNotAllowWar", &GameState::connectedNotAllowWar),
                               flag("selectedGeneral", &GameState::GeneralsY)};
        // In the order of TargetLoad.
        return std::array{wholeTargetKeys(joined({partnerships, spying, war}), joined({spyingEnd, warEnd})),
                          wholeTargetKeys(war, warEnd), wholeTargetKeys(spying, spyingEnd)};
    }();
    // The enum value is the index, so a new TargetLoad needs its table at the same position in the
    // array.
    return tables[static_cast<std::size_t>(load)];
}

void readWholeTarget(GameState& state, const JsonValue& payload, TargetLoad load) {
    // The load of a chosen player is the one that knows every flag.
    for (const ReplyKey& key : targetKeys(TargetLoad::ChosenPlayer)) {
        // A load for spying carries neither the partnership nor the war flags. Without this reset,
        // areAlliesY or GeneralsY from a player chosen earlier would still be set for the new
        // target.
        if (key.reading == Reading::Optional) state.*std::get<Field<int>>(key.field) = 0;
    }
    // Must follow the reset, which would otherwise wipe the flags just read.
    readKeys(state, payload, targetKeys(load));
    // PlayerIDY is filled by the read above, under "playerID", so this line has to come last.
    state.loadedTargetID = state.PlayerIDY;
}

}  // namespace taldris
