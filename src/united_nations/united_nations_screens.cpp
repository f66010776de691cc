/*
 * Registers the area's screens group by group on the stage, and opens a request list once its
 * filter and first page are set.
 */
#include "united_nations/united_nations_screens.h"

#include "screens/base/screen.h"
#include "united_nations/united_nations_requests.h"

namespace taldris {

void addUnitedNationsScreens(Stage& stage) {
    addFilingScreen(stage);
    addFilingMenus(stage);
    addUnitedNationsLists(stage);
    addRequestCard(stage);
}

void openUnitedNationsList(Screen& from, UnitedNationsFilter filter) {
    // The request reads its form from these fields, so they come first.
    chooseUnitedNationsList(from.game, filter);
    from.openList(requests::UNGetData, ScreenId::showGameUnitedNationsList);
}

}  // namespace taldris
