#pragma once

#include "screens/base/screen.h"

namespace taldris {

// The values of `typeExtra`, which tell the server what a country load is for.
enum class CountryLoad { Plain = 0, WithCooldowns = 1, Home = 2, WithDeposits = 3 };

// Loads the own country afresh. Codes that the reactions leave out are refused as any load's are.
void loadOwnCountry(Screen& screen, CountryLoad purpose, Reactions reactions);

}  // namespace taldris
