#pragma once

#include <cstdint>

#include "core/code_of.h"
#include "core/game_state.h"

// The war room and the spy center keep their choices in the same fields. These rules stop either from acting on what
// was chosen for something else.
namespace taldris {

// The values of `targetTypeSelection`: what the target picker chooses a country for.
enum class TargetPurpose { SpyTarget = 1, FramedCountry = 2, WarTarget = 3 };

// A number alone is no target: the target's fields must describe that same country.
inline bool isTargetChosen(const GameState& game) {
    return game.targetSelection >= 1 && game.targetSelection == game.loadedTargetID;
}

inline bool isFramedCountryChosen(const GameState& game) {
    return game.targetCountryFrame >= 1 && game.targetCountryFrame == game.PlayerIDF;
}

// For an action at home, which goes on to write into the target's fields.
inline void aimAtOwnCountry(GameState& game) {
    game.targetSelection = game.PlayerIDX;
    game.loadedTargetID = 0;
}

// `endTime` is one of the target's five protections.
inline bool isTargetProtected(const GameState& game, std::int64_t endTime) {
    return endTime > game.serverTimeY;
}

enum class MissionRoom { None, SpyCenter, WarRoom };

// Each room calls this whenever it is shown. Its pickers are reached only through it, so `selectedMission` was chosen
// for the room that was shown last, and the other room drops it.
inline void enterMissionRoom(GameState& game, MissionRoom room) {
    const MissionRoom last{game.missionRoom};
    if (last != MissionRoom::None && last != room) game.selectedMission = 0;
    game.missionRoom = codeOf(room);
}

}  // namespace taldris
