#include "economy/economy_requests.h"

#include "core/country_keys.h"
#include "core/resources.h"

namespace taldris {

ReplyKeys resourcesMarketKeys() {
    ReplyKeys market;
    for (const ResourceInfo& resource : resources) {
        const std::string stem(resource.stem);
        market.emplace_back("q" + stem, resource.marketStock, Reading::Required);
        market.emplace_back("p" + stem, resource.price);
        market.emplace_back("s" + stem, resource.priceChange);
    }
    return joined({market,
                   factoryKeys(CountrySide::Own),
                   {{"coolDownTime", &GameState::coolDownTimeLeft, Reading::Required}},
                   countryBlockKeys(CountrySide::Own)});
}

}  // namespace taldris

namespace taldris::requests {

const Request ResourcesGetData{
    .name = "ResourcesGetData",
    .script = "resources_get_data",
    .status = &GameState::ResourcesGetDataStatus,
    .read = payloadInto(resourcesMarketKeys()),
};

const Request ResourcesUpdateData{
    .name = "ResourcesUpdateData",
    .script = "resources_update_data",
    .status = &GameState::ResourcesUpdateStatus,
    .form = {{"actionType", &GameState::actionType},
             {"resourcesID", &GameState::resourcesID},
             {"totalResources", &GameState::totalResources}},
    .read = newBalanceUnder("resourcesData"),
};

}  // namespace taldris::requests
