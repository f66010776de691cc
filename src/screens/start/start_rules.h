#pragma once

#include <string>
#include <string_view>

#include "core/game_state.h"
#include "core/save_manager.h"
#include "news/news_rules.h"

namespace taldris {

// The first thing that the player has not yet done, if the turns used make it due.
EngagementPrompt duePrompt(const PlayerSettingsData& saved, int turnsUsed);
// Decides between a prompt, an interstitial advert and, for a player who has the no-adverts option, neither.
void checkAdsAndReward(GameState& game, const PlayerSettingsData& saved);

// Keeps the characters from the blank to the underscore, and the small letters.
std::string filteredAddress(std::string_view typed);

// The values of `updateTitleScreenNum`: who opened the list of leader titles.
enum class TitleListOpener { JoinForm = 1, OwnCountryCard = 2 };

}  // namespace taldris
