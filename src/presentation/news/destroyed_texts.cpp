/*
 * Words what a bombing raid or a cyber attack took, from the numbers in a war result. One table
 * gives a technology number its key for bombing and, for some numbers, a second key for cyber
 * attacks. `industryTypeDestroyedText` reads the first key and hands a cyber attack that took
 * levels to `technologyDestroyedText`, which reads the second. Warhead programs are worded apart
 * from that table, by their lost levels alone.
 */
#include "presentation/news/destroyed_texts.h"

#include <optional>

#include "presentation/news/sentence.h"
#include "presentation/text.h"
#include "presentation/wording.h"

namespace taldris::News {
namespace {

struct TechnologyNames {
    Key bombed;
    // Stays unset where a cyber attack has no wording, which makes `technologyDestroyedText`
    // return an empty text.
    std::optional<Key> hacked{};
};

// By the number that a war result gives the technology.
const std::map<int, TechnologyNames> technologies{
    {1, {Key::GAMEDETX4}},                       // Education
    {2, {Key::GAMEDETX566}},                     // Agriculture
    {3, {Key::GAMEDETX570}},                     // Robotics
    {4, {Key::GAMEDETX572}},                     // Space
    {5, {Key::GAMEDETX6}},                       // Science
    {6, {Key::multiplayer61}},                   // Urbanization
    {7, {Key::GAMENEW6, Key::GAMENEW6}},         // Army Upkeep
    {8, {Key::GAMEDETX12}},                      // Welfare
    {9, {Key::resource5}},                       // Factories
    {10, {Key::GAMEDETX16, Key::GAMEDETX16}},    // Military Industry
    {11, {Key::resource9}},                      // Search Land
    {12, {Key::GAMEDETX54, Key::GAMEDETX54}},    // Troops
    {13, {Key::apcs, Key::GAMEDETX576}},         // APCs
    {14, {Key::GAMEDETX55, Key::GAMEDETX55}},    // Tanks
    {15, {Key::GAMEDETX578, Key::GAMEDETX578}},  // Robots
    {16, {Key::antiair, Key::GAMEDETX56}},       // Anti-Air
    {17, {Key::GAMEDETX57, Key::GAMEDETX57}},    // Artillery
    {18, {Key::GAMEDETX58, Key::GAMEDETX58}},    // Jets
    {19, {Key::GAMEDETX59, Key::GAMEDETX59}},    // Helicopters
    {20, {Key::uavs}},                           // UAVs
    {21, {Key::GAMEDETX60, Key::GAMEDETX60}},    // Ships
    {22, {Key::GAMEDETX61, Key::GAMEDETX61}},    // Submarines
    {23, {Key::GAMEDETX582, Key::GAMEDETX582}},  // Aircraft Carriers
    {24, {Key::GAMEDETX44}},                     // Espionage
    {25, {Key::GAMEDETX46}},                     // Counter-Espionage
};

}  // namespace

std::string industryTypeDestroyedText(int TypeIndustryLostY, WarOperation operation, int levels) {
    // A cyber attack that took 0 levels falls through to the plain name below. With number 14 and
    // 3 levels, this gives the heading, a space, the Tanks technology and the figure 3.
    if (TypeIndustryLostY >= 1 && operation == WarOperation::CyberAttack && levels >= 1) {
        return compose({Key::spy_multi_actiontext2_11, SP}) + technologyDestroyedText(TypeIndustryLostY, levels);
    }
    // An unknown number, such as 0 or 26, gives one space here but an empty text in
    // `technologyDestroyedText`.
    const auto names = technologies.find(TypeIndustryLostY);
    return names == technologies.end() ? std::string(SP)
                                       : phrase(Key::phrase_technology_name, names->second.bombed, Key::technology);
}

std::string technologyDestroyedText(int TechnologyType, int destroyData) {
    const auto names = technologies.find(TechnologyType);
    if (names == technologies.end() || !names->second.hacked) return {};
    return phrase(Key::phrase_technology_name, *names->second.hacked, Key::technology) + std::string(labelSeparator()) +
           std::to_string(destroyData);
}

std::string facilityTypeDestroyedText(WarheadLosses losses) {
    // The order of this list is the priority, since the first program with at least 1 lost level
    // returns. Losses of 0 chemical, 2 biological and 5 nuclear levels name the biological program
    // alone.
    for (const auto& [levels, program] : {std::pair{losses.ChemicalLostY, Key::raided_chemical_program},
                                          std::pair{losses.BiologicalLostY, Key::raided_biological_program},
                                          std::pair{losses.NuclearLostY, Key::raided_nuclear_program}}) {
        if (levels >= 1) return text(program);
    }
    return {};
}

}  // namespace taldris::News
