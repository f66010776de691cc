/*
 * Registers the social screens by calling each part's own function in turn.
 */
#include "social/social_screens.h"

namespace taldris {

void addSocialScreens(Stage& stage) {
    addRankingScreens(stage);
    addAchievementsScreen(stage);
    addFriendsMenus(stage);
    addFriendsLists(stage);
}

}  // namespace taldris
