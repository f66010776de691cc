#pragma once

#include <array>

#include "core/request.h"

namespace taldris {

// The values of `unActionSelection`. A request is open for voting; a resolution is one that has passed.
enum class UnitedNationsFilter {
    AllRequests = 101,
    RequestsWithBribe,
    OwnRequests,
    RequestsAgainstOwnCountry,
    AllResolutions,
    OwnResolutions,
    ResolutionsAgainstOwnCountry,
    RequestsOfPlayer = 1001,  // these two are about the player `targetSelection`
    ResolutionsOfPlayer,
};

// The values of a vote package, in its order.
inline constexpr std::array<Field<int>, 12> votePackageFields{&GameState::idUN,
                                                              &GameState::senderBribePool,
                                                              &GameState::senderBribeCiv,
                                                              &GameState::senderPayBribe,
                                                              &GameState::receiverBribePool,
                                                              &GameState::receiverBribeCiv,
                                                              &GameState::receiverPayBribe,
                                                              &GameState::unVoteYes,
                                                              &GameState::unVoteNo,
                                                              &GameState::unVoteAbstain,
                                                              &GameState::voteType,
                                                              &GameState::bribeGot};

// Seals the current request, with the vote applied to it, into `dataPackage`.
void makeUNPackage(Vek_Handler& game);

// Makes the next `UNGetData` ask for the first page of a list.
void chooseUnitedNationsList(GameState& game, UnitedNationsFilter filter, int playerNumber = 0);

}  // namespace taldris

namespace taldris::requests {

// Page `cPage` of the list `unActionSelection`, and of the votes on the request `idUN`.
extern const Request UNGetData;
extern const Request UNGetVotes;

// Files a request of `selectedUNType` against `targetSelection`, with the chosen bribe.
extern const Request UNSendAction;
// Posts `dataPackage`.
extern const Request UNSendVote;
// Adds the chosen bribe to the own pool of the request `idUN`.
extern const Request UNUpdateBribePool;

}  // namespace taldris::requests
