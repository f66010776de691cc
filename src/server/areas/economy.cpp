// Factories, land searches, turns spent by hand and the resources market.

#include "economy/economy_requests.h"
#include "economy/factory_rules.h"
#include "economy/storage_rules.h"
#include "server/areas/markets.h"
#include "server/areas/turns.h"

namespace taldris::server {
namespace {

enum class Build { NotEnoughMoney = 5, NotEnoughTurns, NoFreeLand, FactoryLimitReached, NoFreeDeposit };
enum class Search { NotEnoughMoney = 5, NotEnoughTurns };
enum class ByHand { NotEnoughTurns = 5 };
enum class Purchase { StorageFull = 8 };

Answer loadFactories(Call& call) {
    return objectAnswer(objectOf(countryToShow(call), factoriesLoadKeys()));
}

void buildFactory(Call& call, GameState& country, const ResourceInfo& resource) {
    Factories::updateLandTotals(country);
    const auto refusal = Factories::findBuildRefusal(country, resource);
    // findBuildRefusal gives one reason, which is turned into its code here. LimitReached is
    // reported as missing land, and whatever reason is left after the three named ones becomes
    // FactoryLimitReached. The deposit is a separate question and is asked last.
    require(refusal != Message::NotEnoughMoney, Build::NotEnoughMoney);
    require(refusal != Message::NotEnoughTurns, Build::NotEnoughTurns);
    require(refusal != Message::LimitReached, Build::NoFreeLand);
    require(!refusal, Build::FactoryLimitReached);
    require(Factories::hasFreeDeposit(country, resource), Build::NoFreeDeposit);

    Factories::build(country, resource);
    spendTurns(call, call.playerId, Constants::needTurnsBuildFactory);
}

Answer changeFactories(Call& call) {
    using Factories::Action;
    const auto action = Action{call.integer("actionType", codeOf(Action::Build), codeOf(Action::Destroy))};
    // The bounds keep the number within the resources, so the pointer can be dereferenced without
    // a check for null.
    const ResourceInfo& resource = *findResource(call.integer("factoryID", 1, resources.size()));
    GameState& country = countryToChange(call);
    if (action == Action::Build) {
        buildFactory(call, country, resource);
    } else {
        // An enemy may have destroyed some of them since the player's load.
        country.*resource.factories -= std::min(call.integer("destroyNumber", 1), country.*resource.factories);
    }
    return valueAnswer("factoryData", country.MoneyX);
}

// Null when the search finds nothing, as it always does in land that is searched through.
const ResourceInfo* drawDeposit(Call& call, const GameState& country) {
    // searchLand has already refused a lack of money or turns, so the refusal left here is land
    // that is searched through.
    if (Factories::findSearchRefusal(country)) return nullptr;
    // The chance in percent is chanceToFindResource plus TechSearchX. If they add up to 30, the
    // draws 1 to 30 find something and 31 to 100 do not.
    if (call.draw(1, 100) - Constants::chanceToFindResource > country.TechSearchX) return nullptr;
    // chanceToFind is a running limit rather than a share. With limits of 50 and 80, for instance,
    // a roll of 60 passes the first resource and stops at the second. One limit must reach
    // chanceToFindRareMinerals, or the loop could run past the last resource.
    const int roll = call.draw(1, Constants::chanceToFindRareMinerals);
    int number = 1;
    while (roll > findResource(number)->chanceToFind) ++number;
    return findResource(number);
}

Answer searchLand(Call& call) {
    GameState& country = countryToChange(call);
    const auto refusal = Factories::findSearchRefusal(country);
    require(refusal != Message::NotEnoughMoney, Search::NotEnoughMoney);
    require(refusal != Message::NotEnoughTurns, Search::NotEnoughTurns);

    // Drawn before the payment, because drawDeposit asks findSearchRefusal again and would find
    // nothing for a player whose last money or turns had just been taken.
    const ResourceInfo* found = drawDeposit(call, country);
    if (found) addTo(country.*found->deposits, 1);
    // The search is paid for whether or not it found anything. In the reply, 0 stands for nothing,
    // as resource numbers start at 1.
    country.MoneyX -= Constants::priceToExploreLand;
    spendTurns(call, call.playerId, Constants::needTurnsExploreLand);
    return {.fields = {{"exploreData1", country.MoneyX}, {"exploreData2", found ? found->number() : 0}}};
}

Answer spendTurnsByHand(Call& call) {
    const int turns = call.integer("turnsUsing", 1);
    const GameState& country = countryToChange(call);
    require(turns <= country.TurnsX, ByHand::NotEnoughTurns);
    spendTurns(call, call.playerId, turns);
    return valueAnswer("exploreData1", country.MoneyX);
}

Answer loadResourcesMarket(Call& call) {
    GameState country = countryToShow(call);
    showMarket(call, resourcesMarket, country);
    return objectAnswer(objectOf(country, resourcesMarketKeys()));
}

Answer tradeResources(Call& call) {
    const Trade::Side side = trade(call, resourcesMarket);
    const Economy::Storage storage = Economy::storage(call.ownCountry());
    // Storage is measured after the trade, so this refusal relies on the call's changes being
    // dropped. Holding exactly the capacity is allowed, and a sale passes even if the storage is
    // still overfull, so that a player can sell down to the limit.
    require(side == Trade::Side::Sell || storage.held <= storage.capacity, Purchase::StorageFull);
    return valueAnswer("resourcesData", call.ownCountry().MoneyX);
}

}  // namespace

Area economyArea() {
    return {.schema = marketsSchema,
            .scripts = {{"factories_get_data", loadFactories, loadRefusals},
                        {"factories_update_data", changeFactories},
                        {"explore_land_commit", searchLand},
                        {"explore_active_turns", spendTurnsByHand},
                        {"resources_get_data", loadResourcesMarket, loadRefusals},
                        {"resources_update_data", tradeResources}},
            .seed = [](Transaction& world) { seedMarket(world, resourcesMarket); }};
}

}  // namespace taldris::server
