/*
 * Registers the error pop-up itself and leaves the other shared dialogs to their own add
 * functions.
 */
#include "screens/common/common_screens.h"

#include "screens/common/error_popup.h"

namespace taldris {

void addCommonScreens(Stage& stage) {
    stage.add<popErrorShow>();
    addSentPopup(stage);
    addPlayerPicker(stage);
    addPlayerCard(stage);
    addOptionInformation(stage);
}

}  // namespace taldris
