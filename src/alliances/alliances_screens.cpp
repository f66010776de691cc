/*
 * Registers the alliance screens with the stage by calling the add function of one group of
 * screens after another.
 */
#include "alliances/alliances_screens.h"

namespace taldris {

void addAlliancesScreens(Stage& stage) {
    addAllianceMenu(stage);
    addAllianceHub(stage);
    addDirectoryScreens(stage);
    addCharterScreens(stage);
    addEntryPopups(stage);
    addFlagGrid(stage);
    addBankScreens(stage);
    addElectionScreens(stage);
    addJointAttackScreens(stage);
    addSendingScreens(stage);
}

}  // namespace taldris
