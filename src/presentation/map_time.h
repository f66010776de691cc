#pragma once

#include <cstdint>
#include <string>

#include "engine/services.h"

namespace taldris {
struct Settings;
}

// How much of a span is left, and how that is written. Starts are Unix seconds and spans are seconds.
namespace taldris::Map {

// The device's clock in Unix seconds, in spite of its name.
std::int64_t getServerTime(const Clock& clock);

// Milliseconds, in whole seconds, until `checkTime` seconds after `playTime`; 0 from then on.
std::int64_t getCoolDownTimeLeft(const Clock& clock, std::int64_t playTime, int checkTime);
std::int64_t getTurnTimeLeft(const Clock& clock, int playTime, int checkTime);

// From milliseconds: "Hours: 1 + Minutes: 30", or "Minutes: 59" below one hour.
std::string setShipmentTimeText(std::int64_t uptime);
// From milliseconds: "1:30:0".
std::string setTurnTimeText(std::int64_t uptime);

// Every world is on the same server.
const std::string& getServerDomainByWorldID(const Settings& settings, int worldID);

}  // namespace taldris::Map
