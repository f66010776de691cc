/*
 * Turns a table of twelve mission stories into the title, picture name, promise, failure and
 * success texts of a world mission, and hands out the same rewards as figures. The public
 * functions find their entry through `storyOf`, so wording and figures come from one set of
 * numbers. `missionGainsText` and `missionGrantText` word the rewards twice over: for the promise
 * made beforehand and for the report of a success. The table is constant and no function keeps
 * state, so calls may come in any order.
 */
#include "presentation/news/world_missions.h"

#include <fmt/format.h>

#include <array>
#include <variant>

#include "core/code_of.h"
#include "core/functions.h"
#include "presentation/full_stops.h"
#include "presentation/news/sentence.h"
#include "presentation/text.h"

namespace taldris::News {
namespace {

// Joins the identifier that `missionGains` returns with the name that `missionGainsText` prints,
// so that one constant serves both the figure and its wording.
struct Technology {
    TechnologyId id;
    Key name;
};

constexpr Technology agriculture{TechnologyId::Agriculture, Key::GAMEDETX566};
constexpr Technology armyUpkeep{TechnologyId::ArmyUpkeep, Key::GAMENEW6};
constexpr Technology biological{TechnologyId::BiologicalWarHead, Key::GAMEDETX20};
constexpr Technology chemical{TechnologyId::ChemicalWarHead, Key::GAMEDETX22};
constexpr Technology counterEspionage{TechnologyId::CounterEspionage, Key::GAMEDETX46};
constexpr Technology education{TechnologyId::Education, Key::GAMEDETX4};
constexpr Technology energy{TechnologyId::Energy, Key::GAMEDETX568};
constexpr Technology espionage{TechnologyId::Espionage, Key::GAMEDETX44};
constexpr Technology factories{TechnologyId::Factories, Key::resource5};
constexpr Technology jets{TechnologyId::Jets, Key::jets};
constexpr Technology militaryIndustry{TechnologyId::MilitaryIndustry, Key::GAMEDETX16};
constexpr Technology robotics{TechnologyId::Robotics, Key::GAMEDETX570};
constexpr Technology robots{TechnologyId::Robots, Key::GAMEDETX578};
constexpr Technology science{TechnologyId::Science, Key::GAMEDETX6};
constexpr Technology search{TechnologyId::Search, Key::resource18};
constexpr Technology space{TechnologyId::Space, Key::GAMEDETX572};
constexpr Technology troops{TechnologyId::Troops, Key::GAMEDETX54};
constexpr Technology urbanization{TechnologyId::Urbanization, Key::multiplayer61};
// These three serve only as the unit of a grant, so they are bare names without a `TechnologyId`.
constexpr Key antiBallisticMissiles = Key::GAMEDETX63;
constexpr Key ballisticMissiles = Key::GAMEDETX62;
constexpr Key turns = Key::MULTIPL138;

struct Gain {
    // Must be positive: the text puts a plus sign in front of it, so -2 would read "+-2".
    int levels;
    Technology technology;
};

// An amount of 0 stands for no grant. Missions that leave the grant out get this default, and
// `missionGrantText` returns before it looks at the unit.
struct Grant {
    int amount = 0;
    Key unit{};
};

// A line that says beforehand what a success brings: one that is worded from the rewards, or a fixed text.
enum class Reward { Levels, Grant };
using Promise = std::variant<Reward, Key>;

// The rewards are only told here: the server grants them.
struct MissionStory {
    Key title;
    std::string_view image;
    // Shown in this order. A `Key` is a finished text that does not follow `gains` or `grant`: the
    // ark mission promises with two of them, so changing its 25 levels or its 10'000 missiles
    // leaves the promise as it was.
    std::vector<Promise> promises;
    Sentence failure;
    Sentence success;
    std::vector<Gain> gains{};
    Grant grant{};
    // Follows the reward lines directly, so an ending has to open with its own line break.
    Sentence ending{};
};

// The position is the mission's code minus 1, so entries must stand in the order of the codes: one
// inserted in the middle would shift the stories of all missions after it, and the compiler would
// not notice. An entry more than `worldMissionCount` does not compile, but a missing one leaves an
// empty story at the end.
const std::array<MissionStory, worldMissionCount> stories{{
    {.title = Key::GAMEUPDATE1614,
     .image = "icon_mission_quantum",
     .promises = {Reward::Levels},
     .failure = {Key::GAMEUPDATE1685, CRLF, Key::GAMEUPDATE1686},
     .success = {Key::GAMEUPDATE1651},
     .gains = {{1, science}, {7, education}, {5, urbanization}, {7, counterEspionage}}},
    {.title = Key::GAMEUPDATE1053,
     .image = "icon_mission_moon",
     .promises = {Reward::Levels, Reward::Grant},
     .failure = {Key::GAMEUPDATE1687, CRLF, Key::GAMEUPDATE1688},
     .success = {Key::GAMEUPDATE1653},
     .gains = {{1, factories}, {15, space}, {10, robotics}, {7, urbanization}, {5, robots}},
     .grant = {3'000, Key::rpland}},
    {.title = Key::GAMEUPDATE1054,
     .image = "icon_mission_detect_life",
     .promises = {Reward::Levels, Reward::Grant},
     .failure = {Key::GAMEUPDATE1689, CRLF, Key::GAMEUPDATE1690},
     .success = {Key::GAMEUPDATE1656, Blank::Ellipsis, CRLF, Key::GAMEUPDATE1657},
     .gains = {{10, education}, {7, agriculture}, {2, science}, {15, space}, {35, biological}, {25, chemical}},
     .grant = {1'000'000, Key::million}},
    {.title = Key::GAMEUPDATE1055,
     .image = "icon_mission_ark",
     .promises = {Key::GAMEUPDATE1624, Key::GAMEUPDATE1625},
     .failure = {Key::GAMEUPDATE1691, CRLF, Key::GAMEUPDATE1692},
     .success = {Key::GAMEUPDATE1660, CRLF, Key::GAMEUPDATE1661, CRLF, Key::GAMEUPDATE1662},
     .gains = {{25, troops}, {25, armyUpkeep}},
     .grant = {10'000, antiBallisticMissiles}},
    {.title = Key::GAMEUPDATE1056,
     .image = "icon_mission_alien_technology",
     .promises = {Reward::Levels, Reward::Grant},
     .failure = {Key::GAMEUPDATE1693, CRLF, Key::GAMEUPDATE1694},
     .success = {Key::GAMEUPDATE1663, CRLF, Key::GAMEUPDATE1664},
     .gains =
         {{2, science}, {15, space}, {10, education}, {10, search}, {3, energy}, {10, militaryIndustry}, {7, jets}},
     .grant = {50'000, Key::antiair}},
    {.title = Key::GAMEUPDATE1057,
     .image = "icon_mission_space_station",
     .promises = {Reward::Levels, Key::GAMEUPDATE1629},
     .failure = {Key::GAMEUPDATE1695, CRLF, Key::GAMEUPDATE1696},
     .success = {Key::GAMEUPDATE1666},
     .gains = {{10, space}, {7, education}, {7, search}, {5, urbanization}},
     .grant = {10'000, ballisticMissiles}},
    {.title = Key::GAMEUPDATE1630,
     .image = "icon_mission_human_genome",
     .promises = {Reward::Levels, Key::GAMEUPDATE1632},
     .failure = {Key::GAMEUPDATE1697, CRLF, Key::GAMEUPDATE1698},
     .success = {Key::GAMEUPDATE1669},
     .gains = {{5, education}, {10, agriculture}, {10, urbanization}},
     .ending = {CRLF, Key::GAMEUPDATE1671}},
    {.title = Key::GAMEUPDATE1633,
     .image = "icon_mission_artificial_intelligence",
     .promises = {Reward::Levels},
     .failure = {Key::GAMEUPDATE1699, CRLF, Key::GAMEUPDATE1700},
     .success = {Key::GAMEUPDATE1672},
     .gains = {{1, science},
               {5, education},
               {5, agriculture},
               {5, urbanization},
               {5, search},
               {3, militaryIndustry},
               {3, espionage},
               {3, counterEspionage}}},
    {.title = Key::GAMEUPDATE1635,
     .image = "icon_mission_ocean_treasures",
     .promises = {Key::GAMEUPDATE1636},
     .failure = {Key::GAMEUPDATE1701, CRLF, Key::GAMEUPDATE1702},
     .success = {Key::GAMEUPDATE1674}},
    {.title = Key::GAMEUPDATE1637,
     .image = "icon_mission_holy_artifacts",
     .promises = {Key::GAMEUPDATE1638, Key::GAMEUPDATE1639},
     .failure = {Key::GAMEUPDATE1703, CRLF, Key::GAMEUPDATE1704},
     .success = {Key::GAMEUPDATE1676, CRLF, Key::GAMEUPDATE1677, CRLF, Key::GAMEUPDATE1678},
     .gains = {{10, search}, {10, urbanization}}},
    {.title = Key::GAMEUPDATE1640,
     .image = "icon_mission_teleportation",
     .promises = {Reward::Levels, Reward::Grant},
     .failure = {Key::GAMEUPDATE1705, CRLF, Key::GAMEUPDATE1706},
     .success = {Key::GAMEUPDATE1679},
     .gains = {{10, education}, {7, militaryIndustry}, {7, urbanization}, {7, espionage}, {7, counterEspionage}},
     .grant = {300, turns}},
    {.title = Key::GAMEUPDATE1643,
     .image = "icon_mission_machines",
     .promises = {Reward::Levels, Key::GAMEUPDATE1645},
     .failure = {Key::GAMEUPDATE1707, CRLF, Key::GAMEUPDATE1708},
     .success = {Key::GAMEUPDATE1682},
     .gains = {{10, education}, {10, militaryIndustry}, {20, robotics}, {10, robots}},
     .ending = {CRLF, Key::GAMEUPDATE1684}},
}};

// Code 1 reads entry 0 and code 12 entry 11. Any other code makes `at` throw `std::out_of_range`;
// a code of 0 does too, because -1 becomes a huge index.
const MissionStory& storyOf(WorldMission mission) {
    return stories.at(codeOf(mission) - 1);
}

// A mission without this reward gets no line at all, rather than a label with nothing behind it.
// The line break comes first because the line is appended to a story.
std::string rewardLine(Key label, const std::string& reward) {
    return reward.empty() ? reward : lineBreak + labelled(label, reward);
}

// Two variants are equal only if they hold the same type as well as the same value, so a `Key`
// whose number happens to match a `Reward` is not mistaken for it. A new `Reward` needs a branch
// here, or `std::get` throws.
std::string promiseLine(WorldMission mission, Promise promise) {
    if (promise == Promise{Reward::Levels}) return labelled(Key::GAMEUPDATE1615, missionGainsText(mission));
    if (promise == Promise{Reward::Grant}) return labelled(Key::GAMEUPDATE1623, missionGrantText(mission));
    return text(std::get<Key>(promise));
}

}  // namespace

std::string missionTitle(WorldMission mission) {
    return text(storyOf(mission).title);
}

std::string missionImage(WorldMission mission) {
    return std::string(storyOf(mission).image);
}

std::string missionGainsText(WorldMission mission) {
    std::string gains;
    for (const Gain& gain : storyOf(mission).gains) {
        // The comma goes in only once something has been written. The human genome mission's
        // levels 5, 10 and 10 thus give "+5", "+10" and "+10", each with its technology's name,
        // and no comma at either end.
        gains += fmt::format("{}+{} {}", gains.empty() ? "" : listComma(), gain.levels, text(gain.technology.name));
    }
    return gains;
}

std::string missionGrantText(WorldMission mission) {
    const auto [amount, unit] = storyOf(mission).grant;
    if (amount == 0) return {};
    // Only money is counted in `Key::million`, so that unit alone brings the dollar sign; 300
    // turns get none. The amount is then passed on twice, as the formatted figure to show and as
    // the plain number.
    const std::string figure = (unit == Key::million ? "$" : "") + Functions::getFormatedAmount(amount);
    return counted(unit, figure, static_cast<double>(amount), 0);
}

// Breaks stand between the lines and not before the first, so the caller decides what precedes the
// text.
std::string missionPromiseText(WorldMission mission) {
    std::string lines;
    for (const Promise promise : storyOf(mission).promises) {
        lines += lines.empty() ? promiseLine(mission, promise) : compose({CRLF, promiseLine(mission, promise)});
    }
    return lines;
}

// Keeps the order of the table, which is also the order of the text. Empty for a mission without
// levels, such as the ocean treasures.
std::vector<LevelGain> missionGains(WorldMission mission) {
    std::vector<LevelGain> gains;
    for (const Gain& gain : storyOf(mission).gains) gains.push_back({gain.levels, gain.technology.id});
    return gains;
}

// The unit is not returned, so the caller must know what the mission grants: 300 means turns for
// teleportation, 3'000 means land for the moon. 0 means that there is no fixed grant.
int missionGrant(WorldMission mission) {
    return storyOf(mission).grant.amount;
}

std::string missionFailureText(WorldMission mission) {
    return compose(storyOf(mission).failure);
}

// Puts together the story, the levels, the grant and the ending, in that order. For the machines
// mission the grant is 0, so its ending comes right after the levels.
std::string missionSuccessText(WorldMission mission, int reward) {
    const MissionStory& story = storyOf(mission);
    std::string lines = compose(story.success) + rewardLine(Key::GAMEUPDATE1616, missionGainsText(mission)) +
                        rewardLine(Key::GAMEUPDATE1621, missionGrantText(mission)) + compose(story.ending);
    // The ocean treasures have neither levels nor a grant in the table, so this line is their only
    // reward line. A `reward` of 0 or less leaves it out, and for the other missions the argument
    // has no effect.
    if (mission == WorldMission::OceanTreasures && reward >= 1) {
        lines += compose({CRLF, Key::GAMEUPDATE1675, " $", Functions::getFormatedAmount(reward), SP, Key::million});
    }
    return lines;
}

}  // namespace taldris::News
