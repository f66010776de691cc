#pragma once

#include <cstdint>

#include "core/game_state.h"

// What the practice world gives a player, and what happens to a country by itself.
namespace taldris::server {

// Strengths are percentages of a new country.
inline constexpr int newCountryStrength = 100;

void endowAccount(GameState& account);
// Sets the land, people, money, army, industry and technology.
void endowCountry(GameState& country, int strength);

// Grants the turns that have come due and ends the cooldowns that have run out.
void catchUp(GameState& country, std::int64_t now);
// Works out the totals and the power scores from the other figures.
void updateTotals(GameState& country);
// A country without land or without people is over, and its leader can only start again.
bool isFinished(const GameState& country);

}  // namespace taldris::server
