/*
 * Follows the ways to get free tokens and to give tokens away: follow offers, rewarded videos,
 * interstitial adverts and gifts to another player. The fixture opens the free tokens menu, and
 * the tests press its options, raise advert events and answer the posts that result. Rewards are
 * added to game.tokensNum before the server replies, so the order of replies matters: a refusal
 * must be handled before the player's data is loaded again.
 */
#include <gmock/gmock.h>

#include "presentation/language.h"
#include "presentation/language_id.h"
#include "presentation/map_leaders.h"
#include "presentation/text.h"
#include "support/language_texts.h"
#include "support/test_game.h"

namespace taldris::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* loadScript = "user_load_data";
constexpr const char* rewardScript = "reward_ads";
constexpr const char* giftScript = "send_tokens";

// Of the 300 tokens 200 may be given away, so the gift tests can go over the second limit while
// staying under the first.
struct FreeTokens : testing::Test, TestGame {
    FreeTokens() {
        game.tokensNum = 300;
        game.tokensCanSendToFriends = 200;
        game.updateTokensInformation();
        show(ScreenId::menuFreeTokens);
    }

    void raise(AdvertKind kind, AdvertEvent event) {
        device.adverts.raise(kind, event);
        runFrames();
    }

    // The events follow the life of a real video: it must be loaded before the option can show it,
    // and the reward is earned before the video is closed.
    void watchVideo() {
        raise(AdvertKind::RewardedVideo, AdvertEvent::Loaded);
        press("options/777/choose");
        raise(AdvertKind::RewardedVideo, AdvertEvent::RewardEarned);
        raise(AdvertKind::RewardedVideo, AdvertEvent::Closed);
    }

    void sendGift(int tokens, int player) {
        // Set before show(), which opens the gift screen with this amount and receiver in place.
        game.selectedTokens = tokens;
        game.selectedPlayerID = player;
        show(ScreenId::showGameTokensSend);
        press("sendButton");
    }
};

TEST_F(FreeTokens, FollowOffersComeInTurnAndPayOnce) {
    for (const std::string offer : {"2", "5", "6", "1"}) {
        // Offer 6 is hidden while 2 and 5 are still open, appears in its turn and is gone again
        // when 1 is left.
        EXPECT_EQ(isShown("options/6/choose"), offer == "6");
        press("options/" + offer + "/choose");
        ASSERT_TRUE(isOn(ScreenId::showGamePackages));
        const auto synced = game.cipher.DecryptedLocal(device.http.last("tokens_update7").field("cHashedKey"));
        EXPECT_THAT(*synced, HasSubstr(",0," + offer + ",0,"));
        answer("tokens_update7", 1);
        // The reply to the sync starts a load of the player's data, which has to be answered as
        // well before the menu can be opened again.
        answer(loadScript, 3);
        press("showFreeTokens");
        EXPECT_FALSE(isShown("options/" + offer + "/choose"));
    }
    // The four offers together paid 400 on top of the 300.
    EXPECT_EQ(game.tokensNum, 700);
}

TEST_F(FreeTokens, TheWebPageOpensThoughTheMenuIsGone) {
    auto& settings = const_cast<Settings&>(game.settings);
    settings.FaceBookAppLink = "app://page";
    settings.FaceBookPageURL = "https://social.example/page";
    press("options/1/choose");
    // press() ran frames of zero seconds; these three let 1.5 seconds pass, in which the web page
    // follows the app link although the menu has been left.
    runFrames(3, 0.5F);
    EXPECT_THAT(device.urls.opened, ElementsAre("app://page", "https://social.example/page"));
}

TEST_F(FreeTokens, ARefusedVideoIsTakenBackBeforeTheLoadStarts) {
    watchVideo();
    ASSERT_TRUE(isOn(ScreenId::showGamePackages));
    // The 20 tokens are there before the server has answered. The load is held back until then, as
    // it could otherwise bring in data while the reward is still undecided.
    EXPECT_EQ(game.tokensNum, 320);
    EXPECT_EQ(device.http.count(loadScript), 0);
    EXPECT_THAT(device.http.last(rewardScript).fieldNames(), ElementsAre("deviceUniqueID", "cSecretKey"));

    answer(rewardScript, 2);
    EXPECT_EQ(game.tokensNum, 300);
    EXPECT_THAT(device.log.lines, Contains("PostGameRewardAdsRequest - Remove reward"));
    answer(loadScript, 3);

    // The next video waits for a visit to the start screen.
    press("showFreeTokens");
    raise(AdvertKind::RewardedVideo, AdvertEvent::Loaded);
    press("options/777/choose");
    // The second video was loaded and its option could be clicked, yet the count of shows stays at
    // the one from before.
    EXPECT_EQ(device.adverts.byKind[AdvertKind::RewardedVideo].shows, 1);
}

TEST_F(FreeTokens, ASixthVideoPaysNothing) {
    // Five rewards are the limit: the next video adds no tokens and posts nothing, and its option
    // is gone from the menu.
    game.totalVideoRewards = 5;
    watchVideo();
    EXPECT_EQ(std::pair(game.tokensNum, device.http.count(rewardScript)), std::pair(300, 0));
    press("showFreeTokens");
    EXPECT_FALSE(isShown("options/777/choose"));
}

TEST_F(FreeTokens, AnInterstitialIsLoadedOnceAndCountsAsSeenEvenIfItFails) {
    game.showAds = game.showPopup = 1;
    game.showingAds = true;
    // With no advert loaded yet, these frames ask for one, a single time, and drop showingAds
    // without marking the advert as seen.
    runFrames();
    EXPECT_EQ(device.adverts.byKind[AdvertKind::Interstitial].loads, 1);
    EXPECT_EQ(std::pair(game.showingAds, game.playerSettings().buy), std::pair(false, 0));

    game.showingAds = true;
    raise(AdvertKind::Interstitial, AdvertEvent::Loaded);
    raise(AdvertKind::Interstitial, AdvertEvent::ShowFailed);
    // The failed show has the effect of a seen advert: buy is set, and showAds and showPopup go
    // back to 0.
    EXPECT_EQ(std::tuple(game.playerSettings().buy, game.showAds, game.showPopup), std::tuple(1, 0, 0));
}

TEST_F(FreeTokens, TheAdvertServiceStartsOnlyWithConsent) {
    // The game has asked for consent while it was started, so the callback is already set here.
    device.adverts.endConsent(AdvertConsent::Required);
    EXPECT_FALSE(device.adverts.isInitialized);
    device.adverts.endConsent(AdvertConsent::Obtained);
    EXPECT_TRUE(device.adverts.isInitialized);
}

TEST_F(FreeTokens, AGiftStartsWithoutAReceiverOrAnAmount) {
    // Leftovers of an earlier gift, which opening the gift screen from the menu must clear.
    game.selectedPlayerID = game.selectedTokens = 7;
    press("options/888/choose");
    EXPECT_EQ(std::pair(game.selectedPlayerID, game.selectedTokens), std::pair(0, 0));
    EXPECT_EQ(read("summary"), "");
}

TEST_F(FreeTokens, AGiftsReceiverIsNamedInTheLanguagesOrder) {
    // The numbers pick arguments by position, so a language can reorder them or leave one out: the
    // fourth is the player's number, the second the leader and the first the closing phrase, and
    // the third is not used.
    giveText(device.assets, "de", "phrase_gift_receiver", "%4$s|%2$s|%1$s");
    Language::Instance->SetLangugae(LanguageId::German);
    game.selectedPlayerID = 42;
    std::tie(game.receiverLeaderTitle, game.receiverLeaderName, game.receiverCountryName) =
        std::tuple(1, "Ada", "Norland");
    show(ScreenId::showGameTokensSend);
    EXPECT_EQ(read("summary"), "42|" + Map::leaderOfCountryText(1, "Ada", "Norland") + "|" + text(Key::multiplayer192));
    // Language::Instance is shared by the tests in this process, so the language is set back for
    // those that follow.
    Language::Instance->SetLangugae(LanguageId::English);
}

TEST_F(FreeTokens, AGiftIsCheckedInOrderAndPostedOnce) {
    const std::tuple<int, int, int> refused[] = {
        {0, 0, 71}, {201, 0, 239}, {200, 0, 129}, {200, playerNumber, 135}, {200, -3, 0}};
    for (const auto& [tokens, player, refusal] : refused) {
        sendGift(tokens, player);
        EXPECT_EQ(codeOf(message()), refusal);
    }
    sendGift(200, 7);
    // Pressed while the first gift is unanswered, so it must not lead to a second post.
    press("sendButton");
    EXPECT_EQ(device.http.count(giftScript), 1);
    EXPECT_THAT(device.http.last(giftScript).fieldNames(),
                ElementsAre("deviceUniqueID", "cSecretKey", "selectedPlayerID", "selectedTokens"));
    answer(giftScript, 1);
    EXPECT_TRUE(isOn(ScreenId::popMessageSent));
    // The successful reply leaves the local count at 300; the 200 tokens given are not taken off
    // here.
    EXPECT_EQ(game.tokensNum, 300);

    // Each row holds the reply code, the code of the message shown and the code of the screen it
    // leads to.
    const std::tuple<int, int, int> replies[] = {{2, 71, 64}, {3, 131, 64}, {4, 127, 64}, {5, 99, 10}};
    for (const auto& [code, refusal, target] : replies) {
        sendGift(1, 7);
        answer(giftScript, code);
        EXPECT_EQ(std::pair(codeOf(message()), codeOf(returnTo())), std::pair(refusal, target));
    }
    EXPECT_THAT(device.log.lines, Contains("Case did not find player"));
}

}  // namespace
}  // namespace taldris::test
