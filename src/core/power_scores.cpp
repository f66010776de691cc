#include <algorithm>

#include "core/functions.h"
#include "core/governments.h"
#include "core/technologies.h"
#include "core/units.h"

namespace taldris::Functions {
namespace {

constexpr TechnologyId civilTechnologies[] = {
    TechnologyId::Education, TechnologyId::Agriculture, TechnologyId::Science, TechnologyId::Urbanization,
    TechnologyId::Welfare,   TechnologyId::Factories,   TechnologyId::Search};

// How many turns of taxes count toward the economy.
constexpr int taxTurns = 100;

// A figure below 1 adds nothing to a score.
template <typename T>
T counted(T figure) {
    return figure < 1 ? 0 : figure;
}

enum class Branch { Civil, Military };

std::int64_t technologyValue(const GameState& country, Branch branch) {
    std::int64_t value = 0;
    for (const auto& technology : technologies) {
        const bool civil = std::ranges::count(civilTechnologies, technology.id) > 0;
        if (civil != (branch == Branch::Civil)) continue;
        const std::int64_t weight = technology.id == TechnologyId::Troops ? 2 : 1;
        value += weight * technology.basePrice * counted(country.*technology.level);
    }
    return value;
}

}  // namespace

std::int64_t getEconomyPower(const GameState& country) {
    double stocks = 0;
    std::int64_t factories = 0;
    for (const auto& resource : resources) {
        stocks += counted(country.*resource.stock) * resource.basePrice;
        factories += std::int64_t{resource.factoryPrice} * counted(country.*resource.factories);
    }
    const double tax = incomePerCivilian(country.GovernmentTypeX, country.TechEducationX);
    const double treasury = counted(country.MoneyX) + tax * static_cast<double>(counted(country.CiviliansX)) * taxTurns;
    return saturatingAdd(saturate64(stocks) + factories + technologyValue(country, Branch::Civil),
                         saturate64(treasury));
}

std::int64_t getMilitaryPower(const GameState& country) {
    const auto soldiers = saturatingAdd(counted(country.TroopsX), counted(country.ReservesX));
    double army = static_cast<double>(soldiers) * Constants::basedPriceTroops;
    for (const auto& weapon : weapons) army += counted(country.*weapon.count) * weapon.basePrice;
    return saturatingAdd(saturate64(army), technologyValue(country, Branch::Military));
}

}  // namespace taldris::Functions
