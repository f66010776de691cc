/*
 * Describes the economy's calls to the server as constant `Request` values: the script, the game
 * fields posted with it, how the reply is read into the game state, and log lines for reply codes.
 * Loads map reply keys to fields through the key lists built here, while the actions, apart from
 * the land search, read back a new balance. The screens react to the same codes, so a code changed
 * here has to change there too. The helpers run while the constants are initialised at start-up.
 */
#include "economy/economy_requests.h"

#include "core/country_keys.h"
#include "core/numbers.h"
#include "core/resources.h"
#include "presentation/cues.h"

namespace taldris {
namespace {

// Stock, prices and money keep their values. `Factories::updateLandTotals` works the land totals
// out again when a factories or land screen is drawn.
void resetParametersFactories(GameState& game) {
    for (const ResourceInfo& resource : resources) {
        game.*resource.factories = game.*resource.deposits = game.*resource.output = 0;
    }
    game.totalLandUsedFactories = game.totalLandUsedForCivilians = game.totalFreeLandCanUse = game.totalLandUsing = 0;
}

void readSearchResult(Vek_Handler& game, const Reply& reply) {
    constexpr int highestDraw = 1000;
    constexpr int firstEmptyAnimation = 100;
    constexpr int secondEmptyAnimation = 700;

    // A reply without a usable number leaves the money as it was.
    game.MoneyX = reply.body["exploreData1"].asDoubleOr(game.MoneyX);
    game.resourceFound = reply.body["exploreData2"].whole();
    // A number that belongs to a resource adds one deposit and ends here, so `resourceNotFound`
    // keeps the 0 that the screen set before sending.
    if (const ResourceInfo* found = findResource(game.resourceFound)) return addTo(game.*found->deposits, 1);
    // Nothing was found, so a draw picks one of the two animation numbers.
    game.resourceNotFound = drawsLow(highestDraw) ? firstEmptyAnimation : secondEmptyAnimation;
}

}  // namespace

ReplyKeys factoriesLoadKeys() {
    return joined({factoryKeys(CountrySide::Own), depositKeys(), countryBlockKeys(CountrySide::Own)});
}

ReplyKeys resourcesMarketKeys() {
    return marketLoadKeys(resourceGoods, Reading::Required);
}

ReplyKeys marketLoadKeys(std::span<const Goods> market, Reading stockReading) {
    ReplyKeys quotes;
    // Three keys for each of the goods, told apart by their first letter: a stem of "abc" gives
    // "qabc" for the market stock, "pabc" for the price and "sabc" for its change.
    for (const Goods& goods : market) {
        const std::string stem(goods.stem);
        quotes.emplace_back("q" + stem, goods.marketStock, stockReading);
        quotes.emplace_back("p" + stem, goods.price);
        quotes.emplace_back("s" + stem, goods.priceChange);
    }
    return joined({quotes,
                   factoryKeys(CountrySide::Own),
                   {{"coolDownTime", &GameState::coolDownTimeLeft, Reading::Required}},
                   countryBlockKeys(CountrySide::Own)});
}

std::vector<Outcome> loadOutcomes(std::string_view success) {
    return {{successCode, success},
            {2, "Case did not get player data"},
            {3, "Case did not find the uID"},
            {4, "Case security code not good"},
            {anyOtherCode, "Problem with data"}};
}

// The shared codes follow the own ones, which stay clear of them by starting at 5. Codes 2 to 4
// don't mean the same as in `loadOutcomes`: 3 is the security code here and the uID there.
std::vector<Outcome> actionOutcomes(std::vector<Outcome> ownRefusals, std::string_view success) {
    ownRefusals.insert(ownRefusals.end(), {{successCode, success},
                                           {2, "Case did not find the uID"},
                                           {3, "Case security code not good"},
                                           {4, "Update as lost"},
                                           {anyOtherCode, "Problem with data"}});
    return ownRefusals;
}

}  // namespace taldris

namespace taldris::requests {

const Request FactoriesGetData{
    .name = "FactoriesGetData",
    .script = "factories_get_data",
    .status = &GameState::FactoriesGetDataStatus,
    .prepare = resetParametersFactories,
    .read = payloadInto(factoriesLoadKeys()),
    .outcomes = loadOutcomes("Success"),
};

// Build and destroy share this request, told apart by `actionType`. Codes 5 to 9 are answered one
// by one in `postChange` of the factories screens.
const Request FactoriesUpdateData{
    .name = "FactoriesUpdateData",
    .script = "factories_update_data",
    .status = &GameState::FactoriesUpdateDataStatus,
    .form = {{"actionType", &GameState::actionType},
             {"factoryID", &GameState::FactoryID},
             {"destroyNumber", &GameState::destroyNumber}},
    .read = newBalanceUnder("factoryData"),
    .outcomes = actionOutcomes({{5, "Case not enough money"},
                                {6, "Case not enough turns"},
                                {7, "Case not enough free land"},
                                {8, "Case max factories can build"},
                                {9, "Case need to explore"}}),
};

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

// The found number is cleared in `prepare`, so that a failed search doesn't leave the result of
// the search before.
const Request ExploreLandCommit{
    .name = "ExploreLandCommit",
    .script = "explore_land_commit",
    .status = &GameState::ExploreLandCommitStatus,
    .prepare = [](Vek_Handler& game) { game.resourceFound = 0; },
    .read = readSearchResult,
    .outcomes = actionOutcomes({{5, "Case do not have enough money to buy"}, {6, "Case not enough turns"}}, ""),
};

// Code 5 stands for a lack of turns here, but for a lack of money in `ExploreLandCommit`, where
// turns have code 6.
const Request ExploreLandActivateTurns{
    .name = "ExploreLandActivateTurns",
    .script = "explore_active_turns",
    .status = &GameState::ExploreLandActivateTurnsStatus,
    .form = {{"turnsUsing", &GameState::turnsUsing}},
    .read = newBalanceUnder("exploreData1"),
    .outcomes = actionOutcomes({{5, "Case not enough turns"}}),
};

}  // namespace taldris::requests
