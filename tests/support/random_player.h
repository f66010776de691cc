#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/scene.h"
#include "engine/standard_services.h"
#include "engine/widgets.h"

namespace taldris::test {

// A figure that the environment may set, such as the length or the seed of a run.
int fromEnvironment(const char* name, int usual);

// Makes any move that a player could: an enabled control, odd text, a key, or a jump of the clock.
// It prefers the controls that it has used least, and so finds its way into every corner.
class RandomPlayer {
public:
    RandomPlayer(Scene& scene, std::uint64_t seed, std::function<void(std::int64_t seconds)> jumpClock)
        : scene_(scene), random_(seed), jumpClock_(std::move(jumpClock)) {}

    // Makes one move without running a frame, and says what it was.
    std::string move();

private:
    bool chance(int percent) { return random_.between(1, 100) <= percent; }
    Widget* chooseControl();
    std::string oddText(InputField::Content content);
    // How often a control has been pressed, without keeping a count for every control that has only been seen: rows
    // of long lists would fill the map over a long play.
    int usesOf(const Widget& control) const {
        const auto found = uses_.find(control.path());
        return found == uses_.end() ? 0 : found->second;
    }

    Scene& scene_;
    SeededRandom random_;
    std::function<void(std::int64_t)> jumpClock_;
    std::map<std::string, int> uses_;
};

}  // namespace taldris::test
