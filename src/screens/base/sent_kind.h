#pragma once

#include "core/code_of.h"

namespace taldris {

// The values of typeMessageShow: what the confirmation pop-up popMessageSent confirms.
enum class SentKind {
    Message = 1,
    MessagesRead = 2,
    Offer = 3,
    PartnershipChange = 4,
    BankTransaction = 5,
    JointAttackProposed = 6,
    JointAttackJoined = 7,
    RedPhone = 8,
    OffersToAll = 9,
    MessageToAllLeaders = 10,
    ElectionVote = 11,
    ElectionStarted = 12,
    Candidacy = 13,
    Gifts = 14,
    FriendInvitation = 15,
    UnitedNationsVote = 16,
    WorldMission = 18,
    Tokens = 19,
};

}  // namespace taldris
