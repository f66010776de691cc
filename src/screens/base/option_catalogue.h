#pragma once

#include "screens/base/screen.h"

namespace taldris {

// The values of optionInformationScreen: the catalogue in which popOptionInformation looks optionInformationType up.
enum class OptionCatalogue {
    SpyMissions = 1,
    UnitedNationsActions = 2,
    WarOperations = 3,
    WorldMissions = 4,
    GovernmentTypes = 5,
    Notifications = 8,
    RankingRewards = 9,
};

// Stops the sound and explains one option of a catalogue. A catalogue of one page has no option number.
inline void openExplanation(Screen& from, OptionCatalogue catalogue, int option = 0) {
    from.game.optionInformationScreen = codeOf(catalogue);
    from.game.optionInformationType = option;
    from.leaveFor(ScreenId::popOptionInformation);
}

}  // namespace taldris
