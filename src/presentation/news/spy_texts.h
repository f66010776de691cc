#pragma once

#include <string>

#include "core/spy_codes.h"

// A spy mission in words. A code without a text gives the empty text; the screens word framing's detail line and
// commando attacks themselves.
namespace taldris::News {

// What a mission did to its target.
struct SpyEffect {
    int amount = 0;   // `DataHolder2`: the jets, money, troops, missiles, rebels or levels
    int hitType = 0;  // `spyHitTechType`: which warhead a sabotage hit, or which technology a cyber attack
};

// Whether the mission succeeded or failed.
std::string CheckSpyNewsStatus(SpyResult result);

// The headline and the detail line for the country that ran the mission.
std::string GetSpyText1ByOP(SpyResult result);
std::string GetSpyText2ByOP(SpyResult result, SpyEffect effect);

// The headline and the detail line in the target's spy news.
std::string GetSpyText3ByOP(SpyResult result);
std::string GetSpyText4ByOP(SpyResult result, SpyEffect effect);

}  // namespace taldris::News
