#pragma once

#include "core/goods.h"
#include "core/reply_keys.h"
#include "core/request.h"

namespace taldris {

ReplyKeys factoriesLoadKeys();
ReplyKeys resourcesMarketKeys();
// The load of either market: the keys of its goods, then the factories, the cooldown and the country.
ReplyKeys marketLoadKeys(std::span<const Goods> market, Reading stockReading);

// The log lines that the loads of the economy and of the weapons share. Most have none for a success.
std::vector<Outcome> loadOutcomes(std::string_view success = {});
// The same for their actions, whose own refusals start at code 5.
std::vector<Outcome> actionOutcomes(std::vector<Outcome> ownRefusals, std::string_view success = "Success");

}  // namespace taldris

namespace taldris::requests {

extern const Request FactoriesGetData;
extern const Request FactoriesUpdateData;
extern const Request ResourcesGetData;
extern const Request ResourcesUpdateData;
extern const Request ExploreLandCommit;
extern const Request ExploreLandActivateTurns;

}  // namespace taldris::requests
