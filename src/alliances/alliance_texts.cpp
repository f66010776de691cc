/*
 * Turns the loaded alliance, its bank and its joint attacks into the sentences and sprite names
 * that the screens show. Words come from keys, and most sentences go through a phrase with
 * separate arguments, so that a language can put the parts in its own order; a part is therefore
 * passed on its own instead of being glued to its neighbour. Joint attacks have two texts: one for
 * an attack already proposed, which needs its details complete, and a preview that grows with the
 * player's choices. Both depend on aimOf to recognise the kind of attack.
 */
#include "alliances/alliance_texts.h"

#include "alliances/alliance_rules.h"
#include "core/numbers.h"
#include "presentation/map_leaders.h"
#include "presentation/map_time.h"
#include "presentation/wording.h"

namespace taldris::Alliance {
namespace {

// 64 bits wide, so that the product with a number of hours is too: 600000 hours make 2160000000
// seconds, more than a 32-bit int holds. The result is narrowed by saturate afterwards.
constexpr std::int64_t secondsPerHour = 3600;

// "we attack the alliance" or "we attack the country"
std::optional<Key> aimOf(int kind) {
    if (kind == Catalogue::attackOnAlliance) return Key::multiplayer319;
    if (kind == Catalogue::attackOnPlayer) return Key::multiplayer321;
    // An unknown or unchosen kind has no aim. Both callers test for this and return an empty text
    // before they use the value.
    return std::nullopt;
}

// A joint attack's target: an alliance with its own number, or a country with its player's.
std::string targetWithNumber(int kind, const std::string& name, int number) {
    // A kind other than an alliance attack is treated as a country here, so callers check the kind
    // with aimOf first.
    return kind == Catalogue::attackOnAlliance ? withAllianceNumber(name, number) : withNumber(name, number);
}

// The hours inside the preview's sentence, which a language may count otherwise than the time menu's rows.
std::string hoursInSentence(int hours) {
    return counted(Key::joint_attack_hours, std::to_string(hours), hours, 0);
}

std::string allianceLeaderText(const GameState& game) {
    return Diplomacy::leaderText(game.allianceLeaderTitle, game.allianceLeaderName, game.allianceLeaderCountry,
                                 Map::TitlePlace::InSentence);
}

}  // namespace

std::string withAllianceNumber(const std::string& allianceName, int allianceId) {
    return withBracketedNumber(Key::phrase_numbered_alliance, allianceName, allianceId);
}

std::string playerText(int leaderTitle, const std::string& leaderName, const std::string& countryName, int number) {
    return withLeaderNumber(Map::honorableLeaderText(leaderTitle, leaderName, countryName), number);
}

std::string ledByText(const GameState& game) {
    return phrase(Key::phrase_done_by, Key::multiplayer241, allianceLeaderText(game));
}

std::string ledByNumberedText(const GameState& game) {
    return phrase(Key::phrase_done_by, Key::multiplayer241,
                  withDashedNumber(numberedLeader(), allianceLeaderText(game), game.allianceLeaderID));
}

std::string ledByBracketedText(const GameState& game) {
    return phrase(Key::phrase_done_by, Key::multiplayer241,
                  withLeaderNumber(allianceLeaderText(game), game.allianceLeaderID));
}

std::string memberCountText(int members) {
    return phrase(Key::phrase_member_count, Key::multiplayer339, N0(members));
}

std::string balanceText(const GameState& game) {
    return labelled(Key::multiplayer279, "$" + N0(game.allianceBank));
}

std::string profileText(const GameState& game, const std::string& description) {
    // The extra line break sets the figures apart from the description.
    return lines(Key::multiplayer308, description, "\n" + labelled(Key::multiplayer105, N0(game.allianceEconomyPower)),
                 labelled(Key::multiplayer104, N0(game.allianceMilitaryPower)),
                 labelled(Key::multiplayer106, N0(game.allianceTotalPower)));
}

std::string priceText(int price) {
    return labelled(Key::extra_package1, std::to_string(price));
}

std::string transactionImage(int type) {
    // A type other than Deposit gets the withdrawal sprite, BankAction::All included.
    return type == codeOf(BankAction::Deposit) ? "icon_add_money" : "icon_withdraw_money";
}

std::string timeJointText(int hoursNum) {
    return counted(Key::MULTIPL31, std::to_string(hoursNum), hoursNum, 0);
}

std::string jointAttackText(const Clock& clock, const TblAllianceJointAttacks& attack) {
    const auto aim = aimOf(attack.jointMessage);
    if (!aim || attack.jointTime < 1 || attack.jTargetID < 1) return "";

    // The frame runs from `messageTime` and is handed over in seconds, so a `jointTime` of 12
    // becomes 43200.
    const auto left = Map::getTurnTimeLeft(clock, attack.messageTime, saturate(attack.jointTime * secondsPerHour));
    const std::string proposer = Diplomacy::leaderText(attack.jSenderLeaderTitle, attack.jSenderLeaderName,
                                                       attack.jSenderCountryName, Map::TitlePlace::InSentence);
    return lines(
        phrase(Key::phrase_joint_attack_within, Key::multiplayer320, Map::setShipmentTimeText(left), Key::MULTIPL31,
               *aim, targetWithNumber(attack.jointMessage, attack.jTargetName, attack.jTargetID)),
        phrase(Key::phrase_done_by, Key::multiplayer328, withLeaderNumber(proposer, attack.jSenderID)),
        words(Key::multiplayer329, N0(attack.jointMembers)));
}

// The kind must be chosen before there is a text. With the kind alone it is a bare sentence; a
// time frame adds the hours, a target adds its name and number, and with both it is worded like
// the proposed attack.
std::string jointAttackPreview(const GameState& game) {
    const auto aim = aimOf(game.mMessage);
    if (!aim) return "";

    const bool isTimed = game.attackTime > 0;
    if (game.targetID < 1) {
        const Key alone = *aim == Key::multiplayer319 ? Key::aim_alone_alliance : Key::aim_alone_country;
        if (!isTimed) return text(alone);
        // The aim is also given as a sentence of its own, for a language whose aim leads into a target that is not
        // there: "Hedef ittifaka saldırıyoruz — kalan süre: 24 saat".
        const std::string hours = hoursInSentence(game.attackTime);
        return phraseOr(Key::phrase_joint_attack_aim_within, words(Key::multiplayer320, hours, *aim),
                        Key::multiplayer320, hours, *aim, alone);
    }
    const bool isAlliance = game.mMessage == Catalogue::attackOnAlliance;
    // The two kinds of target keep their names in different fields, so the kind decides which is
    // read. The other field may hold a name from an earlier choice.
    const std::string target =
        targetWithNumber(game.mMessage, isAlliance ? game.targetAllianceName : game.countryNameZ, game.targetID);
    if (!isTimed) return phrase(Key::phrase_joint_attack_aim_at, *aim, target);
    // The board's phrase, with the hours counted as one piece: its "Hours" after the time is then said already.
    const std::string hours = hoursInSentence(game.attackTime);
    // Shares its phrase with jointAttackText, so the number and order of the arguments must stay
    // the same in both: lead-in, time, unit, aim, target.
    return phraseOr(Key::phrase_joint_attack_within, words(Key::multiplayer320, hours, *aim, target),
                    Key::multiplayer320, hours, "", *aim, target);
}

}  // namespace taldris::Alliance
