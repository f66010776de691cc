// Joint attacks, and the messages and offers that go to many at once.

#include "alliances/alliance_rules.h"
#include "server/areas/alliances/alliances.h"
#include "server/areas/diplomacy.h"

namespace taldris::server::alliances {
namespace {

using Catalogue::Purpose;
using Catalogue::Subject;

// The paid sends have no code of their own for a sender who is not entitled.
enum class Send { NotEntitled = 2, NoTokens = 4 };
// NotMember also answers for an attack that does not exist or belongs to another alliance, since
// ownAttack does not tell these apart.
enum class Attend { NotMember = 4, AlreadyJoined };

// At most this many computer members enlist at once when a player proposes; the proposer is not
// counted.
constexpr int followersOfAPlayer = 4;
constexpr std::size_t guestPasswordBytes = 4;

// The keys of a list's row that the member list's heading repeats under other names.
constexpr std::pair<const char*, const char*> headingKeys[] = {{"jSenderID", "jASenderID"},
                                                               {"jSenderLeaderName", "jASenderLeaderName"},
                                                               {"jSenderLeaderTitle", "jASenderLeaderTitle"},
                                                               {"jSenderCountryName", "jASenderCountryName"},
                                                               {"jTargetID", "jATargetID"},
                                                               {"jTargetName", "jATargetName"},
                                                               {"jointMessage", "jAJointMessage"},
                                                               {"jointTime", "jAJointTime"},
                                                               {"jointMembers", "jAJointMembers"},
                                                               {"messageTime", "jAMessageTime"}};

// Of the alliance or the player that a message names; the form is malformed when there is none.
std::string targetName(Transaction& world, int message, int targetId) {
    // Whatever is not about an alliance is looked up as a player, so a message without a subject
    // must not come here; broadcast rules that out beforehand.
    const std::string name =
        Catalogue::subjectOf(message) == Subject::Alliance
            ? nameOf(world, targetId)
            : world.sql.value<std::string>("SELECT countryName FROM countries WHERE playerID = ?", targetId);
    requireWellFormed(!name.empty());
    return name;
}

// Gives the sender's alliance.
int checkSender(Call& call, int price) {
    // Membership is settled before the price, so a player without an alliance hears NotEntitled
    // even when tokens are missing too.
    const int allianceId = ownAlliance(call, Send::NotEntitled);
    requireTokens(call, price, Send::NoTokens);
    return allianceId;
}

// The number comes from the form, so one that exists but is offered for another purpose is refused
// as malformed.
int postedMessage(Call& call, Purpose purpose) {
    const int message = call.integer("mMessage");
    requireWellFormed(Catalogue::isOffered(message, purpose));
    return message;
}

// False when the player has joined it already.
bool enlist(Transaction& world, int attackId, int playerId) {
    // A repeated pair is ignored by the insert and changes 0 rows, which is the whole test; no
    // separate lookup is needed.
    return world.sql.run("INSERT OR IGNORE INTO joint_attack_members VALUES (?, ?)", attackId, playerId) > 0;
}

// The number of members is counted afresh for each answer and stored nowhere, so joining and
// leaving have no total to keep in step.
void completeAttack(Transaction& world, Json& attack) {
    world.addNames(attack, "jSender");
    attack["jointMembers"] =
        world.sql.value("SELECT count(*) FROM joint_attack_members WHERE idJoint = ?", attack["idJoint"]);
}

// The joint attack that a form field names, which must be one of the caller's alliance.
Json ownAttack(Call& call, std::string_view field, Code otherwise) {
    // The alliance is part of the condition, so another alliance's attack looks like one that does
    // not exist. The caller chooses the code: joining and leaving answer NotMember, the member
    // list answers as an empty list.
    const auto attack = call.sql.row("SELECT * FROM joint_attacks WHERE idJoint = ? AND allianceID = ?",
                                     call.integer(field), ownAlliance(call, otherwise));
    require(attack.has_value(), otherwise);
    return *attack;
}

Answer sendJointAttack(Call& call) {
    checkSender(call, Constants::TokensNeedForJointAllianceAttack);
    const int hours = call.integer("timeFrame");
    requireWellFormed(std::ranges::count(Alliance::timeFrames, hours) > 0);
    // The proposal starts now. The target is checked by proposeAttack, which needs its name and
    // refuses the form when there is none.
    proposeAttack(call, {call.playerId, postedMessage(call, Purpose::JointAttack), call.integer("targetID"), hours,
                         call.now, followersOfAPlayer});
    return {};
}

Answer joinAttack(Call& call) {
    const Json attack = ownAttack(call, "jointAllianceAttackID", Attend::NotMember);
    require(enlist(call, attack["idJoint"], call.playerId), Attend::AlreadyJoined);
    return {};
}

// Leaving an attack that the player never joined deletes nothing and still succeeds. The proposer
// may leave as well, and the attack stays for the others.
Answer leaveAttack(Call& call) {
    const Json attack = ownAttack(call, "jointAllianceAttackID", Attend::NotMember);
    call.sql.run("DELETE FROM joint_attack_members WHERE idJoint = ? AND memberID = ?", attack["idJoint"],
                 call.playerId);
    return {};
}

Answer listAttacks(Call& call) {
    const int allianceId = ownAlliance(call, emptyListCode);
    // The number breaks ties between attacks of the same second, so that the pages keep a steady
    // order.
    return listAnswer(
        call.sql.rows("SELECT * FROM joint_attacks WHERE allianceID = ? ORDER BY messageTime DESC, idJoint DESC",
                      allianceId),
        {.page = call.integer("cPage"), .header = summaryOf(call, allianceId), .complete = [&](Json& row) {
             completeAttack(call, row);
         }});
}

Answer listAttackers(Call& call) {
    Json attack = ownAttack(call, "jointAttackID", emptyListCode);
    // This must come before the heading is copied, because the sender's names and the count of
    // members are not in the stored row.
    completeAttack(call, attack);
    Json heading;
    for (const auto& [rowKey, headingKey] : headingKeys) heading[headingKey] = attack[rowKey];
    // The latest to enlist come first.
    return listAnswer(call.sql.rows("SELECT memberID FROM joint_attack_members WHERE idJoint = ? ORDER BY rowid DESC",
                                    attack["idJoint"]),
                      {.page = call.integer("cPage"), .header = heading, .complete = [&](Json& row) {
                           call.addNames(row, "member");
                       }});
}

// The alliance's own password is kept only as a hash, so an invitation carries a new one that opens the door as well.
// Only the leader can give one out.
std::string guestPassword(Call& call) {
    const int allianceId = call.ownCountry().PlayerAllianceX;
    const bool isLocked =
        call.sql.exists("SELECT 1 FROM alliances WHERE allianceID = ? AND passwordHash != ''", allianceId);
    // The invitation still goes out without a usable password when the alliance is open or the
    // sender does not lead it.
    if (!isLocked || leaderOf(call, allianceId) != call.playerId) return "---";
    // The plain password exists only in the return value and the letters made from it. Each call
    // replaces the hash, so the password of an earlier invitation stops working.
    const std::string password = call.secrets.randomSecret(guestPasswordBytes);
    call.sql.run("UPDATE alliances SET invitationHash = ? WHERE allianceID = ?", call.secrets.hashSecret(password),
                 allianceId);
    return password;
}

// The forms share the chosen message, so the red phone may carry any that was chosen for the leaders.
void broadcast(Call& call, const std::vector<int>& readers) {
    // The target is read from the form only when the chosen message has a subject. One letter
    // serves all readers, with just the receiver changed.
    Letter letter{call.playerId, 0, postedMessage(call, Purpose::AllLeaders)};
    if (Catalogue::subjectOf(letter.number) != Subject::None) {
        letter.targetId = call.integer("targetID");
        letter.targetName = targetName(call, letter.number, letter.targetId);
    } else if (letter.number == Catalogue::invitationWithPassword) {
        // Made once, ahead of the loop: a password for each reader would overwrite the hash each
        // time and leave only the last one valid.
        letter.targetName = guestPassword(call);
    }
    for (const int reader : readers) {
        letter.receiverId = reader;
        if (reader != call.playerId) deliverMessage(call, letter);
    }
}

Answer useRedPhone(Call& call) {
    // Being a member is enough here, whereas writeToLeaders asks for the leader. The price is
    // checked before the message is read.
    broadcast(call, membersOf(call, checkSender(call, Constants::TokensCostRedPhone)));
    return {};
}

Answer writeToLeaders(Call& call) {
    const int allianceId = checkSender(call, Constants::TokensNeedForSendMessageAllAlliancesLeaders);
    // The sender is then in the list of leaders too, and broadcast passes over that entry.
    require(leaderOf(call, allianceId) == call.playerId, Send::NotEntitled);
    broadcast(call, call.sql.column("SELECT allianceLeaderID FROM alliances"));
    return {};
}

Answer offerToAll(Call& call) {
    const int allianceId = checkSender(call, Constants::TokensNeedForSendOffersToAllMembers);
    // The offer's number comes from the form, and one that names no partnership gives a null
    // pointer, refused before the loop uses it.
    const PartnershipInfo* partnership = findPartnership(call.integer("mOffer"));
    requireWellFormed(partnership != nullptr);
    for (const int member : membersOf(call, allianceId)) {
        if (member != call.playerId) deliverOffer(call, call.playerId, member, partnership->kind);
    }
    return {};
}

}  // namespace

// The sender must already be in an alliance, which is not checked here: sendJointAttack sees to it
// through checkSender, and the seeding proposes only after admitting everyone.
void proposeAttack(Transaction& world, const JointAttack& attack) {
    const int allianceId = world.country(attack.senderId).PlayerAllianceX;
    // The values go in by position, so they must follow the table's column order; NULL lets the
    // database number the attack. The target's name is stored as it is now, so the entry keeps it
    // even if the target is renamed or gone.
    const int attackId = world.sql.insert("INSERT INTO joint_attacks VALUES (NULL, ?, ?, ?, ?, ?, ?, ?)", allianceId,
                                          attack.senderId, attack.kind, attack.targetId,
                                          targetName(world, attack.kind, attack.targetId), attack.hours, attack.start);
    // The sender goes first, so that a computer country that proposes is not counted as its own
    // follower. With 11 followers wanted and enough members, 12 countries take part.
    enlist(world, attackId, attack.senderId);
    int wanted = attack.followers;
    for (const int member : membersOf(world, allianceId)) {
        // The order of the tests matters, since enlist writes: it must not run once enough have
        // followed or for a player, who decides alone. Only a new entry lowers the number wanted.
        if (wanted > 0 && isComputer(member) && enlist(world, attackId, member)) --wanted;
    }
}

// The two lists go without keyBeforePlayer; the scripts that change or send something have it.
std::vector<Script> sendingScripts() {
    return {{"alliance_send_joint_alliance_attack", sendJointAttack, keyBeforePlayer},
            {"alliance_join_joint_alliance_attack", joinAttack, keyBeforePlayer},
            {"alliance_leave_joint_alliance_attack", leaveAttack, keyBeforePlayer},
            {"alliance_get_joint_attack_list", listAttacks},
            {"alliance_get_joint_attack_members", listAttackers},
            {"alliance_use_red_phone", useRedPhone, keyBeforePlayer},
            {"alliance_send_message_to_all_alliances_leaders", writeToLeaders, keyBeforePlayer},
            {"alliance_send_offers_to_all", offerToAll, keyBeforePlayer}};
}

}  // namespace taldris::server::alliances
