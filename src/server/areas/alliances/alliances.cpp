// The area's tables, and looking alliances and their members up.

#include "server/areas/alliances/alliances.h"

#include "server/areas/players.h"

namespace taldris::server::alliances {
namespace {

// Numbers are never used twice, for messages and joint attacks go on naming an alliance that is gone.
constexpr std::string_view schema = R"(
    CREATE TABLE alliances (
        allianceID INTEGER PRIMARY KEY AUTOINCREMENT,
        allianceName TEXT NOT NULL UNIQUE COLLATE NOCASE,
        allianceLeaderID INTEGER NOT NULL,
        allianceFlag INTEGER NOT NULL,
        allianceDescription TEXT NOT NULL,
        allianceTime INTEGER NOT NULL,
        allianceBank INTEGER NOT NULL DEFAULT 0,
        passwordHash TEXT NOT NULL,               -- empty when anyone may join
        invitationHash TEXT NOT NULL DEFAULT '',  -- of the guest password in the latest invitation
        electionsTimeEnd INTEGER NOT NULL DEFAULT 0);
    CREATE INDEX countries_by_alliance ON countries (PlayerAllianceID);
    CREATE TABLE alliance_departures (
        playerID INTEGER NOT NULL,
        allianceID INTEGER NOT NULL,
        kicked INTEGER NOT NULL,
        time INTEGER NOT NULL);
    CREATE TABLE alliance_bank (
        allianceID INTEGER NOT NULL REFERENCES alliances ON DELETE CASCADE,
        dPlayerID INTEGER NOT NULL REFERENCES countries ON DELETE CASCADE,
        dType INTEGER NOT NULL,
        dMoney INTEGER NOT NULL,
        dTime INTEGER NOT NULL);
    CREATE TABLE alliance_nominees (
        nomineeID INTEGER PRIMARY KEY,
        allianceID INTEGER NOT NULL REFERENCES alliances ON DELETE CASCADE,
        playerID INTEGER NOT NULL UNIQUE);
    CREATE TABLE alliance_votes (
        voteID INTEGER PRIMARY KEY,
        voterID INTEGER NOT NULL UNIQUE,
        nomineeID INTEGER NOT NULL REFERENCES alliance_nominees ON DELETE CASCADE);
    CREATE TABLE joint_attacks (
        idJoint INTEGER PRIMARY KEY,
        allianceID INTEGER NOT NULL REFERENCES alliances ON DELETE CASCADE,
        jSenderID INTEGER NOT NULL REFERENCES countries ON DELETE CASCADE,
        jointMessage INTEGER NOT NULL,
        jTargetID INTEGER NOT NULL,
        jTargetName TEXT NOT NULL,
        jointTime INTEGER NOT NULL,
        messageTime INTEGER NOT NULL);
    CREATE TABLE joint_attack_members (
        idJoint INTEGER NOT NULL REFERENCES joint_attacks ON DELETE CASCADE,
        memberID INTEGER NOT NULL,
        UNIQUE (idJoint, memberID));)";

// A number wins over a name.
Answer loadAlliance(Call& call) {
    // The name is looked up only when the number is 0 or less. An unknown name gives 0, for which
    // summaryOf finds no row and refuses with code 4.
    int allianceId = call.integer("selectedAllianceID");
    if (allianceId <= 0) {
        allianceId = call.sql.value("SELECT allianceID FROM alliances WHERE allianceName = ?",
                                    call.text("selectedAllianceName"));
    }
    Json alliance = summaryOf(call, allianceId);
    alliance.update(electionFigures(call, allianceId));
    return objectAnswer(alliance);
}

// The query walks the countries and not the alliances, so an alliance without members is not
// listed, and countries without an alliance fall out by the test on id. Ordering by id last keeps
// equal alliances in a fixed order, or they could change pages between two requests. Rows start as
// bare numbers, and the full summary is built only for those on the page: with 30 alliances, 10
// summaries and not 30.
Answer listAlliances(Call& call) {
    return listAnswer(
        call.sql.rows("SELECT PlayerAllianceID AS id FROM countries WHERE id > 0 GROUP BY id "
                      "ORDER BY total(rankTotalPower) DESC, id"),
        {.page = call.integer("cPage"), .complete = [&](Json& row) { row = summaryOf(call, row["id"]); }});
}

Answer listMembers(Call& call) {
    const int allianceId = call.integer("allianceID");
    const std::vector<int> members = membersOf(call, allianceId);
    // Each row starts as a player's number and is replaced by that player's card, again only for
    // the page that is sent. The header is built before the list is looked at, so an unknown
    // alliance is refused there.
    return listAnswer({members.begin(), members.end()}, {.page = call.integer("cPage"),
                                                         .header = summaryOf(call, allianceId),
                                                         .complete = [&](Json& row) { row = cardPayload(call, row); }});
}

}  // namespace

// The code comes from the script, because the same refusal has different numbers: 3 when an
// election is started, 4 for a deposit.
int ownAlliance(Call& call, Code otherwise) {
    const int allianceId = call.ownCountry().PlayerAllianceX;
    require(allianceId > 0, otherwise);
    return allianceId;
}

int leaderOf(Transaction& world, int allianceId) {
    return world.sql.value("SELECT allianceLeaderID FROM alliances WHERE allianceID = ?", allianceId);
}

std::string nameOf(Transaction& world, int allianceId) {
    return world.sql.value<std::string>("SELECT allianceName FROM alliances WHERE allianceID = ?", allianceId);
}

// Saves first because the query reads the tables, and a change that is still held in a loaded
// country would be missing from them. The numbers come back as a list of their own, so a caller
// may write to the world while it walks them.
std::vector<int> membersOf(Transaction& world, int allianceId) {
    world.save();
    return world.sql.column("SELECT playerID FROM countries WHERE PlayerAllianceID = ? ORDER BY worldRank", allianceId);
}

// The figures are sums over the members, made afresh for each call, and one of them depends on who
// asks.
Json summaryOf(Call& call, int allianceId) {
    // ?1 is the alliance, ?2 the caller and ?3 the moment before which a kick no longer counts.
    // Were the waiting period 500 seconds, a kick at 1000 would set kickCheck up to 1499 and clear
    // it at 1500. The password's hash is reduced to 0 or 1 and does not leave the server. GROUP BY
    // matters even for a single alliance: without it the sums would give a row for an alliance
    // that does not exist, and the refusal below would never come.
    auto summary = call.sql.row(R"(
        SELECT allianceID, allianceName, allianceLeaderID, allianceFlag, allianceDescription, allianceTime, allianceBank,
               passwordHash != '' AS alliancePassword, count(*) AS allianceJoin,
               CAST(total(rankMilitary) AS INTEGER) AS allianceMilitaryPower,
               CAST(total(rankEconomy) AS INTEGER) AS allianceEconomyPower,
               CAST(total(rankTotalPower) AS INTEGER) AS allianceTotalPower,
               EXISTS (SELECT 1 FROM alliance_departures gone
                       WHERE gone.playerID = ?2 AND gone.allianceID = ?1 AND kicked AND time > ?3) AS kickCheck
        FROM alliances JOIN countries ON PlayerAllianceID = allianceID WHERE allianceID = ?1 GROUP BY allianceID)",
                                allianceId, call.playerId, call.now - waitingPeriod);
    require(summary.has_value(), emptyListCode);
    addLeader(call, *summary, "allianceLeader");
    return *summary;
}

// The names are first written to a separate object, since addNames uses fixed keys. That lets one
// row take two roles, as a vote does with its voter and its nominee, without one overwriting the
// other.
void addLeader(Transaction& world, Json& row, const std::string& role) {
    Json leader{{"ID", row.at(role + "ID")}};
    world.addNames(leader, "");
    row[role + "Name"] = leader["LeaderName"];
    row[role + "Title"] = leader["LeaderTitle"];
    row[role + "Country"] = leader["CountryName"];
}

// A balance equal to the price is enough. This only checks and takes nothing off.
void requireTokens(Call& call, int price, Code otherwise) {
    require(call.ownAccount().tokensNum >= price, otherwise);
}

}  // namespace taldris::server::alliances

namespace taldris::server {

// Since advanceElections is the timePasses hook, votes that have come due are cast and finished
// elections counted before a player's script looks at the alliance.
Area alliancesArea() {
    using namespace alliances;
    Area area{.schema = schema,
              .scripts = {{"alliance_get_data", loadAlliance},
                          {"alliance_get_lists", listAlliances},
                          {"alliance_get_members", listMembers}},
              .seed = seedAlliances,
              .countryDeleted = removeMember,
              .timePasses = advanceElections};
    // The lists are temporaries whose scripts are copied into the area. The copies' action names
    // stay valid because they are views of string literals.
    for (const auto& more : {membershipScripts(), bankScripts(), electionScripts(), sendingScripts()}) {
        area.scripts.insert(area.scripts.end(), more.begin(), more.end());
    }
    return area;
}

}  // namespace taldris::server
