#pragma once

#include "screens/base/screen.h"

// The ways into the news.
namespace taldris {

// Opens the world news as an empty search form.
void openWorldSearch(Screen& from);

// What the news menu and the world news do first when they are shown: give way to the engagement prompt, or ask for an
// advert. True when it is the turn of either.
bool checkAdsAndReward(Screen& entered);

}  // namespace taldris
