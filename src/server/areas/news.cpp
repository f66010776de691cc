// The four news lists, the past that fills them at first, and the world missions.

#include "server/areas/news.h"

#include <algorithm>

#include "core/numbers.h"
#include "core/technologies.h"
#include "news/news_rules.h"
#include "news/world_mission_rules.h"
#include "presentation/news/mission_roll.h"
#include "presentation/news/world_missions.h"
#include "server/areas.h"
#include "server/areas/espionage.h"
#include "server/areas/war.h"

namespace taldris::server {
namespace {

using enum WarOperation;

// The first two go with the script's entry in newsArea, and noteInvestigation raises the third,
// which is 4.
enum class Investigation { BadClientKey = 2, UnknownPlayer, NoSuchNews };

constexpr int hour = 3600;
// Appended to the queries, hence the space in front. The id settles the order of news from the
// same second, so that pages do not shuffle between loads.
const std::string newestFirst = " ORDER BY timeSent DESC, idNews DESC";

// Spy and war rows both have an attacker and a defender, so one function can add the names to
// either.
Answer missionList(Call& call, std::vector<Json> rows) {
    return listAnswer(std::move(rows), {.page = call.integer("cPage"), .complete = [&](Json& row) {
                                            call.addNames(row, "attacker");
                                            call.addNames(row, "defender");
                                        }});
}

Answer listGeneralNews(Call& call) {
    // Marks the whole list as seen, not just the page that was asked for.
    call.sql.run("UPDATE general_news SET seen = 1 WHERE playerID = ?", call.playerId);
    return listAnswer(call.sql.rows("SELECT * FROM general_news WHERE playerID = ?" + newestFirst, call.playerId),
                      {.page = call.integer("cPage")});
}

// Missions against a player's own rebels have the player on both sides. They are left out of the
// list, though the update marks them as seen too.
Answer listSpyNews(Call& call) {
    call.sql.run("UPDATE spy_news SET seen = 1 WHERE defenderID = ?", call.playerId);
    return missionList(call,
                       call.sql.rows("SELECT * FROM spy_news WHERE defenderID = ?1 AND attackerID != ?1" + newestFirst,
                                     call.playerId));
}

std::vector<Json> warsOf(Call& call, int playerId) {
    return call.sql.rows("SELECT * FROM war_news WHERE ? IN (attackerID, defenderID)" + newestFirst, playerId);
}

// Lists the wars that the caller started as well, but only those suffered have a `seen` to set for
// the caller.
Answer listOwnWars(Call& call) {
    call.sql.run("UPDATE war_news SET seen = 1 WHERE defenderID = ?", call.playerId);
    return missionList(call, warsOf(call, call.playerId));
}

// With neither an id nor a name, this lists every war. If both are posted, the id decides and the
// name is not looked up.
Answer listWorldWars(Call& call) {
    int playerId = call.integer("selectedPlayerID");
    const std::string& name = call.text("selectedCountryName");
    if (playerId == 0 && name.empty()) {
        return missionList(call, call.sql.rows("SELECT * FROM war_news" + newestFirst));
    }
    if (playerId == 0)
        playerId = call.sql.value("SELECT playerID FROM countries WHERE countryName = ? COLLATE NOCASE", name);

    // A search must not give away who was behind a secret operation.
    auto rows = warsOf(call, playerId);
    // Only rows in which the searched country is the hidden attacker are dropped. If country 7
    // struck country 9 in secret, a search for 7 leaves the battle out and a search for 9 keeps
    // it.
    std::erase_if(rows, [&](const Json& row) {
        return row["attackerID"] == playerId &&
               hidesAttacker(WarOperation{row["missionType"].get<int>()}, row["missionWin"].get<int>());
    });
    return missionList(call, std::move(rows));
}

// The device rolls the investigation, so there is nothing to keep.
Answer noteInvestigation(Call& call) {
    // Only the defender of a mission may investigate it, so the news must be the caller's own.
    require(call.sql.exists("SELECT 1 FROM spy_news WHERE idNews = ? AND defenderID = ?", call.integer("spyID"),
                            call.playerId),
            Investigation::NoSuchNews);
    return {};
}

// Each was fought a few hours before the one above it, between countries close in strength that are not allies.
void seedWars(Transaction& world) {
    constexpr WarOperation operations[] = {TotalWar,         BombMilitary,  ConventionalMissiles, NavalAttack,
                                           BorderSkirmish,   DeepSeaAttack, SeekAndDestroy,       BombCivilians,
                                           ArtilleryBarrage, StealthAttack, BombIndustry,         StormAtSea,
                                           TotalWar,         Blackjack};
    constexpr int missiles = 20;
    int attackerId = lastComputerId;
    int secondsAgo = 0;
    for (const WarOperation operation : operations) {
        // The 14 battles lie 3 to 42 hours back. Attackers step down by 2 from lastComputerId, and
        // the last defender is lastComputerId - 30. Each further operation needs two more computer
        // countries below that.
        recordBattle(world, {attackerId, attackerId - 4, operation, missiles}, secondsAgo += 3 * hour);
        attackerId -= 2;
    }
}

// The news of the last days and a head start in the world missions, so that there is something to see at once.
void giveAPast(Transaction& world, int playerId) {
    // Computer countries are founded without a past of their own.
    if (isComputer(playerId)) return;
    // These are in no alliance, since a battle against a member would bar the player from joining it.
    constexpr int rivals[] = {20, 17, 23};
    constexpr int missiles = 15;
    recordBattle(world, {rivals[0], playerId, BorderSkirmish}, 2 * hour);
    recordBattle(world, {rivals[1], playerId, ConventionalMissiles, missiles}, 10 * hour);
    recordBattle(world, {rivals[2], playerId, BombMilitary}, 26 * hour);
    recordSpyMission(world, {rivals[0], playerId, SpyMission::StealMoney, 3 * hour});
    recordSpyMission(world, {rivals[1], playerId, SpyMission::MilitaryIntelligence, 12 * hour});
    recordSpyMission(world, {rivals[2], playerId, SpyMission::BombAirbase, 28 * hour});

    GameState& country = world.country(playerId);
    // The newcomer's present troops, turns and money are announced as if they had just been
    // gained. Nothing is added to them here.
    world.addGeneralNews(playerId, NewsType::TroopsGained, country.TroopsX);
    world.addGeneralNews(playerId, NewsType::TurnsGained, country.TurnsX);
    world.addGeneralNews(playerId, NewsType::MoneyGained, saturate64(country.MoneyX));

    // Ocean Treasures starts with all the points for certain success, so one mission can be won at
    // once. The others get a quarter: 50 if 200 are needed.
    for (const WorldMissionInfo& mission : worldMissions) {
        const int certain = News::pointsForCertainSuccess(mission.id);
        country.*mission.points() = mission.id == WorldMission::OceanTreasures ? certain : certain / 4;
    }
}

// Raises the technologies that belong to the mission, then adds its one grant in land, weapons,
// turns or money.
void grantRewards(GameState& country, WorldMission mission, int treasure) {
    for (const auto& [levels, id] : News::missionGains(mission)) {
        const TechnologyInfo& technology = *findTechnology(id);
        // A level stops at its maximum: 9 plus 3 with a maximum of 10 gives 10.
        country.*technology.level = std::min(country.*technology.level + levels, technology.maxLevel);
    }
    const int amount = News::missionGrant(mission);
    switch (mission) {
        case WorldMission::Moon:
            return addTo(country.LandX, amount);
        case WorldMission::Ark:
            return addTo(country.AntiBallisticMissilesX, amount);
        case WorldMission::AlienTechnology:
            return addTo(country.AntiAirX, amount);
        case WorldMission::SpaceStation:
            return addTo(country.BallisticMissilesX, amount);
        case WorldMission::Teleportation:
            return addTo(country.TurnsX, amount);
        default:
            // Missions not named above pay in money. The treasure is 0 except for Ocean Treasures,
            // as bookWorldMission accepts no other value.
            country.MoneyX += amount + treasure;
    }
}

}  // namespace

void bookWorldMission(Call& call) {
    // Missions are numbered from 1 in the form and from 0 in the array.
    const WorldMissionInfo& mission = worldMissions[call.integer("dataSent1", 1, worldMissionCount) - 1];
    const NewsType outcome{call.integer("dataSent2")};
    const bool succeeded = outcome == missionResultCode(mission.id, true);
    const bool hasTreasure = succeeded && mission.id == WorldMission::OceanTreasures;
    // Without a successful treasure hunt the upper limit is 0, so a posted treasure is not
    // accepted.
    const int treasure = call.integer("dataSent3", 0, hasTreasure ? News::largestTreasure : 0);
    GameState& country = call.ownCountry();
    // The posted outcome must be one of this mission's own two results, not just any kind of news.
    requireWellFormed(succeeded || outcome == missionResultCode(mission.id, false));
    // A mission that has succeeded has status 1 and cannot be booked again. One that failed keeps
    // 0 and may be tried once more.
    requireWellFormed(country.*mission.status() == 0 && canAffordMission(country, mission));

    // The charge and the news come before the outcome is looked at, because a failed mission costs
    // the same and is reported too.
    chargeMission(country, mission);
    call.addGeneralNews(call.playerId, outcome, treasure);
    if (!succeeded) return;
    country.*mission.status() = 1;
    grantRewards(country, mission.id, treasure);
}

// seedWars fills the world's own war news, while giveAPast runs for a country that is founded.
Area newsArea() {
    return {.scripts = {{"news_get_general_data", listGeneralNews},
                        {"news_get_spy_data", listSpyNews},
                        {"news_get_war_data", listOwnWars},
                        {"news_get_world_war_data", listWorldWars},
                        {"news_investigate_spy",
                         noteInvestigation,
                         {Investigation::UnknownPlayer, Investigation::BadClientKey}}},
            .seed = seedWars,
            .countryFounded = giveAPast};
}

}  // namespace taldris::server
