/*
 * Works out what research costs, whether a country can buy it and what a purchase changes.
 * updateCosts turns land, civilians, rebels, Science and the research bonus into first-level
 * prices and stores them in the country. charge, canPay and isOffered read those stored prices, so
 * updateCosts has to run again after one of its inputs changes. grant raises a level or an end
 * time, but leaves the stored prices as they were.
 */
#include "technology/technology_rules.h"

#include <algorithm>

#include "core/numbers.h"

namespace taldris::Technology {
namespace {

using Id = TechnologyId;

// How many times its base price a technology costs in a country of this size.
std::int64_t measuresCovered(Id id, int land, std::int64_t civilians, std::int64_t rebels) {
    // Integer division drops the remainder: 25,999 rebels make 2 measures, and 999 civilians make
    // 0 for GasMasks, whose base is then 0.
    switch (id) {
        case Id::Welfare:
            return std::max<std::int64_t>(rebels / 10'000, 1);
        case Id::GasMasks:
        case Id::NuclearShelter:
            return civilians / 1000;
        case Id::UzbekGuards:
        case Id::SafeBank:
            return civilians / 100'000;
        case Id::BlackOut:
            return land;
        default:
            return 1;
    }
}

// `id` must name a technology or a protection, because the second lookup is dereferenced without a
// test. The same holds for costField.
int basePrice(Id id) {
    const TechnologyInfo* technology = findTechnology(id);
    return technology ? technology->basePrice : findProtection(id)->basePrice;
}

Field<int> costField(Id id) {
    const TechnologyInfo* technology = findTechnology(id);
    return technology ? technology->cost : findProtection(id)->cost;
}

// The level that the price is multiplied by; 0 for the technologies that cost the same at every level.
int pricedLevel(const GameState& country, Id id) {
    constexpr std::array fixedPrice{Id::Robotics, Id::Space, Id::NuclearWarHead, Id::BiologicalWarHead,
                                    Id::ChemicalWarHead};
    const TechnologyInfo* technology = findTechnology(id);
    // A protection has no level and gives 0 too, which charge turns into a factor of 1.
    return technology && std::ranges::count(fixedPrice, id) == 0 ? country.*technology->level : 0;
}

// Must run after the level has gone up, since it compares the new level: Energy going from 1 to 2
// adds a carrier level, and going from 2 to 3 adds none.
void applySideEffect(GameState& country, Id raised) {
    constexpr int energyThatImprovesCarriers = 2;
    if (raised == Id::Energy && country.TechEnergyX == energyThatImprovesCarriers) {
        addTo(country.TechAircraftCarriersX, 1);
    } else if (raised == Id::Robotics && country.TechRoboticsX == Constants::MaxLevelsRobotics) {
        addTo(country.TechRobotsX, 1);
    } else if (raised == Id::Welfare) {
        addTo(country.CiviliansX, std::max<std::int64_t>(country.RebelsX, 0));
        country.RebelsX = 0;
    }
}

}  // namespace

Costs GetTechnologyCosts(int TechScienceX, int LandX, std::int64_t CiviliansX, double totalResearchBonus,
                         std::int64_t RebelsX) {
    Costs costs{};
    std::ranges::transform(TechnologyCostOrder, costs.begin(), [&](Id id) {
        const std::int64_t base = saturatingMultiply(basePrice(id), measuresCovered(id, LandX, CiviliansX, RebelsX));
        // Each Science level takes off 1% of the base: a base of 50,000 at Science 3 with a bonus
        // of 200 gives 50,000 - (1,500 + 200) = 48,300.
        const std::int64_t scienceDiscount = saturatingMultiply(TechScienceX, base / 100);
        return saturate(static_cast<double>(base) - (static_cast<double>(scienceDiscount) + totalResearchBonus));
    });
    return costs;
}

void updateCosts(GameState& country) {
    const Costs costs = GetTechnologyCosts(country.TechScienceX, country.LandX, country.CiviliansX,
                                           country.totalResearchBonus, country.RebelsX);
    for (std::size_t index = 0; index < costs.size(); ++index) {
        country.*costField(TechnologyCostOrder[index]) = costs[index];
    }
}

std::int64_t charge(const GameState& country, Id id) {
    if (!findTechnology(id) && !findProtection(id)) return 0;
    // A stored price of 1,000 costs 1,000 at levels 0 and 1, and 2,000 at level 2. Widening before
    // the multiplication keeps the product from overflowing an int.
    return std::int64_t{country.*costField(id)} * std::max(pricedLevel(country, id), 1);
}

bool canPay(const GameState& country, Id id) {
    const std::int64_t price = charge(country, id);
    // A price that discounts bring to 0 or below blocks the purchase instead of making it free.
    return price > 0 && static_cast<double>(price) <= country.MoneyX;
}

bool isAtCap(const GameState& country, Id id) {
    const TechnologyInfo* technology = findTechnology(id);
    return technology && country.*technology->level >= technology->maxLevel;
}

bool isOffered(const GameState& country, Id id) {
    // measuresCovered counts at least 1 for Welfare, so its price does not show that there are no
    // rebels.
    if (id == Id::Welfare && country.RebelsX < 1) return false;
    return canPay(country, id) && !isAtCap(country, id) && pricedLevel(country, id) >= 0;
}

void grant(GameState& country, Id id, std::int64_t now) {
    if (const ProtectionInfo* protection = findProtection(id)) {
        std::int64_t& endTime = country.*protection->endTime;
        // A protection with one day left goes on to four days.
        endTime = saturatingAdd(std::max(endTime, now), protectionSeconds);
    } else if (const TechnologyInfo* technology = findTechnology(id)) {
        addTo(country.*technology->level, 1);
        applySideEffect(country, id);
    }
}

double birthRate(const GameState& country) {
    return country.TechAgricultureX / 10.0 + Constants::countryBaseBirthRate;
}

int birthsPerTurn(const GameState& country) {
    const std::int64_t thousands = country.CiviliansX / 1000;
    // The rate is per thousand civilians a year: a rate of 12 with 5,999 civilians gives 12 / 12 *
    // 5 = 5.
    return saturate(birthRate(country) / 12 * static_cast<double>(thousands));
}

}  // namespace taldris::Technology
