/*
 * Picks the name of the animation for an event from its code. Resources and messages have their
 * tables here, while war, spy and diplomacy results come from the cues shared with the sounds, of
 * which only the animation is kept. Each lookup ends in a fallback, so an unknown code still gives
 * a name. The views returned point to string literals and stay valid for the whole run.
 */
#include "presentation/animations.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/vek_handler.h"
#include "presentation/cues.h"

namespace taldris::Animations {
namespace {

// Handed to `drawsLow`, whose limit of 500 lies near the middle of 1 to 1001.
constexpr int highestDraw = 1001;
// The first of the two values that a fruitless land search leaves in `resourceNotFound`.
constexpr int firstNotFoundKind = 100;

// In the order of the resource ids.
constexpr std::array resourceAnimations{
    "resource_wood",      "resource_coal",     "resource_iron",     "resource_copper",   "resource_aluminium",
    "resource_silver",    "resource_titanium", "resource_gold",     "resource_platinum", "resource_gas",
    "resource_petroleum", "resource_gems",     "resource_diamonds", "resource_uranium",  "resource_rare_minerals"};

struct MessageRow {
    std::string_view animation;
    std::vector<int> newsData;
};

// No code stands in two rows, so their order has no effect. A code added to a second row would
// still get the animation of the earlier one, as the search stops at the first match.
const std::vector<MessageRow> messageRows{
    {"leaderboards_l", {1}},
    {"send_me_help_please", {2, 26, 28, 3000}},
    {"they_attacking_me", {3, 34}},
    {"nrthreatmilitaryaction_l", {4, 7, 53, 54, 55, 57, 107, 108, 109, 110, 113, 114, 115, 116}},
    {"lets_be_friends", {5, 20}},
    {"stop_sending_spies", {6}},
    {"nrsourrelations_l", {8, 42, 43, 44, 4000}},
    {"spy_wars", {9, 5000}},
    {"nragreetohelp_l", {10}},
    {"nrthreatmilitaryactionno_l", {11}},
    {"lets_make_peace", {12}},
    {"nrsignpeacetreaty_l", {13, 105}},
    {"nrbreakpeacetreaty_l", {14, 111, 117}},
    {"nrceasefireno_l", {15, 18, 19, 25, 61}},
    {"gotgifts_l", {16}},
    {"offering_tribute", {17}},
    {"stop_attacking_me", {21, 27, 29, 37, 38, 49, 50}},
    {"offer_alliance", {22}},
    {"nrbreakmilitaryalliance_l", {23, 36, 41, 112, 118}},
    {"nrsignmilitaryalliance_l", {24, 106}},
    {"bomb_ready", {30, 31, 32, 56}},
    {"bringforces_l", {33}},
    {"invite_alliance", {35, 39}},
    {"nrstateofwar_l", {40, 1000}},
    {"nscausedissension_l", {45, 46}},
    {"attack_now", {47, 6000, 7000}},
    {"defend_me", {48, 2000}},
    {"stop_shelling_me", {51, 52}},
    {"nrindependence_l", {58}},
    {"gamelost_l", {59}},
    {"nrinternationalrelations_l", {101, 102}},
    {"shipment", {shipmentNews}},
};

}  // namespace

std::string_view GetResourceGifByOP(int selectedResource) {
    // Ids start at 1 and the array at 0: id 1 gives "resource_wood" and id 15
    // "resource_rare_minerals", while 0 and 16 go on to the fallback.
    if (selectedResource >= 1 && selectedResource <= std::ssize(resourceAnimations)) {
        return resourceAnimations[selectedResource - 1];
    }
    // Any value other than 100 gives the second name. The handler is read only on this path, and
    // its `Instance` must be set by then.
    return Vek_Handler::Instance->resourceNotFound == firstNotFoundKind ? "resource_not_found1" : "resource_not_found2";
}

std::string_view GetUNGifByOP_Large(UnitedNationsAnimation animation) {
    switch (animation) {
        case UnitedNationsAnimation::VoteWon:
            return "un_i_won_l";
        case UnitedNationsAnimation::VoteLost:
            return "un_vote_lost_l";
        case UnitedNationsAnimation::VoteOpen:
            return "un_waiting_vote_l";
        default:
            // Taken by `Speech` and by any number without a case of its own. Each call draws
            // again, so the same speech may get the other animation next time.
            return drawsLow(highestDraw) ? "un_speak1_l" : "un_speak2_l";
    }
}

std::string_view GetSpyGifByOP_Large(SpyResult result) {
    return spyCue(result, highestDraw).animation;
}

std::string_view GetWarGifByOP_Large(WarOperation operation, int warWin) {
    return warCue(operation, warWin).animation;
}

std::string_view GetDiplomacyOP_Large(int relationsSelected, int opCeaseFireData, int opThreatenData) {
    return relationsCue(relationsSelected, opCeaseFireData, opThreatenData).animation;
}

std::string_view GetDiplomacyOP(int newsData) {
    // Codes without a row, such as 60 or 103, run through the whole table to the fallback.
    for (const MessageRow& row : messageRows) {
        if (std::ranges::count(row.newsData, newsData) > 0) return row.animation;
    }
    return goodRelations;
}

std::string_view GetEndGameAnim_Large(int GameEndStatus) {
    // Every status but 1 counts as a win, 0 included.
    return GameEndStatus == gameLost ? "gamelost_l" : "gamewin_l";
}

}  // namespace taldris::Animations
