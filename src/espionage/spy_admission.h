#pragma once

#include <optional>

#include "core/table_rows.h"
#include "engine/services.h"
#include "espionage/spy_missions.h"
#include "screens/base/message.h"

// Whether a spy mission or a commando attack may go ahead. Each `find` gives the first of its ordered checks that
// fails.
namespace taldris::Spy {

// Whether the country has the option, the technology or the UAV for it. A send does not ask this again.
bool isOpen(const GameState& game, const SpyMissionInfo& mission);
Message cooldownMessage(const SpyMissionInfo& mission);

// On choosing a mission.
std::optional<Message> findChoiceRefusal(const GameState& game, const SpyMissionInfo& mission);

// Clears what the last mission left, and notes the target's protections.
void prepareMission(GameState& game);
// On sending `selectedMission`. Its cooldown is left to the picker and the server.
std::optional<Message> findSendRefusal(const GameState& game);

bool isOnItsWay(const TblShipments& shipment, const Clock& clock);
// The cooldown is measured from `coolDownTimeLeft`, which came with the list of shipments.
std::optional<Message> findCommandoRefusal(const GameState& game, const Clock& clock);

}  // namespace taldris::Spy
