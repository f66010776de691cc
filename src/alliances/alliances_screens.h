#pragma once

namespace taldris {

class Stage;

void addAlliancesScreens(Stage& stage);

// Its members, each in the file of its name.
void addAllianceMenu(Stage& stage);
void addAllianceHub(Stage& stage);
void addDirectoryScreens(Stage& stage);
void addCharterScreens(Stage& stage);
void addEntryPopups(Stage& stage);
void addFlagGrid(Stage& stage);
void addBankScreens(Stage& stage);
void addElectionScreens(Stage& stage);
void addJointAttackScreens(Stage& stage);
void addSendingScreens(Stage& stage);

}  // namespace taldris
