#pragma once

#include "core/screen_flags.h"
#include "screens/base/return_to.h"

namespace taldris {

struct ReturnTarget {
    ScreenId screen;
    bool ScreenSignals::*signal = nullptr;  // raised besides the screen's reload-once flag
};

// The home screen for a number that is no return code.
ReturnTarget returnTargetOf(ReturnTo code);

}  // namespace taldris
