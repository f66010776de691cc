#pragma once

#include <array>
#include <cstdint>

#include "core/technologies.h"

// What research costs and what it brings. Prices are never received from the server.
namespace taldris::Technology {

inline constexpr int protectionSeconds = 3 * 24 * 60 * 60;

inline constexpr auto TechnologyCostOrder = [] {
    using enum TechnologyId;
    return std::array{
        Education,        Science,        Urbanization,      ArmyUpkeep,      Welfare,     Factories, MilitaryIndustry,
        Search,           NuclearWarHead, BiologicalWarHead, ChemicalWarHead, Troops,      Tanks,     AntiAir,
        Artillery,        Jets,           Helicopters,       Ships,           Submarines,  Espionage, CounterEspionage,
        Agriculture,      Energy,         Robotics,          Space,           APCs,        Robots,    UAVs,
        AircraftCarriers, BlackOut,       GasMasks,          NuclearShelter,  UzbekGuards, SafeBank};
}();
using Costs = std::array<int, TechnologyCostOrder.size()>;

// The price of each technology's first level. Science and the research bonus can bring one to 0 or below.
Costs GetTechnologyCosts(int TechScienceX, int LandX, std::int64_t CiviliansX, double totalResearchBonus,
                         std::int64_t RebelsX);
// Stores them in the country's price fields, which the rules below read.
void updateCosts(GameState& country);

// What the next level, or three more days of a protection, costs; 0 for a number that names nothing.
std::int64_t charge(const GameState& country, TechnologyId id);
bool canPay(const GameState& country, TechnologyId id);
// A protection has no cap.
bool isAtCap(const GameState& country, TechnologyId id);
// Whether its row offers the purchase.
bool isOffered(const GameState& country, TechnologyId id);

// Applies a purchase and its side effects, but takes no money. A protection that has run out starts again at `now`.
void grant(GameState& country, TechnologyId id, std::int64_t now);

// The yearly rate that Agriculture gives, and the civilians that it adds in a turn, which is a month.
double birthRate(const GameState& country);
int birthsPerTurn(const GameState& country);

}  // namespace taldris::Technology
