#pragma once

#include <algorithm>
#include <queue>

#include "engine/standard_services.h"

namespace taldris {

// A random source whose next draws the driver can decide.
class LoadedDice : public SeededRandom {
public:
    using SeededRandom::SeededRandom;

    // A number outside the bounds of its draw gives the nearer bound.
    void load(std::int64_t number) { loaded_.push(number); }

    std::int64_t between(std::int64_t lowest, std::int64_t highest) override {
        if (loaded_.empty()) return SeededRandom::between(lowest, highest);
        const std::int64_t number = loaded_.front();
        loaded_.pop();
        return std::max(lowest, std::min(number, highest));
    }

private:
    std::queue<std::int64_t> loaded_;
};

}  // namespace taldris
