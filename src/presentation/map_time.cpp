/*
 * Works out the time left of a wait and writes durations as text. Clock readings and waits are in
 * seconds, but the time left is in milliseconds, which is what both text functions take.
 */
#include "presentation/map_time.h"

#include <fmt/format.h>

#include "core/numbers.h"
#include "core/settings.h"
#include "presentation/text.h"
#include "presentation/wording.h"

namespace taldris::Map {
namespace {

constexpr std::int64_t millisecondsPerSecond = 1'000;

struct Duration {
    std::int64_t hours;
    std::int64_t minutes;
    std::int64_t seconds;
};

// Drops the part of a second: 3,725,999 gives 1 hour, 2 minutes, 5 seconds.
Duration split(std::int64_t milliseconds) {
    const std::int64_t seconds = milliseconds / millisecondsPerSecond;
    return {seconds / 3'600, seconds % 3'600 / 60, seconds % 60};
}

}  // namespace

std::int64_t getServerTime(const Clock& clock) {
    return clock.unixSeconds();
}

// `playTime` is the Unix second the wait began and `checkTime` its length in seconds. A wait that
// is over gives 0, never a negative time, and extreme values stop at the type's limits instead of
// wrapping.
std::int64_t getCoolDownTimeLeft(const Clock& clock, std::int64_t playTime, int checkTime) {
    const std::int64_t secondsLeft = saturatingSubtract(saturatingAdd(playTime, checkTime), clock.unixSeconds());
    return secondsLeft > 0 ? saturatingMultiply(secondsLeft, millisecondsPerSecond) : 0;
}

std::int64_t getTurnTimeLeft(const Clock& clock, int playTime, int checkTime) {
    return getCoolDownTimeLeft(clock, playTime, checkTime);
}

// Seconds are left out, so less than a minute shows as 0 minutes; the hours appear only from the
// first full one.
std::string setShipmentTimeText(std::int64_t uptime) {
    const Duration left = split(uptime);
    // A language that gives the pattern counts the hours and minutes in its own form: "3 h 59 min".
    if (const std::string& pattern = text(Key::phrase_hours_and_minutes); !pattern.empty()) {
        const std::string minutes = counted(Key::time_minutes, left.minutes);
        return left.hours < 1 ? minutes
                              : fillPlaces(pattern, std::array{counted(Key::time_hours, left.hours), minutes});
    }
    const std::string minutes = fmt::format("{}: {}", text(Key::MULTIPL29), left.minutes);
    return left.hours < 1 ? minutes : fmt::format("{}: {} + {}", text(Key::MULTIPL31), left.hours, minutes);
}

// Figures are not padded: 3,725,000 gives "1:2:5".
std::string setTurnTimeText(std::int64_t uptime) {
    const Duration left = split(uptime);
    return fmt::format("{}:{}:{}", left.hours, left.minutes, left.seconds);
}

const std::string& getServerDomainByWorldID(const Settings& settings, int /*worldID*/) {
    return settings.domainWorldID100;
}

}  // namespace taldris::Map
