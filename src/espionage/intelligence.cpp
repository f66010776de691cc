/*
 * Turns the target's figures in the game state into a heading and a list of sprites with texts,
 * for the results that gather intelligence. `intelligenceFrom` picks one of three builders by the
 * result. The military and the technological builder run a constant table through
 * `addFiguresAndWarheads`, while the economic one composes its blocks directly. The figures are
 * read at the time of the call, so the target block must still hold the country that was spied on.
 */
#include "espionage/intelligence.h"

#include "core/governments.h"
#include "core/technologies.h"
#include "economy/economy_texts.h"
#include "presentation/wording.h"
#include "war/target_rules.h"

namespace taldris::Spy {
namespace {

// One line of a report. `value` points to a member of GameState, not to a number, so the tables
// can be constants and the figure is read when the report is built.
struct Figure {
    Key name;
    Field<int> value;
    const char* sprite;
    bool colonInName = false;  // the name brings its own colon, so only a blank follows it
};

// After the troops, who are counted in 64 bits.
constexpr Figure forces[] = {
    {Key::apcs, &GameState::APCsY, "u_apcs"},
    {Key::tanks, &GameState::TanksY, "u_tanks"},
    {Key::GAMEDETX578, &GameState::RobotsY, "u_robots"},
    {Key::artillery, &GameState::ArtilleryY, "u_artillery"},
    {Key::antiair, &GameState::AntiAirY, "u_antiair"},
    {Key::helicopter, &GameState::HelicoptersY, "u_helicopters"},
    {Key::uavs, &GameState::UAVsY, "u_uavs"},
    {Key::jets, &GameState::JetsY, "u_jets"},
    {Key::ships, &GameState::ShipsY, "u_ships"},
    {Key::submarine, &GameState::SubmarinesY, "u_submarines"},
    {Key::GAMEDETX582, &GameState::AircraftCarriersY, "u_aircraftcarriers"},
    {Key::ballistic, &GameState::BallisticMissilesY, "u_ballistic"},
    {Key::antiballistic, &GameState::AntiBallisticMissilesY, "u_antiballistic"},
    {Key::GAMEDETX218, &GameState::ReservesY, "u_reserves"},
};

// Some of these names bring their own colon.
constexpr Figure militaryLevels[] = {
    {Key::spy_find3, &GameState::TechTroopsY, "t_troops", true},
    {Key::GAMEDETX667, &GameState::TechAPCsY, "t_apcs"},
    {Key::spy_find4, &GameState::TechTanksY, "t_tanks", true},
    {Key::GAMEDETX669, &GameState::TechRobotsY, "t_robots"},
    {Key::spy_find13, &GameState::TechArtilleryY, "t_artillery", true},
    {Key::spy_find6, &GameState::TechAntiAirY, "t_antiair", true},
    {Key::spy_find14, &GameState::TechHelicoptersY, "t_helicopters", true},
    {Key::GAMEDETX668, &GameState::TechUAVsY, "t_uavs"},
    {Key::spy_find5, &GameState::TechJetsY, "t_jets", true},
    {Key::spy_find11, &GameState::TechShipsY, "t_ships", true},
    {Key::spy_find12, &GameState::TechSubmarinesY, "t_submarines", true},
    {Key::GAMEDETX670, &GameState::TechAircraftCarriersY, "t_aircraftcarriers"},
};

// Names a technology instead of a field, because the line needs the maximum level as well as the
// target's own.
struct Warhead {
    Key name;
    TechnologyId technology;
    const char* sprite;
};

// These follow the figures in both the military and the technological report.
constexpr Warhead warheads[] = {
    {Key::chemical, TechnologyId::ChemicalWarHead, "t_chemical"},
    {Key::biological, TechnologyId::BiologicalWarHead, "t_biological"},
    {Key::atombomb, TechnologyId::NuclearWarHead, "t_atom"},
};

// Appends in table order, figures before warheads, behind whatever the caller has already put into
// `findings`.
void addFiguresAndWarheads(std::vector<Finding>& findings, std::span<const Figure> figures, const GameState& game) {
    for (const Figure& figure : figures) {
        const std::string value = N0(game.*figure.value);
        // `labelled` would give a name that ends in a colon a second one, so such a name gets just
        // a blank and the value, as in "Tanks: 12".
        findings.push_back(
            {figure.sprite, figure.colonInName ? figure.name + (" " + value) : labelled(figure.name, value)});
    }
    for (const Warhead& warhead : warheads) {
        // The result is used at once, so each id in `warheads` must be one that `findTechnology`
        // knows.
        const TechnologyInfo& technology = *findTechnology(warhead.technology);
        const int level = game.*technology.targetLevel;
        // A level at or above the maximum reads as completed, below it both numbers are shown.
        // With a `maxLevel` of 5, level 3 gives 3/5 and level 5 gives the completed text.
        findings.push_back({warhead.sprite, level >= technology.maxLevel
                                                ? labelled(warhead.name, text(Key::completed))
                                                : phrase(Key::phrase_warhead_level, warhead.name, Key::technology,
                                                         Key::level, "-", N0(level) + "/" + N0(technology.maxLevel))});
    }
}

// The troops are put in by hand as the first finding, since a Figure can point only to an int;
// `forces` supplies the rest.
Intelligence military(const GameState& game) {
    std::vector<Finding> findings{{"u_troops", labelled(Key::troops, N0(game.TroopsY))}};
    addFiguresAndWarheads(findings, forces, game);
    return {text(Key::spy_mission1), std::move(findings)};
}

Intelligence technological(const GameState& game) {
    // Takes an end time, not a level: the two fields passed below say when a protection runs out,
    // and `isTargetProtected` turns that into active or not active.
    const auto protection = [&](Key name, std::int64_t endTime) {
        return phrase(
            Key::phrase_named_protection, name, Key::multiplayer82,
            isTargetProtected(game, endTime) ? Key::protection_state_active : Key::protection_state_not_active);
    };
    std::vector<Finding> findings;
    addFiguresAndWarheads(findings, militaryLevels, game);
    findings.push_back({"t_gasmasks", protection(Key::multiplayer70, game.TechGasMasksY)});
    findings.push_back({"t_nuclearshelter", protection(Key::multiplayer74, game.TechNuclearShelterY)});
    return {text(Key::spy_mission3), std::move(findings)};
}

Intelligence economic(const GameState& game) {
    const auto block = [](Key topic, const std::string& figures) { return topic + Economy::figureBreak + figures; };
    // The rate follows from the target's government and education level. It is worked out here
    // because `taxFigures` takes a finished rate along with the number of civilians.
    const double taxRate = incomePerCivilian(game.GovernmentTypeY, game.TechEducationY);
    const std::string taxes = Economy::taxFigures(Key::multiplayer374, taxRate, game.CiviliansY);
    const std::string partners = Economy::partnerFigures(game.tradePartnersY, game.researchPartnersY, game.CiviliansY);
    return {text(Key::spy_mission2),
            {{"icon_economy", block(Key::GAMEDETX65, taxes)},
             {"moneyicon", block(Key::multiplayer228, partners)},
             {"icons_factories", block(Key::resource5, labelled(Key::multiplayer97, N0(game.totalFactoriesY)))},
             {"icons_resources", block(Key::resource1, labelled(Key::multiplayer96, N0(game.totalResourcesY)))}}};
}

}  // namespace

// A satellite gives the same report as military intelligence. The default covers the results
// without figures, and it also keeps the compiler quiet when SpyResult grows, so a new kind of
// intelligence has to be given its own case here.
std::optional<Intelligence> intelligenceFrom(SpyResult result, const GameState& game) {
    switch (result) {
        case SpyResult::MilitaryIntelligenceGathered:
        case SpyResult::SatelliteSucceeded:
            return military(game);
        case SpyResult::EconomicIntelligenceGathered:
            return economic(game);
        case SpyResult::TechnologyIntelligenceGathered:
            return technological(game);
        default:
            return std::nullopt;
    }
}

}  // namespace taldris::Spy
