/*
 * Imitates an advert service with a queue: calls add events, and `advance` delivers them to the
 * listeners. Nothing reaches a listener until `advance` runs, and an advert can be shown only
 * after its Loaded event was delivered.
 */
#include "host/window/stand_in_adverts.h"

namespace taldris {

void StandInAdverts::load(AdvertKind kind, const std::string& /*unitId*/, Listener listener) {
    destroy(kind);
    listeners_[kind] = std::move(listener);
    events_.emplace_back(kind, AdvertEvent::Loaded);
}

void StandInAdverts::show(AdvertKind kind) {
    // Showing uses the advert up, so each show needs a load of its own.
    if (loaded_.erase(kind) == 0) {
        events_.emplace_back(kind, AdvertEvent::ShowFailed);
    } else if (kind == AdvertKind::Interstitial) {
        events_.emplace_back(kind, AdvertEvent::Closed);
    } else {
        videoSecondsLeft_ = videoSeconds;
    }
}

void StandInAdverts::destroy(AdvertKind kind) {
    listeners_.erase(kind);
    loaded_.erase(kind);
    std::erase_if(events_, [kind](const auto& pending) { return pending.first == kind; });
}

void StandInAdverts::advance(float seconds) {
    // With steps of 2 seconds, 5 falls to 3, 1 and then -1, and the third step queues the reward
    // and then the closing.
    if (videoSecondsLeft_ && (*videoSecondsLeft_ -= seconds) <= 0) {
        events_.emplace_back(AdvertKind::RewardedVideo, AdvertEvent::RewardEarned);
        closeVideo();
    }
    // Events that listeners cause wait for the next call.
    for (const auto& [kind, event] : std::exchange(events_, {})) {
        if (!listeners_.contains(kind)) continue;
        if (event == AdvertEvent::Loaded) loaded_.insert(kind);
        // A listener may load the next advert, which replaces it.
        if (const Listener listener = listeners_.at(kind)) listener(event);
    }
}

void StandInAdverts::closeVideo() {
    // Called before the countdown ends, this closes the video without a reward.
    videoSecondsLeft_.reset();
    events_.emplace_back(AdvertKind::RewardedVideo, AdvertEvent::Closed);
}

}  // namespace taldris
