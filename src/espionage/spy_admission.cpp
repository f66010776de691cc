/*
 * Decides whether a mission or a commando attack may go ahead, from the game state and, for
 * shipments, the clock. The refusal functions hand pairs of condition and message to
 * `firstRefusal`, so their order decides which message the player sees. A mission is checked once
 * when it is chosen and again when it is sent, and `prepareMission` runs before the second check.
 */
#include "espionage/spy_admission.h"

#include "diplomacy/shipment_rules.h"
#include "presentation/map_time.h"
#include "screens/base/refusal.h"
#include "war/target_rules.h"

namespace taldris::Spy {

// A satellite and a UAV need their price as well as the technology or the aircraft. Other missions
// look only at their option, and one without an option is open; their price is left to
// `findChoiceRefusal`.
bool isOpen(const GameState& game, const SpyMissionInfo& mission) {
    const bool canPay = game.MoneyX >= mission.price;
    if (mission.id == SpyMission::Satellite) return canPay && game.TechSpaceX >= Constants::MaxLevelsSpace;
    if (mission.id == SpyMission::Uav) return canPay && game.UAVsX >= 1;
    return !mission.option || game.*mission.option == 1;
}

Message cooldownMessage(const SpyMissionInfo& mission) {
    if (mission.cooldown == CooldownSlot::Satellite) return Message::SatelliteCooldown;
    return mission.cooldown == CooldownSlot::UAV ? Message::UavCooldown : Message::SpyCooldown;
}

std::optional<Message> findChoiceRefusal(const GameState& game, const SpyMissionInfo& mission) {
    return firstRefusal({
        {game.MoneyX < mission.price, Message::NotEnoughMoney},
        {game.TurnsX < mission.turns, Message::NotEnoughTurns},
        {isCoolingDown(game, mission.cooldown), cooldownMessage(mission)},
    });
}

void prepareMission(GameState& game) {
    game.SpyIndex = game.DataHolder1 = game.DataHolder2 = game.spyHitTechType = 0;
    game.TechEspionageXSuccessRate = game.TechUAVsXCheck = game.TechAntiAirYCheck = 0;
    game.CompareSpyTech = 1;

    // Infiltrating rebels has no target, so the protections of a country that happens to be chosen
    // must not count. The three flags are assigned either way, so none is left over from the last
    // mission.
    const bool isAbroad = SpyMission{game.selectedMission} != SpyMission::InfiltrateRebels;
    game.TargetBlackOut = isAbroad && isTargetProtected(game, game.TechBlackOutY);
    game.TargetUzbekGuards = isAbroad && isTargetProtected(game, game.TechUzbekGuardsY);
    game.TargetSafeBank = isAbroad && isTargetProtected(game, game.TechSafeBankY);
}

std::optional<Message> findSendRefusal(const GameState& game) {
    const SpyMission id{game.selectedMission};
    const SpyMissionInfo* mission = findSpyMission(id);
    const bool isAbroad = id != SpyMission::InfiltrateRebels;
    // Either of the two permissions is enough, and a satellite needs neither.
    const bool isInRange = game.allowToSpyY != 0 || game.resolutionType6Y != 0 || id == SpyMission::Satellite;
    // The conditions are all computed before `firstRefusal` sees them, so each must guard itself,
    // as the test of the turns does with `mission`. A mission that is not found is refused by the
    // test of the money at the latest, so no refusal means that it exists; the spy center relies
    // on this.
    return firstRefusal({
        {game.selectedMission < 1, Message::NoMissionChosen},
        {isAbroad && !isTargetChosen(game), Message::NoTargetChosen},
        {isAbroad && game.PlayerStatusY > 0, Message::TargetDefeated},
        {isAbroad && game.connectedNotAllowSpy > 0, Message::TargetIsConnected},
        {isAbroad && (game.areNoSpyPartnersY > 0 || game.areAlliesY > 0), Message::TargetIsPartner},
        {isAbroad && !isInRange, Message::TargetOutOfSpyRange},
        {id == SpyMission::FrameCountry && !isFramedCountryChosen(game), Message::NoCountryToFrame},
        {!mission || game.MoneyX < mission->price, Message::NotEnoughMoney},
        {mission && game.TurnsX < mission->turns, Message::NotEnoughTurns},
        {id == SpyMission::Uav && game.UAVsX < 1, Message::NotEnoughAvailable},
    });
}

// The status dates from the reply while the clock runs on, so both are asked. With no time left
// the shipment counts as arrived, whatever its status says.
bool isOnItsWay(const TblShipments& shipment, const Clock& clock) {
    return shipment.shipmentStatus == codeOf(Shipping::Status::UnderWay) &&
           Map::getTurnTimeLeft(clock, shipment.shipmentTime, Constants::shipmentTime) > 0;
}

std::optional<Message> findCommandoRefusal(const GameState& game, const Clock& clock) {
    const auto wait = Map::getCoolDownTimeLeft(clock, game.coolDownTimeLeft, Constants::CooldownCommandoAttack);
    // Either sign of a cooldown is enough: time left since the start that came with the list, or
    // `coolDownType5` being set.
    return firstRefusal({
        {game.TroopsX < Constants::MinimumCommandoAttack, Message::NeedsTroopsForAmbush},
        {game.TurnsX < Constants::CommandoAttackNeedTurns, Message::NotEnoughTurns},
        {wait != 0 || game.coolDownType5 != 0, Message::CooldownRunning},
    });
}

}  // namespace taldris::Spy
