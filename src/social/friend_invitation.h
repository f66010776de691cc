#pragma once

#include "screens/base/screen.h"

namespace taldris {

// Invites a player and confirms it, unless an invitation is still on its way. `ifInvitedBefore` is where that notice
// leads.
void inviteFriend(Screen& from, int playerNumber, ReturnTo ifInvitedBefore);

}  // namespace taldris
