#pragma once

#include <string>

#include "engine/services.h"
#include "server/transaction.h"

namespace taldris::server {

// The founding of a computer country, by its player number.
Founding computerFounding(int playerId);

// Made-up names that pass the checks of the join form.
std::string randomLeaderName(RandomSource& random);
std::string randomCountryName(RandomSource& random);
std::string randomCapitalName(RandomSource& random);

}  // namespace taldris::server
