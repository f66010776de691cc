#pragma once

#include <string_view>

#include "presentation/sound.h"

// The tables that `Sound` and `Animations` share: what is heard and seen when something has happened.
namespace taldris {

struct Cue {
    std::string_view sound;
    std::string_view animation;
};

struct RelationsCue {
    RelationsSound sound;
    std::string_view animation;
};

Cue warCue(WarOperation operation, int warWin);
// Most failures take one of two cues, by a draw from 1 to `highestDraw`.
Cue spyCue(SpyResult result, int highestDraw);
RelationsCue relationsCue(int relationsSelected, int opCeaseFireData, int opThreatenData);

// A near-even chance: true when a draw from 1 to `highestDraw` is below 500.
bool drawsLow(int highestDraw);

}  // namespace taldris
