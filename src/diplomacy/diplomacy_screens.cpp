/*
 * Registers the diplomacy screens with the stage by handing it to each group's own function.
 */
#include "diplomacy/diplomacy_screens.h"

namespace taldris {

void addDiplomacyScreens(Stage& stage) {
    addDiplomacyMenu(stage);
    addMessageScreens(stage);
    addOfferScreens(stage);
    addPartnerScreens(stage);
    addShipmentForm(stage);
    addShipmentsList(stage);
}

}  // namespace taldris
