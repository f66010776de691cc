#pragma once

#include <array>

#include "core/screen_id.h"

namespace taldris {

// An opener raises the target's flag; the target redraws while it is raised, and lowers it.
struct ReloadOnceFlags {
#define TALDRIS_RELOAD_FLAG(name) bool name##ReloadOnce = false;
    TALDRIS_SCREENS(TALDRIS_RELOAD_FLAG)
#undef TALDRIS_RELOAD_FLAG

    // No screen stands behind these five.
    bool menuBuyTokensReloadOnce = false;
    bool menuKeyboardReloadOnce = false;
    bool menuSelectDiplomacyNewsReloadOnce = false;
    bool popNoConnectionReloadOnce = false;
    bool popSelectPlayerCountryReloadOnce = false;

    bool& reloadOnce(ScreenId screen);

    bool operator==(const ReloadOnceFlags&) const = default;
};

// What requests and other screens tell a screen without knowing its class. Each screen reads only its own few.
struct ScreenSignals {
    bool updateData = false;             // a list has new rows to show
    bool clearData = false;              // a list drops its rows before it builds the next ones
    bool updateScreen = false;           // an action screen redraws on its next frame
    bool reloadScreen = false;           // the start screen chooses between Play and Join again
    bool loadScreenOnce = false;         // a name entry starts afresh
    bool loadData = false;               // the welcome pop-up loads the country for its report
    bool runConnectionToServer = false;  // the player's data are to be loaded
    bool showUpdateGamePopup = false;    // the server has called this client outdated
    bool showUpdateGameOnce = false;     // and the player has been told

    bool operator==(const ScreenSignals&) const = default;
};

struct ScreenFlags : ReloadOnceFlags {
    std::array<ScreenSignals, screenCount> screenSignals{};

    ScreenSignals& signalsOf(ScreenId screen) { return screenSignals[static_cast<std::size_t>(screen)]; }

    bool operator==(const ScreenFlags&) const = default;
};

}  // namespace taldris
