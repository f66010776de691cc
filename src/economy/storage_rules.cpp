/*
 * Works out a country's storage capacity, its total stock and the room left between them.
 */
#include "economy/storage_rules.h"

#include "core/numbers.h"
#include "core/resources.h"

namespace taldris::Economy {

Storage storage(const GameState& country) {
    Storage storage{.capacity =
                        saturate(std::int64_t{country.TechUrbanizationX} * Constants::MaxResourcesCanStorePerLevel)};
    for (const ResourceInfo& resource : resources) addTo(storage.held, country.*resource.stock);
    // An overfilled store, such as 1200 held of 1000, has room 0 rather than -200.
    storage.room = std::max(0, saturate(std::int64_t{storage.capacity} - storage.held));
    return storage;
}

}  // namespace taldris::Economy
