/*
 * Decides what is put before the player, a prompt or an advert, and which characters an address
 * may keep. The functions hold no state: they work from their arguments, and checkAdsAndReward
 * writes its result into the game state.
 */
#include "screens/start/start_rules.h"

#include "core/code_of.h"

namespace taldris {

EngagementPrompt duePrompt(const PlayerSettingsData& saved, int turnsUsed) {
    constexpr int turnsBeforeInviting = 61;
    constexpr int openingsBeforeRating = 7;
    struct Candidate {
        bool applies;
        int everyTurns;
        EngagementPrompt prompt;
    };
    const Candidate candidates[] = {
        {saved.like == 0, 2, EngagementPrompt::Facebook},
        {saved.googlePlus == 0, 3, EngagementPrompt::Instagram},
        {saved.googlePlus == 1, 4, EngagementPrompt::Twitter},
        {saved.googlePlus == 2, 5, EngagementPrompt::YouTube},
        {turnsUsed >= turnsBeforeInviting, 6, EngagementPrompt::InviteFriends},
        {saved.review == 0 && saved.login >= openingsBeforeRating, 1, EngagementPrompt::RateTheGame},
    };
    for (const auto& [applies, everyTurns, prompt] : candidates) {
        // The first candidate that applies settles the matter, even when it is not due. With like
        // at 0 and 7 turns used, 7 % 2 is 1, so the answer is None and no later candidate is
        // tried; at 8 turns it is Facebook.
        if (applies) return turnsUsed % everyTurns == 0 ? prompt : EngagementPrompt::None;
    }
    return EngagementPrompt::None;
}

void checkAdsAndReward(GameState& game, const PlayerSettingsData& saved) {
    // Both are cleared first, so a player with the no-adverts option leaves with neither set.
    game.showAds = game.showPopup = 0;
    if (game.noAdsOption != 0) return;
    game.showPopup = codeOf(duePrompt(saved, game.TurnsUsedX));
    game.showAds = game.showPopup == 0 ? 1 : 0;
}

std::string filteredAddress(std::string_view typed) {
    std::string address(typed);
    // The ranges follow ASCII order. The backtick, braces, bar and tilde fall outside them, as do
    // control characters and every byte of a non-ASCII letter.
    std::erase_if(address, [](char c) { return !((c >= ' ' && c <= '_') || (c >= 'a' && c <= 'z')); });
    return address;
}

}  // namespace taldris
