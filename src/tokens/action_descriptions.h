#pragma once

#include <optional>
#include <string>

#include "core/spy_codes.h"
#include "core/war_operation.h"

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

}  // namespace taldris
