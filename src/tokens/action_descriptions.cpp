/*
 * Puts together the title, sprite and message that explain a spy mission, a war operation or a
 * United Nations request. Missions and resolutions have their text in tables of keys, which
 * linesOf joins; war operations get theirs from the switch in wordingOf, whose helpers hold the
 * layouts that several operations share. The three describe functions give nullopt for a code they
 * do not find, so a caller has to test the result. spyMissionLines and resolutionEffect read the
 * same tables, so a change to a row shows there as well.
 */
#include "tokens/action_descriptions.h"

#include <algorithm>

#include "combat/operation_texts.h"
#include "espionage/spy_missions.h"
#include "espionage/spy_names.h"
#include "presentation/wording.h"

namespace taldris {
namespace {

constexpr const char* blankLine = "";

struct MissionLines {
    SpyMission mission;
    std::vector<Key> keys;
    // Read by describeSpyMission alone: true puts the mission's title above the lines.
    // spyMissionLines returns the keys without the title either way.
    bool repeatsTitle = true;
};

// Rows are found by mission, so their order is free, and the first would win if a mission had two.
// A mission without a row has no lines, and no description either unless describeSpyMission
// handles it by itself, as it does EncourageRevolution.
const MissionLines missionLines[] = {
    {SpyMission::MilitaryIntelligence, {Key::GAMEUPDATE1058, Key::GAMEUPDATE1059, Key::GAMEUPDATE1060}},
    {SpyMission::EconomicIntelligence, {Key::GAMEUPDATE1061, Key::GAMEUPDATE1062, Key::GAMEUPDATE1063}},
    {SpyMission::TechnologyIntelligence, {Key::GAMEUPDATE1064, Key::GAMEUPDATE1065, Key::GAMEUPDATE1066}},
    {SpyMission::BombAirbase, {Key::game_instructions231, Key::game_instructions232, Key::game_instructions233}, false},
    {SpyMission::SabotageTechnology, {Key::game_instructions234, Key::game_instructions235, Key::GAMEDETX203}, false},
    {SpyMission::DamageEconomy,
     {Key::game_instructions237, Key::game_instructions238, Key::game_instructions239},
     false},
    {SpyMission::StealMoney, {Key::GAMEDETX523, Key::GAMEDETX525, Key::GAMEDETX524}},
    {SpyMission::CauseDissension, {Key::GAMEDETX537, Key::GAMEDETX527, Key::GAMEDETX526}},
    {SpyMission::FrameCountry, {Key::GAMEDETX529, Key::GAMEDETX531, Key::multiplayer524}},
    {SpyMission::SabotageMissiles,
     {Key::game_instructions249, Key::game_instructions250, Key::game_instructions251},
     false},
    {SpyMission::AssassinateLeader, {Key::GAMEDETX205, Key::game_instructions253, Key::multiplayer525}},
    {SpyMission::SupportRebels, {Key::GAMEDETX195, Key::game_instructions238r, Key::GAMEDETX196}},
    {SpyMission::Satellite, {Key::GAMEUPDATE1067, Key::GAMEUPDATE1068, Key::GAMEUPDATE1069}},
    {SpyMission::Uav, {Key::GAMEUPDATE1070, Key::GAMEUPDATE1459, Key::GAMEUPDATE1072}},
    {SpyMission::RigElections, {Key::GAMEDETX909, Key::GAMEDETX882, Key::multiplayer526}},
    {SpyMission::InfiltrateRebels, {Key::GAMEDETX910, Key::GAMEDETX890, Key::GAMEDETX891}},
    {SpyMission::CyberAttack, {Key::GAMEUPDATE1073, Key::new_update8, Key::new_update12}},
};

// A title and the text that goes with it.
struct Wording {
    std::string title;
    std::string message;
};

// Most messages repeat the title as their first line.
Wording titled(Key title, const auto&... rest) {
    // WeatherControl, with its title and one more key, gets a message of two lines.
    return {text(title), lines(title, rest...)};
}

// The title and the first line come separately because they differ: a warhead's first line has
// more text before its name, and MissilesOnTroops builds a phrase. What follows `effect` is common
// to the missile operations, so an edit there changes all five.
Wording missileStrike(Key title, const std::string& firstLine, Key effect) {
    return {text(title), lines(firstLine, effect, Key::GAMEUPDATE1088, blankLine, Key::GAMEUPDATE1089,
                               Key::GAMEUPDATE1090, Key::GAMEUPDATE1091, Key::GAMEUPDATE1092, Key::GAMEUPDATE1093)};
}

Wording warheadStrike(Key warhead, Key effect) {
    // For ChemicalMissiles the title is the text of `chemical` alone, and the first line is the
    // text of GAMEUPDATE1087, a dash and that name.
    return missileStrike(warhead, Key::GAMEUPDATE1087 + " - " + warhead, effect);
}

// The parameters are all keys, so the compiler accepts them in a wrong order; callers must keep to
// title, aim, effect, minimum.
Wording bombingRaid(Key title, Key aim, Key effect, Key minimum) {
    return titled(title, aim, effect, blankLine, Key::GAMEUPDATE1077, minimum, Key::GAMEDETX255);
}

// Puts a list mark, such as "1." or "*", before a line of a message.
std::string item(const char* mark, Key key) {
    return words(mark, key);
}

// An operation without a case here has no description: describeWarOperation passes the nullopt on.
// A new operation therefore needs its own case.
std::optional<Wording> wordingOf(WarOperation operation) {
    switch (operation) {
        case WarOperation::ConventionalMissiles:
            return warheadStrike(Key::warhead_type1, Key::GAMEUPDATE1094);
        case WarOperation::ChemicalMissiles:
            return warheadStrike(Key::chemical, Key::GAMEUPDATE1095);
        case WarOperation::BiologicalMissiles:
            return warheadStrike(Key::biological, Key::GAMEUPDATE1096);
        case WarOperation::NuclearMissiles:
            return warheadStrike(Key::warhead_type2, Key::GAMEUPDATE1097);
        case WarOperation::MissilesOnTroops:
            return missileStrike(Key::new_update1,
                                 phrase(Key::phrase_launch_operation, Key::GAMEDETX700, Key::new_update1),
                                 Key::new_update2);
        case WarOperation::TotalWar:
            // Built directly and not through titled, because the message does not start with the
            // title. BorderSkirmish below does the same.
            return Wording{text(Key::multiplayer388),
                           lines(Key::GAMEUPDATE1469, Key::GAMEUPDATE1470, blankLine, item("1.", Key::GAMEUPDATE1471),
                                 blankLine, item("2.", Key::GAMEUPDATE1472), blankLine, item("3.", Key::GAMEUPDATE1473),
                                 blankLine, item("4.", Key::GAMEUPDATE1474))};
        case WarOperation::BorderSkirmish:
            return Wording{text(Key::multiplayer389),
                           lines(Key::GAMEUPDATE1461, item("*", Key::GAMEUPDATE1462), item("*", Key::GAMEUPDATE1463),
                                 blankLine, Key::GAMEUPDATE1464, Key::GAMEUPDATE1465, Key::GAMEUPDATE1466, blankLine,
                                 item("1.", Key::GAMEUPDATE1467), item("2.", Key::GAMEUPDATE1468))};
        case WarOperation::BombMilitary:
            return bombingRaid(Key::GAMEDETX262, Key::GAMEUPDATE1075, Key::GAMEUPDATE1076, Key::GAMEUPDATE1078);
        case WarOperation::BombIndustry:
            return bombingRaid(Key::GAMEDETX258, Key::GAMEUPDATE1080, Key::GAMEUPDATE1081, Key::GAMEUPDATE1082);
        case WarOperation::BombCivilians:
            return bombingRaid(Key::GAMEDETX251, Key::GAMEUPDATE1083, Key::GAMEUPDATE1084, Key::GAMEUPDATE1085);
        case WarOperation::BombWarheadPrograms:
            // Ends with the same key as bombingRaid but has neither its blank line nor
            // GAMEUPDATE1077, so it goes straight to titled.
            return titled(Key::GAMEDETX267, Key::GAMEDETX268, Key::GAMEDETX269, Key::GAMEDETX270, Key::GAMEDETX255);
        case WarOperation::ArtilleryBarrage:
            // NavalAttack uses game_instructions281 too, so a change to that text shows in both
            // operations.
            return titled(Key::war_type10, Key::game_instructions609, Key::game_instructions281,
                          Key::game_instructions610, Key::game_instructions611);
        case WarOperation::SeekAndDestroy:
            return titled(Key::war_type11, Key::game_instructions613, Key::game_instructions614,
                          Key::game_instructions615, Key::game_instructions616);
        case WarOperation::NavalAttack:
            return titled(Key::war_type4, Key::game_instructions280, Key::game_instructions281,
                          Key::game_instructions282, Key::game_instructions283);
        case WarOperation::DeepSeaAttack:
            return titled(Key::war_type6, Key::game_instructions533, Key::game_instructions534,
                          Key::game_instructions535, Key::game_instructions536);
        case WarOperation::Blackjack:
            return titled(Key::war_type7, Key::game_instructions539, Key::game_instructions540,
                          Key::game_instructions541, Key::game_instructions542);
        case WarOperation::CyberAttack:
            // new_update8 also stands in the row of the spy mission CyberAttack.
            return titled(Key::new_update3, Key::new_update4, Key::new_update8, Key::new_update9, Key::new_update10);
        case WarOperation::FightRebels:
            return titled(Key::GAMEDETX500, Key::GAMEUPDATE1108, Key::GAMEUPDATE1109, Key::GAMEUPDATE1110,
                          Key::GAMEUPDATE1111, Key::GAMEUPDATE1112);
        case WarOperation::StealthAttack:
            return titled(Key::GAMEDETX507, Key::GAMEDETX508, Key::GAMEDETX509, Key::GAMEDETX510, Key::GAMEDETX511,
                          Key::GAMEDETX512);
        case WarOperation::StormAtSea:
            return titled(Key::GAMEDETX513, Key::GAMEDETX514, Key::GAMEDETX515, Key::GAMEDETX516, Key::GAMEDETX517,
                          Key::GAMEDETX518);
        case WarOperation::WeatherControl:
            return titled(Key::GAMEDETX586, Key::GAMEUPDATE1125);
        case WarOperation::SwarmUAV:
            // The title joins two texts, and the message repeats just the second of them, which
            // titled could not do with its single key.
            return Wording{Key::extra_package9 + " - " + Key::GAMEUPDATE1027,
                           lines(Key::GAMEUPDATE1027, Key::GAMEUPDATE1028, Key::GAMEUPDATE1033, Key::GAMEUPDATE1196,
                                 Key::GAMEUPDATE1197)};
        default:
            return std::nullopt;
    }
}

// What a resolution brings about, in the order of the request types.
const std::vector<Key> resolutionLines[UnitedNations::requestTypes.size()] = {
    {Key::united_nations_19}, {Key::united_nations_20},
    {Key::united_nations_17}, {Key::united_nations_18, Key::united_nations_81},
    {Key::united_nations_21}, {Key::united_nations_22},
    {Key::united_nations_23}, {Key::united_nations_24, Key::united_nations_78},
    {Key::united_nations_25}, {Key::united_nations_26, Key::united_nations_80, Key::united_nations_81},
};

}  // namespace

std::string linesOf(const std::vector<Key>& keys) {
    std::string joined;
    // The first key goes in without lines, so no break comes before it. An empty list gives an
    // empty string.
    for (const Key key : keys) joined = joined.empty() ? text(key) : lines(joined, key);
    return joined;
}

std::vector<Key> spyMissionLines(SpyMission mission) {
    const auto* row = std::ranges::find(missionLines, mission, &MissionLines::mission);
    // find returns the end of the table for a mission without a row, which must be tested before
    // the row is read.
    return row == std::end(missionLines) ? std::vector<Key>{} : row->keys;
}

Key resolutionEffect(UnitedNations::RequestType type) {
    // Type codes start at 1 and the table at 0: code 4 reads index 3, whose first key is
    // united_nations_18. The table is as long as the list of request types, so a type added
    // without a row would get an empty vector, on which front() is undefined. The rows must also
    // follow the order of that list.
    return resolutionLines[codeOf(type) - 1].front();
}

std::optional<Description> describeSpyMission(SpyMission mission) {
    // This mission has no row in the table, so it is answered before the lookup, which would
    // otherwise end in nullopt.
    if (mission == SpyMission::EncourageRevolution) {
        return Description{Key::game_instructions221 + " - " + Key::GAMEUPDATE1029, "icon_encourage_revolution", ""};
    }
    const SpyMissionInfo* info = findSpyMission(mission);
    const auto* row = std::ranges::find(missionLines, mission, &MissionLines::mission);
    // Both are needed: the mission's info gives the title and the sprite, and the row gives the
    // text.
    if (!info || row == std::end(missionLines)) return std::nullopt;

    const std::string title = Spy::CheckSpyType(info->success);
    const std::string body = linesOf(row->keys);
    // StealMoney gets its title and three lines; BombAirbase, whose row says false, gets just its
    // three.
    return Description{title, std::string(info->sprite), row->repeatsTitle ? lines(title, body) : body};
}

std::optional<Description> describeWarOperation(WarOperation operation) {
    auto wording = wordingOf(operation);
    // Leaves before an image is looked up, so CheckWarImage is asked only about operations that
    // have a wording.
    if (!wording) return std::nullopt;
    // The war room has no picture of an operation that cannot be sent.
    std::string sprite =
        operation == WarOperation::SwarmUAV ? "war_drones_attack" : War::CheckWarImage(codeOf(operation));
    return Description{std::move(wording->title), std::move(sprite), std::move(wording->message)};
}

std::optional<Description> describeUnitedNationsRequest(int unType) {
    const auto* type = UnitedNations::findRequestType(unType);
    if (!type) return std::nullopt;
    // The index is valid because `unType` was found first, as long as the codes run from 1 without
    // gaps. Code 10 gives the demand and then the three lines of the last row.
    return Description{text(type->demand), type->sprite, lines(type->demand, linesOf(resolutionLines[unType - 1]))};
}

}  // namespace taldris
