/*
 * Builds the menu of ways to earn tokens and carries out the row that is chosen. The rows made by
 * addRow put their number into selectedFreeOption and then run their own action, while a follow
 * offer sets it in follow(), once the balance is settled. Each redraw sets the number back to
 * None, so it holds only between a choice and the next redraw. Only follow offers credit tokens
 * here; the other rows raise a flag, show an error or open something else.
 */
#include <fmt/format.h>

#include "core/account_requests.h"
#include "core/numbers.h"
#include "screens/base/invitation.h"
#include "screens/base/option_menu.h"
#include "social/achievements_link.h"
#include "tokens/follow_offers.h"
#include "tokens/token_wording.h"
#include "tokens/tokens_requests.h"
#include "tokens/tokens_screens.h"

namespace taldris {
namespace {

// The values of `selectedFreeOption`, beside the numbers of the follow offers.
enum class FreeOption { None = 0, Invitation = 3, Achievements = 7, Video = 777, Gift = 888 };

// The ways to earn tokens. Its rows are named after their numbers.
class menuFreeTokens : public OptionMenu {
public:
    explicit menuFreeTokens(Stage& sharedStage)
        : OptionMenu(sharedStage, ScreenId::menuFreeTokens, {.sprite = "free_tokens", .title = Key::exstrascreen2}) {
        for (const FollowOffer& offer : followOffers) {
            // The lambdas may hold the offer by reference because followOffers is a constant with
            // static storage, so its elements outlive the menu. The last lambda decides whether
            // the row is offered: with googlePlus at 1, only the offer with step 1 in that
            // sequence can pass, and only if it is not yet rewarded.
            options.addOption({numberText(offer.number),
                               [&offer] { return words(offer.title, "+", tokensText(offer.reward)); }, offer.sprite,
                               [this, &offer] { follow(offer); },
                               [this, &offer] { return offer.isOpen(game, game.playerSettings()); }});
        }
        addRow(FreeOption::Invitation,
               {.label = [] { return words(Key::invite_bonus, "+", tokensText(Constants::BonusInviteFriends)); },
                .sprite = "ui_invite",
                .choose = [this] { invite(); }});
        addRow(FreeOption::Video, {.label = videoLabel,
                                   .sprite = "ui_play",
                                   .choose = [this] { watchVideo(); },
                                   .isOffered = [this] { return videosLeft() >= 1; },
                                   .detail = [this] { return videoCount(); }});
        addRow(FreeOption::Achievements, {.label = Key::achievements20, .sprite = "ui_achievements", .choose = [this] {
                                              openAchievements(*this);
                                          }});
        addRow(FreeOption::Gift, {.label = [this] { return lines(sendTokensTitle(), giftAllowanceText(game)); },
                                  .sprite = "free_tokens",
                                  .choose = [this] { startGift(); },
                                  .isOffered = [this] { return game.tokensCanSendToFriends >= 1; }});
    }

private:
    // Wraps the row's action so that the number is set before it runs. The init capture copies the
    // old option.choose before the assignment replaces it, so the new action calls the original
    // and not itself.
    void addRow(FreeOption number, Option option) {
        option.name = numberText(codeOf(number));
        option.choose = [this, number, choose = option.choose] {
            game.selectedFreeOption = codeOf(number);
            choose();
        };
        options.addOption(std::move(option));
    }

    void onShow() override {
        OptionMenu::onShow();
        game.freeTokensAdded = 0;
        // Cleared on each showing, so that a redirect or a choice to watch left over from an
        // earlier visit is not taken for a new one.
        ownSignals().updateScreen = game.rewardAdsRedirect = game.userChoseToWatchAd = false;
        game.requestRewardAds = true;
    }

    void onBack() override { leaveFor(ScreenId::showGamePackages); }

    void onFrame() override {
        // A follow offer syncs the balance, so a load that was still held back must not be forgotten.
        loadPlayerWhenSettled(game);
        // The exchange lowers the flag as it reads it, so one redirect opens the screen once and
        // not on every frame.
        if (std::exchange(game.rewardAdsRedirect, false)) open(ScreenId::showGamePackages);
    }

    void redraw() override {
        game.selectedFreeOption = codeOf(FreeOption::None);
        OptionMenu::redraw();
    }

    void follow(const FollowOffer& offer) {
        if (isBalanceUnsettled(game)) return;
        game.selectedFreeOption = offer.number;
        // Moves the sequence on to its next offer: taking offer 5, whose step is 1, sets
        // googlePlus to 2, which is the step of offer 6.
        game.playerSettings().*offer.sequence = offer.step + 1;
        game.saveManager.Save();
        if (game.*offer.rewarded != 0) return;

        game.*offer.rewarded = 1;
        game.freeTokensAdded = offer.reward;
        addTo(game.tokensNum, game.freeTokensAdded);
        game.updateTokensInformation();
        // Must come after the balance has been raised and before refresh(), whose redraw sets
        // selectedFreeOption back to None.
        game.launch(requests::PostGameTokensUpdateData);

        refresh();  // so that no later sync names the offer again
        goBackToScreen();
        game.*offer.callPage = true;
        stage.appLinks.openCalledPages();
    }

    void invite() {
        open(ScreenId::showGamePackages);
        services().shareSheet.share(invitation());
    }

    // Counted in 64 bits, and not held at zero: with 10 allowed and 10 used it gives 0, with 11
    // used -1. Either fails the row's test for at least 1, so the row is no longer offered.
    std::int64_t videosLeft() const {
        return std::int64_t{Constants::RewardVideoBonusAllowedPerDay} - game.totalVideoRewards;
    }

    static std::string videoLabel() {
        return words(phrase(Key::phrase_bonus_video, Key::daily_bonus, Key::GAMEDETX732), "+",
                     tokensText(Constants::RewardVideoBonus));
    }

    std::string videoCount() const {
        return fmt::format("({} / {})", videosLeft(), Constants::RewardVideoBonusAllowedPerDay);
    }

    // Starts no video itself. A running cooldown is reported with its remaining and full time;
    // otherwise the choice is only flagged, and nothing at all happens while the cooldown is
    // showing or the balance is unsettled.
    void watchVideo() {
        if (game.totalVideoCool != 0) {
            game.coolDownTimeLeft = game.totalVideoCool;
            game.coolDownTimeBase = Constants::CooldownRewardAds;
            return showError(Message::CooldownRunning, ReturnTo::Options);
        }
        if (!game.showRewardCoolDown && !isBalanceUnsettled(game)) game.userChoseToWatchAd = true;
    }

    void startGift() {
        // Zero means not chosen on the gift screen, so each gift begun here starts without the
        // receiver and amount of the last one.
        game.selectedTokens = game.selectedPlayerID = 0;
        open(ScreenId::showGameTokensSend);
    }
};

}  // namespace

void addFreeTokensMenu(Stage& stage) {
    stage.add<menuFreeTokens>();
}

}  // namespace taldris
