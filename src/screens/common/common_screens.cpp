#include "screens/common/common_screens.h"

#include "screens/common/error_popup.h"

namespace taldris {

void addCommonScreens(Stage& stage) {
    stage.add<popErrorShow>();
    addPlayerPicker(stage);
}

}  // namespace taldris
