#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/game_state.h"

// The two comma-joined forms of the account and premium block: the record that the device keeps, and the text of the
// tokens sync. They order their values differently.
namespace taldris {

// Lower numbers belong to no registered account.
inline constexpr int firstAccountNumber = 2;

inline constexpr std::size_t tokenRecordLength = 60;

// The values of `GameState::gameParametersAdded`: what kind of record was last written or read.
inline constexpr int currentRecordMarker = 5;
inline constexpr int shortRecordMarker = 8;

std::string tokenRecordOf(const GameState& state);
std::string emptyTokenRecord();
// A record of an older version is short and lacks the last options. False, with some fields changed, when the values
// are too few even for that or one of them is no number.
[[nodiscard]] bool readTokenRecord(GameState& state, std::span<const std::string> values);

// The 57 fields of the tokens sync, in the order of its text.
const std::vector<Field<int>>& tokensSyncFields();
std::string tokensSyncTextOf(const GameState& state);

}  // namespace taldris
