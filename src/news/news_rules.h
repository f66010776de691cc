#pragma once

#include "core/war_operation.h"
#include "engine/services.h"

namespace taldris {

// The values of `newsScreen`, the list chosen last, and of `wasNewsScreen`, the list whose rows are loaded.
enum class NewsList { None = 0, WorldSearch = 100, Spy = 200, War = 300, World = 400, General = 500 };

// The values of `showPopup`: what the player is asked to do on next entering the news.
enum class EngagementPrompt { None, Facebook, Instagram, Twitter, YouTube, InviteFriends, RateTheGame };

// Whether the news keeps quiet about who ran an operation.
bool hidesAttacker(WarOperation operation, int WarWin);

// Whether an investigation finds out who sent a spy.
bool findsSpy(int counterEspionageLevel, RandomSource& random);

}  // namespace taldris
