#pragma once

#include "core/country_keys.h"
#include "engine/services.h"
#include "espionage/spy_missions.h"
#include "espionage/spy_report.h"

// How a spy mission ends, and what that does to the two countries.
namespace taldris::Spy {

struct Outcome {
    int difference = 1;  // of the two levels compared; 1 when they are equal
    int shift = 0;       // of the chance, by that difference
    int rate = 0;        // the chance in percent, which may lie outside 0 to 100
    SpyResult result = SpyResult::None;
    News::SpyEffect effect;
};

// Draws the outcome of the agents' mission against the target block: any mission but the satellite and the UAV.
// Other players' clients read it, so the order and the bounds of the draws are fixed.
Outcome SpyOP(const GameState& game, const SpyMissionInfo& mission, RandomSource& random);

// Takes from a country what the mission did to it, but never more than it has. The client holds the target in its
// target block, and the practice world as a country of its own.
void harmTarget(GameState& state, CountrySide side, const SpyReport& report);
// Settles the mission with the country that sent it: its gains, the price and a lost UAV.
void settleWithSender(GameState& sender, const SpyMissionInfo& mission, const SpyReport& report);

// Resolves an admitted mission: fills the fields of its report and changes both countries. It spends no turns.
void resolveMission(GameState& game, const SpyMissionInfo& mission, RandomSource& random);

}  // namespace taldris::Spy
