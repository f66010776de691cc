/*
 * Writes the wanted player into the shared game state, sends the request that loads that player,
 * and opens the card once the reply reports success. Both public entry points go through lookUp,
 * one with a number, the other with number 0 and a name. The fields are set before the send
 * because the request's form points at them.
 */
#include "screens/base/player_card_link.h"

#include "screens/base/player_information_request.h"

namespace taldris {

void PlayerCardLink::openByNumber(Screen& from, int playerNumber) const {
    lookUp(from, playerNumber, "");
}

void PlayerCardLink::openByName(Screen& from, std::string countryName) const {
    lookUp(from, 0, std::move(countryName));
}

void PlayerCardLink::lookUp(Screen& from, int playerNumber, std::string countryName) const {
    Vek_Handler& game = from.game;
    game.selectedPlayerID = playerNumber;
    game.selectedCountryName = std::move(countryName);
    game.typeLoad = codeOf(load);
    game.loadPlayerDataScreen = codeOf(origin);

    const auto forgetPlayer = [&game] { game.selectedPlayerID = 0; };
    // The reactions run after lookUp has returned, so the flag is copied rather than read from a
    // link that may be gone by then.
    const auto forgetSelection = [&game, alsoTarget = forgetsTarget] {
        game.selectedPlayerID = 0;
        if (alsoTarget) game.targetSelection = 0;
    };
    from.send(requests::PlayerGetInformationData,
              {{successCode, [&from] { from.open(ScreenId::showGamePlayerInformation); }},
               {2, Message::PlayerNotFound, returnTo, forgetPlayer},
               {3, Message::AccessDenied, ReturnTo::StartScreen, forgetSelection},
               {4, Message::CountryUnavailable, ReturnTo::StartScreen, forgetSelection}});
}

}  // namespace taldris
