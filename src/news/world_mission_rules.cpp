/*
 * Decides whether a world mission may start and takes its price. Nothing here keeps the figures
 * from going below zero, so `findMissionRefusal` has to pass before `chargeMission` runs.
 */
#include "news/world_mission_rules.h"

#include "core/numbers.h"
#include "screens/base/refusal.h"

namespace taldris {

bool canAffordMission(const GameState& country, const WorldMissionInfo& mission) {
    // Having exactly the price is enough: 500 against a cost of 500 passes, and the charge leaves
    // 0.
    return country.MoneyX >= mission.money && country.CiviliansX >= mission.civilians &&
           country.TroopsX >= mission.troops;
}

std::optional<Message> findMissionRefusal(const GameState& game, const WorldMissionInfo& mission) {
    return firstRefusal({{game.coolDownType26 != 0, Message::WorldMissionCooldown},
                         {!canAffordMission(game, mission), Message::CannotAffordWorldMission},
                         {game.missionSelected >= 1, Message::WorldMissionCooldown}});
}

void chargeMission(GameState& country, const WorldMissionInfo& mission) {
    addTo(country.*mission.points(), country.TechScienceX);
    country.MoneyX -= mission.money;
    country.CiviliansX -= mission.civilians;
    country.TroopsX -= mission.troops;
}

}  // namespace taldris
