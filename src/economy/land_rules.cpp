/*
 * Works out how much land factories and civilians take up and what remains. Factory counts and
 * civilians are each turned into an area, the two are added, and the rest is free. One form of
 * `landUse` takes plain numbers; the other gathers them from the game state and passes them on.
 * The remaining functions put a search result and the tax per civilian into words.
 */
#include "economy/land_rules.h"

#include <algorithm>
#include <array>

#include "core/governments.h"
#include "core/numbers.h"
#include "core/resources.h"
#include "economy/economy_texts.h"
#include "presentation/map_goods.h"
#include "presentation/text.h"
#include "presentation/wording.h"

namespace taldris::Factories {

int calcUsedLandFactories(std::span<const int> factories) {
    int land = 0;
    for (const std::int64_t count : factories) {
        // Counts below 1 add nothing. The 64-bit loop variable keeps the product from overflowing
        // an `int`.
        if (count >= 1) addTo(land, count * Constants::factoryResourcesLandNeed);
    }
    return land;
}

std::int64_t civiliansPerKm(int TechUrbanizationX) {
    constexpr int baseDensity = 1000;
    return std::int64_t{TechUrbanizationX} * Constants::UrbanizationPerLevel + baseDensity;
}

int calcUsedLandCivilians(std::int64_t CiviliansX, int TechUrbanizationX) {
    if (TechUrbanizationX < 1 || CiviliansX < 1) return 0;
    // Whole division drops the remainder: at a density of 1,500, 3,200 civilians take up 2 and
    // 1,400 take up none.
    return saturate(CiviliansX / civiliansPerKm(TechUrbanizationX));
}

LandUse landUse(int land, std::span<const int> factories, std::int64_t civilians, int urbanization) {
    LandUse use{calcUsedLandFactories(factories), calcUsedLandCivilians(civilians, urbanization)};
    use.used = saturate(saturatingAdd(use.factories, use.civilians));
    // More use than land counts as no free land: 120 used of 100 gives 0, not -20.
    use.free = land > use.used ? land - use.used : 0;
    return use;
}

LandUse landUse(const GameState& game) {
    std::array<int, resources.size()> factories{};
    std::ranges::transform(resources, factories.begin(),
                           [&](const auto& resource) { return game.*resource.factories; });
    return landUse(game.LandX, factories, game.CiviliansX, game.TechUrbanizationX);
}

std::string exploreLandResultsText(int selectedResource) {
    if (!findResource(selectedResource)) return text(Key::resource25);      // found nothing
    return words(Key::resource20, Map::factoryTypeText(selectedResource));  // found a deposit of
}

}  // namespace taldris::Factories

namespace taldris::Economy {

std::string GovernmentTaxByCivilian(int GovernmentTypeX, int TechEducationX) {
    return taxRateText(incomePerCivilian(GovernmentTypeX, TechEducationX));
}

}  // namespace taldris::Economy
