#pragma once

#include <string>

#include "screens/base/card_origin.h"
#include "screens/base/player_load.h"
#include "screens/base/screen.h"

namespace taldris {

// How one screen leads to other players' cards.
struct PlayerCardLink {
    CardOrigin origin;
    ReturnTo returnTo;          // when there is no such player
    bool forgetsTarget = true;  // a refused look-up also clears `targetSelection`
    PlayerLoad load = PlayerLoad::Card;

    // Load the player, and open the card when the reply is there.
    void openByNumber(Screen& from, int playerNumber) const;
    void openByName(Screen& from, std::string countryName) const;
    // The name counts only when the number is 0.
    void lookUp(Screen& from, int playerNumber, std::string countryName) const;
};

}  // namespace taldris
