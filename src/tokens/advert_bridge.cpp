// The only code that talks to the advert service. Screens raise flags, and the bridge acts on them once a frame.

#include "core/constants.h"
#include "screens/base/stage.h"
#include "tokens/tokens_requests.h"
#include "tokens/tokens_screens.h"

namespace taldris {
namespace {

// Holds at most one loaded advert of a kind.
class AdController {
public:
    AdController(Adverts& service, AdvertKind kind, std::string unitId, Adverts::Listener listener)
        : service_(service), kind_(kind), unitId_(std::move(unitId)), listener_(std::move(listener)) {}

    // Any advert still held is destroyed first. `isHeld_` is set before the listener runs, so the
    // listener can already rely on canShow. The callback keeps `this`, so the controller must stay
    // at its address while a load is under way.
    void LoadAd() {
        DestroyAd();
        service_.load(kind_, unitId_, [this](AdvertEvent event) {
            if (event == AdvertEvent::Loaded) isHeld_ = true;
            listener_(event);
        });
    }

    bool canShow() const { return isHeld_ && service_.canShow(kind_); }

    void ShowAd() {
        // Showing does not clear `isHeld_`; that waits for DestroyAd or the next LoadAd.
        if (canShow()) service_.show(kind_);
    }

    void DestroyAd() {
        // Clearing the flag in the same step makes a second call do nothing.
        if (std::exchange(isHeld_, false)) service_.destroy(kind_);
    }

private:
    Adverts& service_;
    AdvertKind kind_;
    std::string unitId_;
    Adverts::Listener listener_;
    bool isHeld_ = false;
};

class AdsController : public SceneObject {
public:
    AdsController(Scene& scene, Vek_Handler& game) : SceneObject(scene, "AdsController"), game_(game) {}

private:
    void onCreate() override {
        services().adverts.gatherConsent([this](AdvertConsent consent) {
            // With any other answer the advert service is not initialized from here.
            if (consent != AdvertConsent::Obtained && consent != AdvertConsent::NotRequired) return;
            services().adverts.initialize(game_.settings.AdTestDevices);
        });
    }

    void onUpdate() override {
        // Most flags are cleared as they are read, so each request is acted on once.
        // `requestInterstitial` works the other way round: it is set here, and no further
        // interstitial is loaded until it is false again.
        if (game_.showAds == 1 && !std::exchange(game_.requestInterstitial, true)) interstitial_.LoadAd();
        if (std::exchange(game_.showingAds, false)) showInterstitial();
        if (std::exchange(game_.destroyInterstitialAd, false)) interstitial_.DestroyAd();
        if (std::exchange(game_.requestRewardAds, false)) video_.LoadAd();
        if (std::exchange(game_.userChoseToWatchAd, false)) video_.ShowAd();
    }

    // No screen asks for another one until the start screen has been shown again.
    void noteInterstitialSeen() { game_.playerSettings().buy = 1; }

    void showInterstitial() {
        // Tested before the show, so that nothing is noted as seen when no advert is ready.
        if (interstitial_.canShow()) noteInterstitialSeen();
        interstitial_.ShowAd();
    }

    void onInterstitialEvent(AdvertEvent event) {
        if (event == AdvertEvent::Closed) noteInterstitialSeen();
        // When the show fails, the advert and popup flags are cleared and the world news screen is
        // told to update its data.
        if (event == AdvertEvent::ShowFailed) {
            game_.showAds = game_.showPopup = 0;
            game_.signalsOf(ScreenId::showGameNewsWorld).updateData = true;
        }
    }

    void onVideoEvent(AdvertEvent event) {
        if (event == AdvertEvent::RewardEarned) payVideoReward();
        // The redirect does not depend on the reward, so closing the video early also sets it.
        if (event == AdvertEvent::Closed || event == AdvertEvent::ShowFailed) game_.rewardAdsRedirect = true;
    }

    void payVideoReward() {
        // Nothing is paid once the day's limit is reached or while the cooldown is other than 0.
        if (game_.totalVideoRewards >= Constants::RewardVideoBonusAllowedPerDay || game_.totalVideoCool != 0) return;
        game_.signalsOf(ScreenId::menuFreeTokens).updateScreen = game_.showRewardCoolDown = true;
        addToStoredBalance(game_, Constants::RewardVideoBonus);
        game_.launch(requests::PostGameRewardAds);
    }

    Vek_Handler& game_;
    // Both controllers read `game_` as they are built, so they must be declared after it: members
    // are initialized in the order of declaration.
    AdController interstitial_{services().adverts, AdvertKind::Interstitial, game_.settings.InterstitialAdUnitID,
                               [this](AdvertEvent event) { onInterstitialEvent(event); }};
    AdController video_{services().adverts, AdvertKind::RewardedVideo, game_.settings.RewardedAdUnitID,
                        [this](AdvertEvent event) { onVideoEvent(event); }};
};

}  // namespace

void addAdvertBridge(Stage& stage) {
    stage.scene().add<AdsController>(stage.game).setActive(true);
}

}  // namespace taldris
