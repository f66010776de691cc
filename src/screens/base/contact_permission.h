#pragma once

#include "presentation/player.h"

namespace taldris {

// Whether a leader's `contactAllow` lets a viewer see the contact address. Alliance 0 is none.
constexpr bool admitsContact(int contactAllow, int viewerAlliance, int leaderAlliance, bool areAllies) {
    const bool areFellowMembers = viewerAlliance >= 1 && viewerAlliance == leaderAlliance;
    switch (ContactAllow{contactAllow}) {
        case ContactAllow::Everyone:
            return true;
        case ContactAllow::AllianceMembers:
            return areFellowMembers;
        case ContactAllow::Allies:
            return areAllies;
        case ContactAllow::AllianceMembersAndAllies:
            return areFellowMembers || areAllies;
        default:
            return false;
    }
}

}  // namespace taldris
