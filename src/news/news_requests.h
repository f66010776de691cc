#pragma once

#include "core/request.h"

namespace taldris::requests {

// Each loads page `cPage` of its list. The two war lists share one table.
extern const Request NewsGetGeneral;
extern const Request NewsGetSpy;
extern const Request NewsGetWar;
// Everyone's wars, or only those of `selectedPlayerID` or `selectedCountryName`.
extern const Request NewsGetWorldWar;

// Reports that the player has investigated the spy news `spyNewsInvestigate`. Code 2: the security code was refused.
// 3: the server does not know the player. 4: there is no such news.
extern const Request NewsInvestigateSpy;

}  // namespace taldris::requests
