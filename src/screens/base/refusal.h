#pragma once

#include <initializer_list>
#include <optional>

#include "screens/base/message.h"

namespace taldris {

// One of a rule's ordered checks.
struct Check {
    bool fails;
    Message message;
};

// The message of the first check that fails; none when the action may go ahead.
inline std::optional<Message> firstRefusal(std::initializer_list<Check> checks) {
    for (const Check& check : checks) {
        if (check.fails) return check.message;
    }
    return std::nullopt;
}

}  // namespace taldris
