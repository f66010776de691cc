#pragma once

#include <functional>
#include <string>

#include "engine/services.h"
#include "server/transaction.h"

namespace taldris::server {

// The founding of a computer country, by its player number.
Founding computerFounding(int playerId);

// Whether a name is in use already.
using IsTaken = std::function<bool(const std::string& name)>;

// Made-up names that pass the checks of the join form and are not taken.
std::string randomLeaderName(RandomSource& random, const IsTaken& isTaken);
std::string randomCountryName(RandomSource& random, const IsTaken& isTaken);
std::string randomCapitalName(RandomSource& random, const IsTaken& isTaken);

}  // namespace taldris::server
