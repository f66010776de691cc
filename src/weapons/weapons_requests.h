/*
 * Declares the load and update requests of production and of the weapons market, with the key
 * lists that the loads read.
 */
#pragma once

#include "core/reply_keys.h"
#include "core/request.h"

namespace taldris {

ReplyKeys productionLoadKeys();
ReplyKeys weaponsMarketKeys();

}  // namespace taldris

namespace taldris::requests {

extern const Request BuildWeaponsGetData;
extern const Request BuildWeaponsUpdateData;
extern const Request WeaponsMarketGetData;
extern const Request WeaponsMarketUpdateData;

}  // namespace taldris::requests
