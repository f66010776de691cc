#pragma once

#include "core/code_of.h"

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

}  // namespace taldris
