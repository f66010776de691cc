/*
 * Decides whether the chosen operation may start, and gives the first reason against it.
 * Preparation comes first, because it writes the cost, the missile limit and the protection flags
 * that the checks or the messages read. The checks then run from the general to the particular:
 * the order itself, permission to attack this target, the forces, and last the target's
 * protections. Their order is visible to the player, since only the first refusal is reported.
 */
#include "war/admission.h"

#include <algorithm>

#include "combat/war.h"
#include "core/numbers.h"
#include "screens/base/refusal.h"
#include "war/operations.h"
#include "war/target_rules.h"

namespace taldris::War {
namespace {

using enum WarOperation;
using Refusal = std::optional<Message>;

bool isAirStrike(WarOperation operation) {
    return isOneOf(operation, {BombMilitary, BombIndustry, BombCivilians, BombWarheadPrograms, Blackjack});
}

// The checks below do not all make an exception for rebels. Clearing the partnership and shelter
// fields keeps the own country's values from refusing the operation.
void aimAtRebels(GameState& game) {
    aimAtOwnCountry(game);
    game.areFriendshipY = game.areAlliesY = game.serverTimeY = 0;
    game.TechGasMasksY = game.TechNuclearShelterY = 0;
    game.allowToWarY = 1;
    game.allowToBombY = 0;
}

void prepare(GameState& game) {
    if (WarOperation{game.selectedMission} == FightRebels) aimAtRebels(game);
    game.turnsUsing = operationTurns(game.selectedMission);
    // The product is formed in 64 bits and then clamped, so a high level cannot overflow. Level 0
    // counts as level 1, while level 3 allows three times the constant.
    game.canFireMissilesAllowed =
        saturate(std::int64_t{Constants::AllowFireBallisticMissilesPerLevel} * std::max(1, game.TechMilitaryIndustryX));
    // Must follow `aimAtRebels`, which sets the two end times read here.
    game.TargetGasMasks = isTargetProtected(game, game.TechGasMasksY);
    game.TargetNuclearShelter = isTargetProtected(game, game.TechNuclearShelterY);
}

// A cost below 1 is refused even when the player has turns to spare, which keeps operations
// without a cost from going further.
Refusal checkOrder(const GameState& game) {
    const WarOperation operation{game.selectedMission};
    return firstRefusal({
        {game.PlayerStatusX > 0, Message::CountryDefeated},
        {game.selectedMission < 1, Message::NoOperationChosen},
        {operation != FightRebels && !isTargetChosen(game), Message::NoWarTargetChosen},
        {operation == WeatherControl && game.MoneyX < Constants::WeatherControlCost, Message::NotEnoughMoney},
        {game.turnsUsing < 1 || game.TurnsX < game.turnsUsing, Message::NotEnoughTurns},
    });
}

// Resolution 4 admits only what leaves the ground to the target, even against a country that is within range.
bool isOutOfRange(const GameState& game, WarOperation operation) {
    // While this resolution holds, the kind of operation alone decides; the range fields are not
    // consulted.
    if (game.resolutionType4Y == 1) {
        return !isAirStrike(operation) && !isOneOf(operation, {NavalAttack, DeepSeaAttack, CyberAttack, StealthAttack});
    }
    // One of these being set is enough to bring the target within reach.
    return game.allowToWarY == 0 && game.allowToBombY == 0 && game.resolutionType4Y == 0 && game.resolutionType10Y == 0;
}

// The rebels are no foreign country, so what the target's fields still say of one does not count against them.
Refusal checkPermission(const GameState& game, const OperationInfo& info) {
    const WarOperation operation = info.operation;
    const bool abroad = operation != FightRebels;
    // The conditions are all evaluated before the first true one is picked, so each must be valid
    // whatever the others say. Alliance 0 means none, so two countries without one do not count as
    // allies. A peace resolution on the own country also stops a fight against rebels.
    return firstRefusal({
        {abroad && game.PlayerStatusY > 0, Message::TargetDefeated},
        {abroad && game.connectedNotAllowWar > 0, Message::TargetIsConnected},
        {(abroad && game.resolutionType3Y == 1) || game.resolutionType3X == 1, Message::PeaceResolution},
        {isCoolingDown(game, info.slot), Message::CooldownRunning},
        {abroad && game.PlayerAllianceX > 0 && game.PlayerAllianceX == game.PlayerAllianceY,
         Message::TargetInSameAlliance},
        {game.areFriendshipY > 0 || game.areAlliesY > 0, Message::TargetIsPartner},
        {game.resolutionType10Y == 1 && isOneOf(operation, {TotalWar, BorderSkirmish}), Message::FreedomResolution},
        {abroad && isOutOfRange(game, operation), Message::TargetOutOfRange},
        {needsCarriers(game) && game.AircraftCarriersX == 0 && isAirStrike(operation), Message::NeedsAircraftCarrier},
    });
}

Refusal checkForces(const GameState& game, const OperationInfo& info) {
    const int missiles = game.selectedQuantity;
    if (info.launchesMissiles() && (missiles < 1 || missiles > game.BallisticMissilesX))
        return Message::NotEnoughMissiles;
    for (const Minimum& minimum : info.minimums) {
        if (!minimum.isMetBy(game)) return minimum.refusal;
    }
    // The limit comes after the minimums. With 10 missiles chosen, 8 owned and a limit of 5, the
    // answer is too few missiles; with 20 owned and the minimums met, it is the limit.
    return firstRefusal(
        {{info.launchesMissiles() && missiles > game.canFireMissilesAllowed, Message::MissileLimitExceeded}});
}

Refusal checkProtections(const GameState& game, const OperationInfo& info) {
    // Protection also counts while its end lies after the attacker's server time, whatever
    // `isTargetProtected` says.
    const auto isRunning = [&](std::int64_t end) { return isTargetProtected(game, end) || end > game.serverTimeX; };
    const WarOperation operation = info.operation;
    return firstRefusal({
        {isOneOf(operation, {ChemicalMissiles, BiologicalMissiles}) && isRunning(game.TechGasMasksY),
         Message::TargetHasGasMasks},
        {operation == NuclearMissiles && isRunning(game.TechNuclearShelterY), Message::TargetHasNuclearShelter},
        {operation == WeatherControl && isRunning(game.TechBlackOutY), Message::TargetHasBlackout},
    });
}

// `checkOrder` has to pass before the lookup, whose result is dereferenced without a test.
Refusal findRefusal(const GameState& game) {
    if (const Refusal refusal = checkOrder(game)) return refusal;
    // It has a cost, so it is in the table.
    const OperationInfo& info = *findOperation(game.selectedMission);
    for (const auto check : {checkPermission, checkForces, checkProtections}) {
        if (const Refusal refusal = check(game, info)) return refusal;
    }
    return std::nullopt;
}

}  // namespace

// The prepared fields stay written in the game state even when the operation is refused.
std::optional<Message> admit(GameState& game) {
    prepare(game);
    const Refusal refusal = findRefusal(game);
    if (refusal == Message::NotEnoughTurns) game.turnsNeed = game.turnsUsing;
    if (refusal == Message::CooldownRunning) {
        // This refusal comes from `checkPermission`, which runs only after the operation was
        // found, so the lookup cannot give null here.
        const CooldownInfo& cooldown = cooldownInfo(findOperation(game.selectedMission)->slot);
        game.coolDownTimeLeft = game.*cooldown.startTime();
        game.coolDownTimeBase = cooldown.baseSeconds;
    }
    return refusal;
}

}  // namespace taldris::War
