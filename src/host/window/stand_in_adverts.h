#pragma once

#include <map>
#include <optional>
#include <set>

#include "engine/services.h"

namespace taldris {

// Adverts without an advert service: a rewarded video is a countdown, and an interstitial closes at once.
class StandInAdverts : public Adverts {
public:
    static constexpr float videoSeconds = 5;

    void gatherConsent(std::function<void(AdvertConsent)> onEnd) override { onEnd(AdvertConsent::NotRequired); }
    void initialize(const std::vector<std::string>& /*testDevices*/) override {}

    void load(AdvertKind kind, const std::string& unitId, Listener listener) override;
    bool canShow(AdvertKind kind) const override { return loaded_.contains(kind); }
    void show(AdvertKind kind) override;
    void destroy(AdvertKind kind) override;

    // Plays the video on, and tells the listeners what has happened.
    void advance(float seconds);
    // None while no video plays.
    std::optional<float> videoSecondsLeft() const { return videoSecondsLeft_; }
    void closeVideo();

private:
    std::map<AdvertKind, Listener> listeners_;
    std::set<AdvertKind> loaded_;
    std::vector<std::pair<AdvertKind, AdvertEvent>> events_;
    std::optional<float> videoSecondsLeft_;
};

}  // namespace taldris
