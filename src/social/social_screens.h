/*
 * Declares the functions that add the social screens to a stage.
 */
#pragma once

namespace taldris {

class Stage;

void addSocialScreens(Stage& stage);

// Its parts.
void addRankingScreens(Stage& stage);
void addAchievementsScreen(Stage& stage);
void addFriendsMenus(Stage& stage);
void addFriendsLists(Stage& stage);

}  // namespace taldris
