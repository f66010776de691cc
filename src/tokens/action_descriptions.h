#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/spy_codes.h"
#include "core/war_operation.h"
#include "united_nations/request_types.h"

// What a spy mission, a war operation or a United Nations request does, as help mode and the token options that unlock
// them tell it. There is none for a code that the menus do not offer.
namespace taldris {

struct Description {
    std::string title;
    std::string sprite;
    std::string message;  // several lines, with no break after the last
};

std::optional<Description> describeSpyMission(SpyMission mission);
std::optional<Description> describeWarOperation(WarOperation operation);
std::optional<Description> describeUnitedNationsRequest(int unType);

// The lines under a mission's name; none for a mission that cannot be sent.
std::vector<Key> spyMissionLines(SpyMission mission);
// What a resolution of that type brings about, in one line.
Key resolutionEffect(UnitedNations::RequestType type);

std::string linesOf(const std::vector<Key>& keys);

}  // namespace taldris
