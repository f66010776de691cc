#pragma once

#include <cstdint>
#include <string>

namespace taldris {

// Who may see a leader's contact address.
enum class ContactAllow : int { Nobody, Everyone, AllianceMembers, Allies, AllianceMembersAndAllies };

// Texts of the player cards and the game-end screen.
namespace Player {

// How a finished game is rated.
std::string GameScoreText(std::int64_t RankTotalPowerX, int LandX, std::int64_t CiviliansX);
// Names a `ContactAllow`; any other number reads as nobody.
std::string getContactAllowText(int contactAllow);

}  // namespace Player
}  // namespace taldris
