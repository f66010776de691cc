#pragma once

#include <string>
#include <string_view>

namespace taldris {

// Replaces every `from`, which is not empty, in one pass from the left.
inline std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

}  // namespace taldris
