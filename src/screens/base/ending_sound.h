#pragma once

#include "presentation/sound_manager.h"
#include "screens/base/reactions.h"

namespace taldris {

// The same reactions, each of which first stops the sound that the request's action started.
inline Reactions endingSound(Reactions reactions) {
    for (Reaction& reaction : reactions) {
        reaction.action = [rest = std::move(reaction.action)] {
            SoundManager::StopSound();
            if (rest) rest();
        };
    }
    return reactions;
}

}  // namespace taldris
