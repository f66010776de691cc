/*
 * Swaps the shown screen, settling redirects in a loop instead of by recursion. A call made while
 * a screen is being shown only stores its target in redirect_, and the outer call takes it up
 * next; of several such calls the first counts.
 */
#include "screens/base/stage.h"

#include <algorithm>
#include <vector>

#include "core/vek_handler.h"
#include "screens/base/screen.h"

namespace taldris {

void Stage::show(Screen& opener, ScreenId target) {
    if (isShowing_) {
        if (!redirect_) redirect_ = Redirect{&opener, target};
        return;
    }
    isShowing_ = true;
    std::vector<const Screen*> shown;
    for (std::optional<Redirect> next = Redirect{&opener, target}; next; next = std::exchange(redirect_, {})) {
        Screen& screen = *find(next->target);
        // Ends a ring of redirects: if B leads to C and C back to B, the loop stops here with C
        // still shown.
        if (std::ranges::find(shown, &screen) != shown.end()) break;
        shown.push_back(&screen);
        next->opener->setActive(false);
        game.reloadOnce(next->target) = true;
        screen.setActive(true);
    }
    redirect_.reset();
    isShowing_ = false;
}

}  // namespace taldris
