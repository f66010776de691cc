#pragma once

#include <array>

#include "core/constants.h"
#include "core/game_state.h"
#include "core/save_data.h"
#include "presentation/key.h"

namespace taldris {

// Tokens, paid once, for following one of the game's social pages.
struct FollowOffer {
    int number;  // the `selectedFreeOption` that tells the server of it
    int reward;
    // The saved count of the offers taken in this one's sequence, and the count at which this one is next.
    int PlayerSettingsData::*sequence;
    int step;
    Field<int> rewarded;
    Field<bool> callPage;
    Key title;
    const char* sprite;

    bool isOpen(const GameState& account, const PlayerSettingsData& saved) const {
        return saved.*sequence == step && account.*rewarded == 0;
    }
};

inline constexpr std::array<FollowOffer, 4> followOffers{{
    {1, Constants::BonusGiveLike, &PlayerSettingsData::like, 0, &GameState::facebookCheck, &GameState::callFacebook,
     Key::give_like_title, "ui_like"},
    {2, Constants::BonusJoinCommunity, &PlayerSettingsData::googlePlus, 0, &GameState::instagramCheck,
     &GameState::callInstegram, Key::give_instagram_title, "ui_screenshot"},
    {5, Constants::BonusJoinTwitter, &PlayerSettingsData::googlePlus, 1, &GameState::twitterCheck,
     &GameState::callTwitter, Key::give_twitter_title, "ui_bird"},
    {6, Constants::BonusJoinYouTube, &PlayerSettingsData::googlePlus, 2, &GameState::youtubeCheck,
     &GameState::callYoutube, Key::give_youtube_title, "ui_display"},
}};

}  // namespace taldris
