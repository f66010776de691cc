#pragma once

#include "core/code_of.h"

namespace taldris {

// The values of loadPlayerDataScreen: the screen that opened another player's card, and that its Back returns to.
enum class CardOrigin {
    None = 0,
    Messages = 1,
    Offers = 2,
    AnswerOffer = 3,
    Partners = 4,
    Shipments = 5,
    AllianceMembers = 6,
    AllianceBank = 8,
    JointAttackMembers = 9,
    ElectionNominees = 10,
    ElectionVotes = 11,
    Friends = 12,
    FriendRequests = 13,
    Rankings = 14,
    AllianceInformation = 15,
    HallOfFame = 16,
    WarReport = 17,
    UnitedNationsVotes = 18,  // the list of votes cast
    UnitedNationsRequest = 19,
    WorldNews = 20,
    WarNews = 21,
};

}  // namespace taldris
