/*
 * Fills in a new account and country, moves a country on with time and works out its derived
 * figures. endowCountry scales fixed starting figures by a strength, catchUp turns elapsed seconds
 * into turns and ended cooldowns, and updateTotals recomputes sums and scores. They share only the
 * GameState passed in and do not call one another, so a caller that changes stocks or factories
 * needs updateTotals afterwards for the totals to match.
 */
#include "server/countries.h"

#include <algorithm>

#include "core/cooldowns.h"
#include "core/functions.h"
#include "core/technologies.h"
#include "core/units.h"
#include "economy/land_rules.h"

namespace taldris::server {
namespace {

// A new player has enough of everything to try each area at the first sitting.
constexpr int startingTokens = 10'000;
constexpr int startingGiftAllowance = 1000;
constexpr int startingTurns = 500;
constexpr int startingMoney = 300'000;
constexpr int startingLand = 2500;
constexpr int startingCivilians = 1'500'000;
constexpr int startingRebels = 30'000;
constexpr int startingReserves = 120'000;

constexpr int startingLevel(TechnologyId technology) {
    if (technology == TechnologyId::Urbanization) return 12;  // room for more factories, and for a sitting's output
    if (technology == TechnologyId::Search) return 20;        // three searches in ten find something
    return technology == TechnologyId::MilitaryIndustry ? 4 : 2;
}

constexpr std::pair<UnitId, int> startingArmy[] = {{UnitId::Troops, 60'000},
                                                   {UnitId::APCs, 1200},
                                                   {UnitId::Tanks, 600},
                                                   {UnitId::Robots, 100},
                                                   {UnitId::AntiAir, 120},
                                                   {UnitId::Artillery, 300},
                                                   {UnitId::Jets, 200},
                                                   {UnitId::Helicopters, 100},
                                                   {UnitId::UAVs, 120},
                                                   {UnitId::Ships, 80},
                                                   {UnitId::Submarines, 60},
                                                   {UnitId::AircraftCarriers, 6},
                                                   {UnitId::BallisticMissiles, 50},
                                                   {UnitId::AntiBallisticMissiles, 20}};

// Stocks and factories follow the output weights, so a country has most of what is most common.
constexpr int stockPerWeight = 250;
// Added after scaling, so even a weak country has deposits beyond its factories.
constexpr int freeDeposits = 2;

}  // namespace

void endowAccount(GameState& account) {
    account.tokensNum = startingTokens;
    account.tokensCanSendToFriends = startingGiftAllowance;
    account.newPlayer = 1;
    // The generals and spy investigations, as a taste of what tokens buy.
    account.extraOption23 = account.extraOption14 = 1;
}

void endowCountry(GameState& country, int strength) {
    // The 64-bit product comes before the division, which drops the fraction: at strength 50 the
    // 2,500 land becomes 1,250, but at strength 10 the 6 aircraft carriers become 0.
    const auto scaled = [strength](std::int64_t figure) { return saturate(figure * strength / newCountryStrength); };

    country.TurnsX = startingTurns;
    country.MoneyX = scaled(startingMoney);
    country.LandX = scaled(startingLand);
    country.CiviliansX = scaled(startingCivilians);
    country.RebelsX = scaled(startingRebels);
    country.ReservesX = scaled(startingReserves);
    for (const auto& [unit, count] : startingArmy) unitInfo(unit).setOwned(country, scaled(count));
    for (const auto& technology : technologies) {
        // The lower bound matters for weak countries: a level of 2 at strength 40 scales to 0 and
        // is raised to 1. The upper bound keeps a strong one within the technology's own limit.
        country.*technology.level = std::clamp(scaled(startingLevel(technology.id)), 1, technology.maxLevel);
    }
    for (const auto& resource : resources) {
        country.*resource.stock = scaled(resource.outputWeight * stockPerWeight);
        country.*resource.factories = scaled(resource.outputWeight) / 2;
        // Reads the factory count, so it must be set after it. At strength 100 a weight of 9 gives
        // 2,250 in stock, 4 factories, as the halving rounds down, and 6 deposits.
        country.*resource.deposits = country.*resource.factories + freeDeposits;
    }
}

void catchUp(GameState& country, std::int64_t now) {
    const std::int64_t turnsDue = (now - country.LastPlayTimeX) / Constants::worldTurnTime;
    if (turnsDue > 0) {
        addTo(country.TurnsX, turnsDue);
        // Moves on by whole turns and not to `now`, so the remainder counts towards the next turn.
        // With a turn of 60 seconds, 150 elapsed seconds would give 2 turns and carry 30 over.
        addTo(country.LastPlayTimeX, turnsDue * Constants::worldTurnTime);
    }
    for (const auto& cooldown : cooldowns) {
        // A cooldown ends in the very second its time is up, and its flag and start are cleared
        // together.
        if (isCoolingDown(country, cooldown.slot) && now >= country.*cooldown.startTime() + cooldown.baseSeconds) {
            country.*cooldown.running() = 0;
            country.*cooldown.startTime() = 0;
        }
    }
}

void updateTotals(GameState& country) {
    // The loop adds to what is there, so the sums must restart at zero on every call.
    country.totalFactoriesX = country.totalFactoriesValueX = country.totalResourcesX = 0;
    country.totalResourcesValueX = 0;
    for (const auto& resource : resources) {
        addTo(country.totalFactoriesX, country.*resource.factories);
        addTo(country.totalFactoriesValueX, std::int64_t{resource.factoryPrice} * country.*resource.factories);
        addTo(country.totalResourcesX, country.*resource.stock);
        country.totalResourcesValueX += resource.basePrice * country.*resource.stock;
    }
    country.totalFreeLandX = Factories::landUse(country).free;
    country.RankEconomyX = Functions::getEconomyPower(country);
    country.RankMilitaryX = Functions::getMilitaryPower(country);
    country.RankTotalPowerX = saturatingAdd(country.RankEconomyX, country.RankMilitaryX);
}

bool isFinished(const GameState& country) {
    return country.LandX < 1 || country.CiviliansX < 1;
}

}  // namespace taldris::server
