#pragma once

namespace taldris {

class Stage;

void addDiplomacyScreens(Stage& stage);

// Each of these is defined beside its screens.
void addDiplomacyMenu(Stage& stage);
void addMessageScreens(Stage& stage);
void addOfferScreens(Stage& stage);
void addPartnerScreens(Stage& stage);
void addShipmentForm(Stage& stage);
void addShipmentsList(Stage& stage);

}  // namespace taldris
