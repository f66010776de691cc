/*
 * Produces the texts of the technology cards: the description with its figures, the level, the
 * price and the time left. A fixed table gives each technology its texts and its behaviour at the
 * cap, and the functions combine a card from that table with a country's state. Where isReaderOn
 * is passed, it selects fuller wording for a screen reader in place of the short figures on the
 * card. The country is only read and never changed here.
 */
#include "technology/technology_cards.h"

#include <fmt/format.h>

#include "core/functions.h"
#include "core/numbers.h"
#include "economy/land_rules.h"
#include "presentation/full_stops.h"
#include "presentation/map_leaders.h"
#include "presentation/wording.h"
#include "technology/technology_rules.h"

namespace taldris::Technology {
namespace {

using Id = TechnologyId;

// Stands for a level or price that is not shown; with the reader on, an empty text or a word takes
// its place.
constexpr const char* noFigure = "---";

// Cards without a fifth value keep the default of Card. The others say what happens at the cap:
// HidesLevel removes the level figure, Completed replaces it with a word. cards() hands out the
// rows in this order.
constexpr Card allCards[] = {
    {Id::Education, "t_education", Key::GAMEDETX4, Key::multiplayer87},
    {Id::Agriculture, "t_agriculture", Key::GAMEDETX566, Key::GAMEDETX567},
    {Id::Energy, "t_energy", Key::GAMEDETX568, Key::GAMEDETX569},
    {Id::Robotics, "t_robotics", Key::GAMEDETX570, Key::GAMEDETX571, AtCap::HidesLevel},
    {Id::Space, "t_space", Key::GAMEDETX572, Key::GAMEDETX573, AtCap::HidesLevel},
    {Id::Science, "t_science", Key::GAMEDETX6, Key::GAMEDETX7},
    {Id::Urbanization, "t_urbanization", Key::multiplayer61, Key::multiplayer62},
    {Id::ArmyUpkeep, "t_armyupkeep", Key::GAMENEW6, Key::GAMENEW7},
    {Id::Welfare, "t_welfare", Key::GAMEDETX12, Key::GAMEDETX13},
    {Id::Factories, "t_factories", Key::resource5, Key::multiplayer65, AtCap::HidesLevel},
    {Id::MilitaryIndustry, "t_militaryindustry", Key::GAMEDETX16, Key::GAMEDETX17},
    {Id::Search, "t_search", Key::resource18, Key::multiplayer67},

    {Id::Troops, "t_troops", Key::GAMEDETX24, Key::game_instructions160},
    {Id::APCs, "t_apcs", Key::GAMEDETX576, Key::GAMEDETX577},
    {Id::Tanks, "t_tanks", Key::GAMEDETX26, Key::game_instructions161},
    {Id::Robots, "t_robots", Key::GAMEDETX578, Key::GAMEDETX579},
    {Id::Artillery, "t_artillery", Key::GAMEDETX30, Key::game_instructions590},
    {Id::AntiAir, "t_antiair", Key::GAMEDETX28, Key::game_instructions163},
    {Id::Helicopters, "t_helicopters", Key::GAMEDETX34, Key::game_instructions591},
    {Id::UAVs, "t_uavs", Key::GAMEDETX580, Key::GAMEDETX581},
    {Id::Jets, "t_jets", Key::GAMEDETX32, Key::game_instructions162},
    {Id::Ships, "t_ships", Key::GAMEDETX36, Key::game_instructions164},
    {Id::Submarines, "t_submarines", Key::GAMEDETX38, Key::game_instructions589},
    {Id::AircraftCarriers, "t_aircraftcarriers", Key::GAMEDETX582, Key::GAMEDETX583},

    {Id::Espionage, "t_espionage", Key::GAMEDETX44, Key::game_instructions166},
    {Id::CounterEspionage, "t_counterespionage", Key::GAMEDETX46, Key::game_instructions168},
    {Id::NuclearWarHead, "t_atom", Key::GAMEDETX18, Key::GAMEDETX19, AtCap::Completed},
    {Id::BiologicalWarHead, "t_biological", Key::GAMEDETX20, Key::GAMEDETX21, AtCap::Completed},
    {Id::ChemicalWarHead, "t_chemical", Key::GAMEDETX22, Key::GAMEDETX23, AtCap::Completed},

    {Id::BlackOut, "t_blackout", Key::GAMEUPDATE1012, Key::multiplayer69},
    {Id::GasMasks, "t_gasmasks", Key::GAMEUPDATE1014, Key::multiplayer71},
    {Id::NuclearShelter, "t_nuclearshelter", Key::multiplayer74, Key::multiplayer75},
    {Id::UzbekGuards, "t_uzbekguards", Key::multiplayer76, Key::multiplayer77},
    {Id::SafeBank, "t_safebank", Key::multiplayer78, Key::multiplayer79},
};

std::string sentencesOf(Key key) {
    return withReadableStops(text(key));
}

std::string urbanizationFigures(const GameState& country) {
    // Held in 64 bits, so that the products with the per-level limits below are not worked out in
    // 32.
    const std::int64_t level = country.TechUrbanizationX;
    // Free land times this density gives the room left, and that product saturates instead of
    // overflowing: 200 free at 50 each gives 10,000.
    const std::int64_t density = Factories::civiliansPerKm(country.TechUrbanizationX);
    const std::string heading =
        phraseOr(Key::phrase_urbanization_heading, words(Key::resource48, Key::resource1) + "/" + Key::resource5,
                 Key::resource48, Key::resource1, Key::resource5);
    // The limits read as the refusals at them do; English has always set the resources' colon itself.
    const std::string resources = N0(level * Constants::MaxResourcesCanStorePerLevel);
    const std::string factories = N0(level * Constants::MaxFactoriesCanBuildPerLevel);
    return lines(" + " + heading, labelled(Key::multiplayer80, N0(country.totalFreeLandX)),  // free land
                 labelled(Key::multiplayer63, N0(density)),
                 labelled(Key::multiplayer64, N0(saturatingMultiply(country.totalFreeLandX, density))),  // room left
                 phraseOr(Key::phrase_urbanization_limit, words(Key::resource48, Key::resource1) + ": " + resources,
                          Key::resource48, Key::resource1, resources),
                 phraseOr(Key::phrase_urbanization_limit, words(Key::resource48, labelled(Key::resource5, factories)),
                          Key::resource48, Key::resource5, factories));
}

// Used from upkeep level 1 up; below that, informationText shows the description alone.
std::string armyFigures(const GameState& country) {
    const int government = country.GovernmentTypeX;
    const std::int64_t limit =
        Map::governmentTypeTroopsJoinArmy(government, country.CiviliansX, country.TechArmyUpkeepX);
    return lines(phrase(Key::phrase_army_government, Key::multiplayer12, Map::governmentTypeText(government)),
                 Map::armyShareText(Map::governmentTypeCanJoinArmy(government)), labelled(Key::GAMENEW12, N0(limit)),
                 labelled(Key::GAMEDETX54, N0(country.TroopsX)));
}

// Builds the lines in order: the description, the second effect of BlackOut, the duration if the
// protection is not running, and in every case the time left at the end. A running protection thus
// drops the duration.
std::string protectionText(const Card& card, bool isRunning, std::string_view timeLeft) {
    const bool isBlackOut = card.id == Id::BlackOut;
    std::string told = text(card.description);
    if (isBlackOut) told = lines(told, words(Key::GAMEUPDATE1026, Key::GAMEDETX586));           // stops the weather too
    if (!isRunning) told = lines(told, isBlackOut ? Key::GAMEUPDATE1018 : Key::multiplayer72);  // how long it lasts
    return lines(told, words(Key::GAMEUPDATE1025, std::string(timeLeft)));
}

// "Level 3/(25)", spoken on a card
std::string levelOf(const std::string& figure) {
    return phrase(Key::phrase_level_figure, Key::level, figure);
}

// A level outside 1 to MaxLevelsEnergy is written as 0, so a level of -1 gives L0. The reader's
// form wraps the step in the level phrase and ends in a space.
std::string energyLevelText(int level, bool isReaderOn) {
    const std::string step = "L" + numberText(level >= 1 && level <= Constants::MaxLevelsEnergy ? level : 0);
    return isReaderOn ? levelOf(step) + " " : step;
}

}  // namespace

// The span points into a static table, so it stays valid for the whole run of the program.
std::span<const Card> cards() {
    return allCards;
}

// timeLeft is ready-made text and is used for protections alone; whether one is running is decided
// by the country's own timer. Protections return first, so the switch needs no case for them.
std::string informationText(const GameState& country, const Card& card, std::string_view timeLeft) {
    if (const ProtectionInfo* protection = findProtection(card.id)) {
        return protectionText(card, country.*protection->timeLeft > 0, timeLeft);
    }
    const Key description = card.description;
    const bool isComplete = isAtCap(country, card.id);
    switch (card.id) {
        case Id::Education: {
            const std::string tax = Economy::GovernmentTaxByCivilian(country.GovernmentTypeX, country.TechEducationX);
            return lines(description, Map::civilianTaxText(tax));
        }
        case Id::Agriculture:
            return lines(description, labelled(Key::GAMEDETX703, N0(birthsPerTurn(country))));
        case Id::Energy:
        case Id::MilitaryIndustry:
            return sentencesOf(description);
        case Id::Robotics:
            return text(isComplete ? Key::GAMEDETX587 : description);
        case Id::Space:
            return text(isComplete ? Key::GAMEDETX588 : description);
        case Id::Urbanization:
            return lines(description, urbanizationFigures(country));
        case Id::ArmyUpkeep:
            return country.TechArmyUpkeepX < 1 ? text(description) : armyFigures(country);
        case Id::Factories:
            return lines(description,
                         labelled(Key::multiplayer66,
                                  phrase(Key::phrase_times_base_rate, N0(country.TechFactoriesX), Key::multiplayer81)));
        case Id::Search: {
            // The level is widened before the sum, and each level adds one point to the base
            // chance: level 4 gives the constant plus 4 percent.
            const std::int64_t chance = std::int64_t{country.TechSearchX} + Constants::chanceToFindResource;
            return lines(description, words(Key::multiplayer85, percent(chance)));
        }
        // The test looks at Robotics, not at Robots itself: until Robotics is at its cap, another
        // text takes the place of the description.
        case Id::Robots:
            return text(isAtCap(country, Id::Robotics) ? description : Key::GAMEDETX687);  // needs Robotics
        default:
            // The suffix needs both the Completed mark and the cap; a card at its cap with another
            // mark keeps the plain description.
            return card.atCap == AtCap::Completed && isComplete ? description + " (" + Key::completed + ")"
                                                                : text(description);
    }
}

std::string levelText(const GameState& country, const Card& card, bool isReaderOn) {
    const TechnologyInfo* technology = findTechnology(card.id);
    if (!technology) return isReaderOn ? "" : noFigure;
    // Energy and Agriculture return before the cap is looked at, because they do not show a level
    // out of a maximum: one shows a step, the other a birth rate.
    if (card.id == Id::Energy) return energyLevelText(country.TechEnergyX, isReaderOn);
    if (card.id == Id::Agriculture) {
        return lines(Key::GAMEDETX702, percent(Functions::getFixedNumber(birthRate(country), 1)));
    }

    const bool isComplete = isAtCap(country, card.id);
    const std::string progress = N0(country.*technology->level) + "/(" + N0(technology->maxLevel) + ")";
    // Tested before the reader is considered, so a Completed card gives the same text with the
    // reader on or off; below the cap that is the bare progress.
    if (card.atCap == AtCap::Completed) return isComplete ? text(Key::completed) : progress;
    if (card.atCap == AtCap::HidesLevel && isComplete) return isReaderOn ? text(Key::resource48) : noFigure;
    return isReaderOn ? levelOf(progress) : progress;
}

std::string priceText(const GameState& country, const Card& card, bool isReaderOn) {
    if (isAtCap(country, card.id)) {
        if (!isReaderOn) return noFigure;
        // For a HidesLevel card at its cap, levelText already speaks the word for maximum, so the
        // price adds nothing. Energy past MaxLevelsEnergy is silent too, while Energy at its cap
        // but not past that level still gets the word.
        const bool isBeyondEnergy = card.id == Id::Energy && country.TechEnergyX > Constants::MaxLevelsEnergy;
        return card.atCap == AtCap::HidesLevel || isBeyondEnergy ? "" : text(Key::resource48);  // maximum
    }
    // Worked out only below the cap, where there is still a level to pay for.
    const std::int64_t price = charge(country, card.id);
    if (!isReaderOn) return "$" + N0(price);
    return words(Key::GAMEDETX49, wholeMillions(price), "-", labelled(Key::money, millions(country.MoneyX)));
}

namespace {

// A part of the countdown in the region's digits, one by one so that a long count of hours takes no grouping mark.
std::string digitsText(std::int64_t value, int width) {
    std::string written;
    // The width is a minimum, so 7 gives 07 and 125 stays 125. N0 sees one digit at a time, and
    // other characters, such as a minus sign, are copied unchanged.
    for (const char c : fmt::format("{:0{}}", value, width)) {
        written += c >= '0' && c <= '9' ? N0(c - '0') : std::string(1, c);
    }
    return written;
}

}  // namespace

std::string timeLeftText(float seconds) {
    constexpr int twoDigits = 2;
    // Converted with saturation, because a plain cast of a float too large for 64 bits would be
    // undefined.
    const std::int64_t whole = saturate64(seconds);
    // For example, 3,725 seconds are 1 hour, 2 minutes and 5 seconds, written 01:02:05. Hours do
    // not wrap at 24, so 360,000 seconds give 100:00:00.
    return digitsText(whole / 3600, twoDigits) + ":" + digitsText(whole / 60 % 60, twoDigits) + ":" +
           digitsText(whole % 60, twoDigits);
}

}  // namespace taldris::Technology
