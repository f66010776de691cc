/*
 * Sends the request that loads a player and pairs each reply code with its outcome: the caller's
 * action, the picker, or the start screen.
 */
#include "screens/common/player_lookup.h"

#include "screens/base/player_information_request.h"

namespace taldris {

void lookUpSelectedPlayer(Screen& screen, PlayerLoad load, Field<int> choice, Reaction::Action onFound) {
    Vek_Handler& game = screen.game;
    game.typeLoad = codeOf(load);
    game.selectedCountryName.clear();

    // Shared by replies 3 and 4, so neither leaves a player or target selected.
    const auto forgetTargets = [&game] { game.selectedPlayerID = game.targetSelection = game.targetID = 0; };
    screen.send(requests::PlayerGetInformationData,
                {{successCode, std::move(onFound)},
                 {2, Message::PlayerNotFound, ReturnTo::PlayerPicker, [&game, choice] { game.*choice = 0; }},
                 {3, Message::AccessDenied, ReturnTo::StartScreen, forgetTargets},
                 {4, Message::CountryNotLoaded, ReturnTo::StartScreen, forgetTargets}});
}

}  // namespace taldris
