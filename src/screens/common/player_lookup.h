#pragma once

#include "screens/base/player_load.h"
#include "screens/base/screen.h"

namespace taldris {

// Loads the player `selectedPlayerID` for the picker or the card. When there is no such player, the field `choice` is
// cleared and the picker asks for another.
void lookUpSelectedPlayer(Screen& screen, PlayerLoad load, Field<int> choice, Reaction::Action onFound);

}  // namespace taldris
