/*
 * Deletes the stored country data and sets the purpose in `typeExtra`, both before the request
 * goes out.
 */
#include "screens/base/country_load.h"

#include "core/account_requests.h"

namespace taldris {

void loadOwnCountry(Screen& screen, CountryLoad purpose, Reactions reactions) {
    screen.game.db.deletePlayerCountryData();
    screen.game.typeExtra = codeOf(purpose);
    screen.send(requests::CountryGetData, std::move(reactions), refusals::ofLoad);
}

}  // namespace taldris
