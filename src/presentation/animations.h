#pragma once

#include <string_view>

#include "core/spy_codes.h"
#include "core/war_operation.h"

namespace taldris {

enum class UnitedNationsAnimation : int { Speech = 0, VoteWon = 1, VoteLost = 2, VoteOpen = 3 };

// The names that GifPlayer plays. Every code has one: those outside a table get its fallback.
namespace Animations {

// What an empty list shows, and the fallback of the war and spy tables.
inline constexpr std::string_view noNews = "nonews_l";
// The fallback of the diplomacy tables.
inline constexpr std::string_view goodRelations = "nrimproverelations_l";

// The codes that screens pass as they stand, to GetDiplomacyOP_Large, GetDiplomacyOP and GetEndGameAnim_Large.
inline constexpr int giftRelation = 12;
inline constexpr int shipmentNews = 119;
inline constexpr int gameLost = 1;

// Takes a resource id. For any other number the name follows the `resourceNotFound` of the latest land search.
std::string_view GetResourceGifByOP(int selectedResource);
// A speech draws one of two animations at random.
std::string_view GetUNGifByOP_Large(UnitedNationsAnimation animation);
// So do most failures.
std::string_view GetSpyGifByOP_Large(SpyResult result);
// `warWin` is 0 for a lost battle, and 1 or more for a won one.
std::string_view GetWarGifByOP_Large(WarOperation operation, int warWin);
std::string_view GetDiplomacyOP_Large(int relationsSelected, int opCeaseFireData, int opThreatenData);
std::string_view GetDiplomacyOP(int newsData);
std::string_view GetEndGameAnim_Large(int GameEndStatus);

}  // namespace Animations
}  // namespace taldris
