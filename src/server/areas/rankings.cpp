/*
 * Turns time spent at world rank 1 into Hall of Fame entries and serves what follows from them.
 * `watchTheTop` keeps the leader and the start of the reign in `world_leader`; when the reign has
 * lasted `secondsAtTheTop`, the country is entered and the next season begins. The season is
 * counted from the entries, so the ranking header and new entries agree on it. Achievements are
 * worked out on demand from land, entries and claimed numbers, and a claim pays tokens to the
 * account.
 */
#include "core/code_of.h"
#include "core/numbers.h"
#include "server/areas.h"
#include "server/areas/players.h"
#include "server/countries.h"
#include "social/achievements.h"
#include "social/social_requests.h"

// The power rankings, the Hall of Fame and the achievements.
namespace taldris::server {
namespace {

// The missing 4 is taken: `rankingsArea` passes it as `badClientKey` for claims.
enum class Refused { CountryLost = 2, UnknownPlayer = 3, NotClaimable = 5 };

// With these 12 entries seeded, the first season that is really played is number 13.
constexpr int pastSeasons = 12;
// The `registerActive` of a season that is explained to the player, but pays nothing.
constexpr int seasonWithoutPrizes = 3;

// An entry outlives its country, and an achievement belongs to the account. `world_leader` has one row.
constexpr std::string_view schema = R"(
    CREATE TABLE world_leader (playerID INTEGER NOT NULL, since INTEGER NOT NULL);
    INSERT INTO world_leader VALUES (0, 0);
    CREATE TABLE hall_of_fame (season INTEGER PRIMARY KEY, playerID INTEGER NOT NULL, entry TEXT NOT NULL);
    CREATE TABLE achievements (playerID INTEGER NOT NULL, number INTEGER NOT NULL, PRIMARY KEY (playerID, number));)";

// By `Ranking`, from 1.
constexpr std::array rankingQueries{"SELECT playerID FROM countries ORDER BY worldRank",
                                    "SELECT playerID FROM countries ORDER BY rankMilitary DESC, playerID",
                                    "SELECT playerID FROM countries ORDER BY rankEconomy DESC, playerID"};

// One more than the entries so far. This holds only while entries are never deleted: after a
// deletion the next number could already be taken, and the primary key would reject the insert.
int currentSeason(Transaction& world) {
    return world.sql.value("SELECT count(*) FROM hall_of_fame") + 1;
}

// Stores a snapshot as JSON text, so later changes to the country, or its end, leave the entry as
// it was. The time is a parameter because a reign may have ended before the world got round to
// noticing it.
void enterHallOfFame(Transaction& world, int playerId, std::int64_t time) {
    const GameState country = world.described(playerId);
    const int season = currentSeason(world);
    Json entry = rankedValues(country);
    entry.update({{"hallOfFameIDZ", season},
                  {"landZ", country.LandX},
                  {"civiliansZ", country.CiviliansX},
                  {"timeEnterZ", time},
                  {"gameSeasonZ", season},
                  {"rewardStatusZ", 0},
                  {"playerRewardZ", ""}});
    if (country.PlayerAllianceX == 0) entry["allianceNameZ"] = "---";
    world.sql.run("INSERT INTO hall_of_fame VALUES (?, ?, ?)", season, playerId, entry.dump());
}

void seedHallOfFame(Transaction& world) {
    // Runs from the oldest to the newest, because each entry takes the next season number: `ago` =
    // 12 becomes season 1 and `ago` = 1 becomes season 12. The countries `lastComputerId` - 12 to
    // `lastComputerId` - 1 must exist by then.
    for (int ago = pastSeasons; ago >= 1; --ago) {
        enterHallOfFame(world, lastComputerId - ago, world.now - std::int64_t{ago} * secondsAtTheTop);
    }
}

// The week starts anew with each change at the top, and with each season.
void watchTheTop(Transaction& world) {
    const int first = world.sql.value("SELECT playerID FROM countries WHERE worldRank = 1");
    // A row is found only if the same country still leads. After a change at the top the check of
    // the reign is skipped and the new leader's time starts below.
    if (const auto reign = world.sql.row("SELECT since FROM world_leader WHERE playerID = ?", first)) {
        const std::int64_t end = reign->at("since").get<std::int64_t>() + secondsAtTheTop;
        if (world.now < end) return;
        // The entry is dated to the moment the reign was complete, not to the moment of this call.
        enterHallOfFame(world, first, end);
    }
    // Counts from now, not from `end`, so one call enters at most one season, even if several
    // reign lengths have gone by since the last.
    world.sql.run("UPDATE world_leader SET playerID = ?, since = ?", first, world.now);
}

Answer listRanking(Call& call) {
    const int ranking = call.integer("powerSelection", codeOf(Ranking::Total), codeOf(Ranking::Economic));
    // Just a carrier for the header: `objectOf` reads the season keys from a GameState, and only
    // the fields they need are set.
    GameState season;
    season.registerActive = seasonWithoutPrizes;
    season.worldSeason = currentSeason(call);
    season.timeEnterHallOfFame = call.sql.value("SELECT since FROM world_leader");
    // Rankings count from 1 and the array from 0, so a new ranking needs its query at the matching
    // place. The rows hold bare player numbers, which `complete` replaces with cards as this
    // caller may see them.
    return listAnswer(call.sql.rows(rankingQueries.at(ranking - 1)),
                      {.page = call.integer("cPage"),
                       .totalKey = "totalPlayers",
                       .header = objectOf(season, seasonKeys()),
                       .complete = [&](Json& row) { row = cardPayload(call, row["playerID"]); }});
}

Answer listHallOfFame(Call& call) {
    return listAnswer(call.sql.rows("SELECT entry FROM hall_of_fame ORDER BY season DESC"),
                      {.page = call.integer("cPage"), .totalKey = "totalPlayers", .complete = [](Json& row) {
                           // `get` copies the text out before the row that holds it is
                           // overwritten.
                           row = Json::parse(row["entry"].get<std::string>());
                       }});
}

// All that the caller's achievements depend on.
GameState progressOf(Call& call) {
    watchTheTop(call);  // no time passes by itself before a script that needs no country
    GameState progress;
    // An account without a country keeps the default land, while its entries and claimed
    // achievements still count.
    if (const GameState* country = call.findCountry(call.playerId)) progress.LandX = country->LandX;
    progress.enterToHallOfFame = int{call.sql.exists("SELECT 1 FROM hall_of_fame WHERE playerID = ?", call.playerId)};
    for (const int number : call.sql.column("SELECT number FROM achievements WHERE playerID = ?", call.playerId)) {
        // `claimed` points to a member of GameState. The lookup needs no check because numbers
        // enter the table only through `claimAchievement`, which has found them first; an
        // achievement dropped from the catalogue would break that for players who claimed it.
        progress.*findAchievement(number)->claimed = 1;
    }
    return progress;
}

Answer loadAchievements(Call& call) {
    return objectAnswer(objectOf(progressOf(call), achievementKeys()));
}

Answer claimAchievement(Call& call) {
    const AchievementInfo* achievement = findAchievement(call.integer("achievementID"));
    requireWellFormed(achievement != nullptr);
    const GameState* country = call.findCountry(call.playerId);
    // A caller without a country may go on; only one whose country is finished is refused.
    require(!country || !isFinished(*country), Refused::CountryLost);
    // `progressOf` brings the top up to date first, so a reign that is complete by now already
    // counts for this claim.
    require(stateOf(progressOf(call), *achievement) == AchievementState::Claimable, Refused::NotClaimable);

    // This row makes `progressOf` report the achievement as claimed from now on, and the primary
    // key allows just one per player.
    call.sql.run("INSERT INTO achievements VALUES (?, ?)", call.playerId, achievement->number);
    addTo(call.ownAccount().tokensNum, achievement->reward);
    return {};
}

}  // namespace

Area rankingsArea() {
    return {.schema = schema,
            .scripts = {{"power_get_data", listRanking},
                        {"power_hall_of_fame_get_data", listHallOfFame},
                        {"achievements_get", loadAchievements, {}, Caller::Account},
                        {"achievements_update",
                         claimAchievement,
                         {.unknownPlayer = Refused::UnknownPlayer, .badClientKey = 4},
                         Caller::Account}},
            .seed = seedHallOfFame,
            .timePasses = watchTheTop};
}

}  // namespace taldris::server
