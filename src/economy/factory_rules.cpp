/*
 * Decides whether a factory may be built or the land searched, and applies a build, on whichever
 * `GameState` is passed in. The checks change nothing; a caller runs them first, and `build` then
 * takes the money without asking again.
 */
#include "economy/factory_rules.h"

#include "core/numbers.h"
#include "economy/land_rules.h"
#include "screens/base/refusal.h"

namespace taldris::Factories {
namespace {

// `figure` picks a member of `ResourceInfo`, which in turn points to a field of the country, so
// that one loop can add up factories or deposits. The 64-bit sum has room for counts that together
// exceed an `int`.
std::int64_t totalOf(const GameState& country, Field<int> ResourceInfo::*figure) {
    std::int64_t total = 0;
    for (const ResourceInfo& resource : resources) total += country.*(resource.*figure);
    return total;
}

}  // namespace

void updateLandTotals(GameState& country) {
    const LandUse use = landUse(country);
    country.totalLandUsedFactories = use.factories;
    country.totalLandUsedForCivilians = use.civilians;
    country.totalLandUsing = use.used;
    country.totalFreeLandCanUse = use.free;
}

bool hasFreeDeposit(const GameState& country, const ResourceInfo& resource) {
    // The comparison is strict: 3 deposits with 3 factories leave none free.
    return country.*resource.deposits > country.*resource.factories;
}

std::optional<Message> findBuildRefusal(const GameState& country, const ResourceInfo& resource) {
    // Level 0 gives a limit of 0, which refuses a build even when there are no factories yet.
    const std::int64_t limit = std::int64_t{country.TechUrbanizationX} * Constants::MaxFactoriesCanBuildPerLevel;
    // The order of the list matters when several refusals apply: money comes before turns, land
    // and the limit.
    return firstRefusal(
        {{country.MoneyX < resource.factoryPrice, Message::NotEnoughMoney},
         {country.TurnsX < Constants::needTurnsBuildFactory, Message::NotEnoughTurns},
         {country.totalFreeLandCanUse < Constants::factoryResourcesLandNeed, Message::LimitReached},
         {limit < 1 || totalOf(country, &ResourceInfo::factories) >= limit, Message::FactoryLimitReached}});
}

void build(GameState& country, const ResourceInfo& resource) {
    addTo(country.*resource.factories, 1);
    country.MoneyX -= resource.factoryPrice;
}

std::optional<Message> findSearchRefusal(const GameState& country) {
    // Land counts as searched through only when the deposits outnumber it: with 10 of land, 10
    // deposits still allow a search and 11 do not.
    return firstRefusal({{country.MoneyX < Constants::priceToExploreLand, Message::NotEnoughMoney},
                         {country.TurnsX < Constants::needTurnsExploreLand, Message::NotEnoughTurns},
                         {country.LandX < totalOf(country, &ResourceInfo::deposits), Message::NoLandToSearch}});
}

}  // namespace taldris::Factories
