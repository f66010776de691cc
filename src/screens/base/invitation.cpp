/*
 * Composes the invitation's three lines of text and gives the referral address separately.
 */
#include "screens/base/invitation.h"

#include "core/functions.h"
#include "presentation/wording.h"

namespace taldris {

SharedItems invitation() {
    return {.text = lines(Key::invitefriends1, Key::invitefriendssp, Key::game_link),
            .url = Functions::buildReferralURL()};
}

}  // namespace taldris
