/*
 * Answers questions about the loaded card by comparing its fields in GameState with the player's
 * own. The functions only read the state, so an answer holds until another card is loaded or the
 * player's figures change.
 */
#include "screens/common/card_rules.h"

#include "core/functions.h"
#include "screens/base/contact_permission.h"

namespace taldris::CardRules {
namespace {

bool isApproachable(const GameState& game) {
    return game.playerStatusZ == 0 && game.connectedNotAllowDiplomacyZ == 0;
}

}  // namespace

bool isOtherPlayer(const GameState& game) {
    return game.uIDZ != game.uID;
}

bool mayTarget(const GameState& game) {
    if (isOtherPlayer(game)) return true;
    return isApproachable(game) && game.PlayerStatusX == 0 && game.PlayerAllianceX > 0 &&
           game.allianceIDZ != game.PlayerAllianceX;
}

bool mayDealWith(const GameState& game) {
    // Negative values pass here, whereas isApproachable, and so mayInvite, demands exactly zero.
    return isOtherPlayer(game) && game.playerStatusZ <= 0 && game.connectedNotAllowDiplomacyZ <= 0 &&
           game.PlayerStatusX <= 0;
}

bool mayInvite(const GameState& game) {
    return isOtherPlayer(game) && isApproachable(game);
}

bool mayEmail(const GameState& game) {
    return admitsContact(game.contactAllowZ, game.PlayerAllianceX, game.allianceIDZ, game.areAlliesZ >= 1) &&
           Functions::validateEmail(game.contactOptionZ);
}

bool isInOtherAlliance(const GameState& game) {
    return isOtherPlayer(game) && game.allianceIDZ >= 1 && game.allianceIDZ != game.PlayerAllianceX;
}

bool mayKick(const GameState& game) {
    // The alliance id must be at least 1, so that two equal ids of 0 do not count as a shared
    // alliance.
    const bool leadsAlliance = game.allianceLeaderID == game.uID && game.PlayerAllianceX >= 1;
    return leadsAlliance && isOtherPlayer(game) && game.allianceIDZ == game.PlayerAllianceX;
}

}  // namespace taldris::CardRules
