#pragma once

#include <string>

#include "core/game_state.h"
#include "core/table_rows.h"
#include "diplomacy/diplomacy_texts.h"
#include "engine/services.h"

// The texts and sprite names that several alliance screens show.
namespace taldris::Alliance {

using Diplomacy::withLeaderNumber;
using Diplomacy::withNumber;
// "Concord (3)": an alliance with its number, which is no player's number.
std::string withAllianceNumber(const std::string& allianceName, int allianceId);

// "The Honorable President Ada of Northland (42)"
std::string playerText(int leaderTitle, const std::string& leaderName, const std::string& countryName, int number);

// Of the alliance loaded last: "Led by President Ada of Northland", "Total Members 14", its bank's balance, and a
// description over its three power figures.
std::string ledByText(const GameState& game);
// The same with the leader's player number after the leader's country, "Led by … of Darivmark - 42", and in brackets,
// "Led by … of Darivmark (42)".
std::string ledByNumberedText(const GameState& game);
std::string ledByBracketedText(const GameState& game);
std::string memberCountText(int members);
std::string balanceText(const GameState& game);
std::string profileText(const GameState& game, const std::string& description);

// "Tokens: 150"
std::string priceText(int price);

std::string transactionImage(int type);

// "12 Hours"
std::string timeJointText(int hoursNum);
// Empty for an attack without a time frame, a target or a known kind.
std::string jointAttackText(const Clock& clock, const TblAllianceJointAttacks& attack);
// The attack that the player is preparing, as far as it is chosen.
std::string jointAttackPreview(const GameState& game);

}  // namespace taldris::Alliance
