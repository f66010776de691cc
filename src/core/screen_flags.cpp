/*
 * Finds a screen's flag through a table of member pointers in the order of the enumerators, so the
 * id is the index.
 */
#include "core/screen_flags.h"

namespace taldris {

bool& ReloadOnceFlags::reloadOnce(ScreenId screen) {
#define TALDRIS_RELOAD_FLAG(name) &ReloadOnceFlags::name##ReloadOnce,
    static constexpr std::array flags{TALDRIS_SCREENS(TALDRIS_RELOAD_FLAG)};
#undef TALDRIS_RELOAD_FLAG
    return this->*flags[static_cast<std::size_t>(screen)];
}

}  // namespace taldris
