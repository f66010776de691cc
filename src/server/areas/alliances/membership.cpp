// Founding, joining, leaving and running an alliance.

#include "alliances/alliance_rules.h"
#include "alliances/computer_alliances.h"
#include "core/cooldowns.h"
#include "presentation/map_countries.h"
#include "screens/base/typed_name.h"
#include "server/areas/alliances/alliances.h"
#include "server/areas/diplomacy.h"

namespace taldris::server::alliances {
namespace {

// The codes count up from NameLength, so NoTokens is 8. A name put in between would shift those
// after it.
enum class Create { NameLength = 3, BadPassword, NameNotAllowed, NameTaken, AlreadyMember, NoTokens };
enum class Join { WrongPassword = 3, AlreadyMember, KickedRecently, RecentBattle };
enum class Leave { NotMember = 3, TooSoon };
enum class Kick { NotMember = 3, NotLeader, LimitReached };
enum class Update { BadPassword = 3, DescriptionTooLong, DescriptionNotAllowed, NotLeader, Rejected };

constexpr int kicksPerDay = 5;
// So that a founder has someone to lead, pay and expel.
constexpr int foundingPartners = 3;
// Wider than the rule itself, so a description between one and four times the limit gets as far as
// update and is answered there with DescriptionTooLong.
constexpr std::size_t longestPostedDescription = 4 * Alliance::longestDescription;

// A password that the filter would change is refused rather than altered, so that nobody ends up
// with one other than the one typed.
bool isValidPassword(const std::string& password) {
    return password.size() <= Alliance::longestPassword && Alliance::filteredPassword(password) == password;
}

// An empty result means that the alliance has no lock, which opensDoor reads as open to everyone.
// In update an empty entry never gets here, so noPassword is how a leader takes the lock off.
std::string storedPassword(Transaction& world, const std::string& password) {
    return password.empty() || password == Alliance::noPassword ? "" : world.secrets.hashSecret(password);
}

// With no password of its own the alliance admits whatever was typed. The invitation's hash works
// beside the alliance's own, but an empty one means that no invitation is out and must not be
// compared.
bool opensDoor(Call& call, const Json& alliance, const std::string& password) {
    const std::string own = alliance["passwordHash"];
    const std::string guest = alliance["invitationHash"];
    return own.empty() || call.secrets.matchesHash(password, own) ||
           (!guest.empty() && call.secrets.matchesHash(password, guest));
}

// The join gives a row for each party to a battle. The caller is in no alliance when join asks
// this, so a party that belongs to this one is the caller's opponent. What counts is the
// opponent's alliance today, not the one at the time of the battle.
bool hasFought(Call& call, int allianceId) {
    return call.sql.exists(R"(
        SELECT 1 FROM war_news JOIN countries ON playerID IN (attackerID, defenderID)
        WHERE ?1 IN (attackerID, defenderID) AND PlayerAllianceID = ?2 AND timeSent > ?3)",
                           call.playerId, allianceId, call.now - waitingPeriod);
}

// The departure is written first, because removeMember sets the alliance number to 0 and the row
// would then name no alliance. These rows are what join reads for the waiting period and kick for
// its daily limit.
void depart(Transaction& world, int playerId, bool kicked) {
    world.sql.run("INSERT INTO alliance_departures VALUES (?, ?, ?, ?)", playerId,
                  world.country(playerId).PlayerAllianceX, int{kicked}, world.now);
    removeMember(world, playerId);
}

// The first requirement that fails decides the answer. Tokens come last, so a bad name or password
// is reported ahead of a missing price.
Answer create(Call& call) {
    const Charter charter{call.text("selectedAllianceName"), call.integer("selectedFlag", 1, Map::lastFlagId),
                          std::string(Alliance::foundingDescription()), call.text("selectedAlliancePassword")};
    require(hasNameLength(charter.name), Create::NameLength);
    require(isValidPassword(charter.password), Create::BadPassword);
    require(Alliance::filteredName(charter.name) == charter.name, Create::NameNotAllowed);
    require(!call.sql.exists("SELECT 1 FROM alliances WHERE allianceName = ?", charter.name), Create::NameTaken);
    require(call.ownCountry().PlayerAllianceX == 0, Create::AlreadyMember);
    requireTokens(call, Constants::TokensNeedForCreateAlliance, Create::NoTokens);

    const int allianceId = found(call, call.playerId, charter);
    // The founder is already admitted by found, so this adds partners only. They are the unaligned
    // computer countries with the lowest numbers; when fewer than three are free, the alliance
    // simply starts smaller.
    for (const int partner : call.sql.column(
             "SELECT playerID FROM countries WHERE PlayerAllianceID = 0 AND playerID <= ? ORDER BY playerID LIMIT ?",
             lastComputerId, foundingPartners)) {
        admit(call, partner, allianceId);
    }
    return valueAnswer("user", allianceId);
}

Answer join(Call& call) {
    const int allianceId = call.integer("allianceID");
    require(call.ownCountry().PlayerAllianceX == 0, Join::AlreadyMember);
    const auto alliance = call.sql.row("SELECT * FROM alliances WHERE allianceID = ?", allianceId);
    // An unknown alliance gets the same answer as a wrong password. The test for a row has to
    // stand first, since opensDoor reads its hashes.
    require(alliance && opensDoor(call, *alliance, call.text("alliancePassword")), Join::WrongPassword);
    // Departures from whichever alliance count, not just from this one. A list of 0 and 1 is
    // refused for the expulsion; a list of 0 alone is let in but starts the cooldown; an empty
    // list is let in without one.
    const auto departures = call.sql.column("SELECT kicked FROM alliance_departures WHERE playerID = ? AND time > ?",
                                            call.playerId, call.now - waitingPeriod);
    require(std::ranges::count(departures, 1) == 0, Join::KickedRecently);
    require(!hasFought(call, allianceId), Join::RecentBattle);

    // A first choice can be taken back at once; whoever changes sides has to stay for a while.
    if (!departures.empty()) startCooldown(call.ownCountry(), CooldownSlot::JoinAlliance, call.now);
    admit(call, call.playerId, allianceId);
    return {};
}

Answer leave(Call& call) {
    ownAlliance(call, Leave::NotMember);
    // Only join starts this cooldown, and only for a player with a recent departure. Being
    // expelled does not depend on it.
    require(!isCoolingDown(call.ownCountry(), CooldownSlot::JoinAlliance), Leave::TooSoon);
    depart(call, call.playerId, false);
    return {};
}

Answer kick(Call& call) {
    const int memberId = call.integer("kickPlayerID");
    const int allianceId = ownAlliance(call, Kick::NotMember);
    require(leaderOf(call, allianceId) == call.playerId, Kick::NotLeader);
    const GameState* member = call.findCountry(memberId);
    // The leader's own number is refused here too, so a leader can go only through leave. The
    // pointer is tested first because the number comes from the form and may name no country.
    require(member && member->PlayerAllianceX == allianceId && memberId != call.playerId, Kick::NotMember);
    // Counted for the alliance, so a change of leader does not renew the allowance. The fifth
    // expulsion within a day finds 4 rows and passes, the sixth finds 5 and is refused.
    require(call.sql.value("SELECT count(*) FROM alliance_departures WHERE allianceID = ? AND kicked AND time > ?",
                           allianceId, call.now - day) < kicksPerDay,
            Kick::LimitReached);

    depart(call, memberId, true);
    deliverMessage(call, {call.playerId, memberId, Catalogue::expelledFromAlliance});
    return {};
}

// An entry that the leader has left empty stays as it is.
Answer update(Call& call) {
    const std::string& description = call.text("selectedAllianceDescription", longestPostedDescription);
    const std::string& password = call.text("selectedAlliancePassword");
    // A caller in no alliance is answered as one who does not lead.
    const int allianceId = ownAlliance(call, Update::NotLeader);
    require(leaderOf(call, allianceId) == call.playerId, Update::NotLeader);
    require(isValidPassword(password), Update::BadPassword);
    require(description.size() <= Alliance::longestDescription, Update::DescriptionTooLong);
    require(Alliance::filteredDescription(description) == description, Update::DescriptionNotAllowed);

    // Nothing is written until both entries have passed, so a refused description cannot leave a
    // new password behind.
    if (!description.empty())
        call.sql.run("UPDATE alliances SET allianceDescription = ? WHERE allianceID = ?", description, allianceId);
    if (!password.empty()) {
        // A new password also ends the invitation, or a guest password given out earlier would
        // still open the door.
        call.sql.run("UPDATE alliances SET passwordHash = ?, invitationHash = '' WHERE allianceID = ?",
                     storedPassword(call, password), allianceId);
    }
    return {};
}

}  // namespace

// The rules for names and passwords are left to the caller, as create does. The row has to be
// there before admit, which looks up the alliance's name by its number.
int found(Transaction& world, int leaderId, const Charter& charter) {
    const int allianceId = world.sql.insert(
        "INSERT INTO alliances (allianceName, allianceLeaderID, allianceFlag, allianceDescription, allianceTime, "
        "passwordHash) VALUES (?, ?, ?, ?, ?, ?)",
        charter.name, leaderId, charter.flag, charter.description, world.now, storedPassword(world, charter.password));
    admit(world, leaderId, allianceId);
    return allianceId;
}

// The name is kept beside the number, and both must change together. Admitting a member again
// changes nothing, which seedAlliances relies on for its leaders. A former alliance would be
// overwritten without a departure, so callers make sure there is none.
void admit(Transaction& world, int playerId, int allianceId) {
    GameState& country = world.country(playerId);
    country.PlayerAllianceX = allianceId;
    country.PlayerAllianceNameX = nameOf(world, allianceId);
}

// The strongest member succeeds a leader who goes, and the last member takes the alliance along.
void removeMember(Transaction& world, int playerId) {
    GameState& country = world.country(playerId);
    // Cleared before membersOf is asked, so that the one who goes is not among those remaining. A
    // country without an alliance ends here, with nothing to undo.
    const int allianceId = std::exchange(country.PlayerAllianceX, 0);
    if (allianceId == 0) return;
    country.PlayerAllianceNameX.clear();
    // Nominations, votes cast and enlistments belong to the membership and end with it. Joint
    // attacks that the member proposed stay on the list.
    world.sql.run("DELETE FROM alliance_nominees WHERE playerID = ?", playerId);
    world.sql.run("DELETE FROM alliance_votes WHERE voterID = ?", playerId);
    world.sql.run("DELETE FROM joint_attack_members WHERE memberID = ?", playerId);

    const std::vector<int> remaining = membersOf(world, allianceId);
    // The alliance's row still names the old leader, which is how a leader's going is noticed. The
    // successor is the first of the list, so this depends on the order that membersOf gives.
    if (remaining.empty()) {
        world.sql.run("DELETE FROM alliances WHERE allianceID = ?", allianceId);
    } else if (leaderOf(world, allianceId) == playerId) {
        world.sql.run("UPDATE alliances SET allianceLeaderID = ? WHERE allianceID = ?", remaining.front(), allianceId);
    }
}

std::vector<Script> membershipScripts() {
    return {{"alliance_create", create, playerOnly},
            {"alliance_join", join, playerOnly},
            {"alliance_leave", leave, playerOnly},
            {"alliance_kick_player", kick, playerOnly},
            {"alliance_update", update, {.badClientKey = Update::Rejected}}};
}

}  // namespace taldris::server::alliances
