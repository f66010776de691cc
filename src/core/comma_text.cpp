/*
 * Joins values with commas and cuts text at each comma.
 */
#include "core/comma_text.h"

#include <fmt/format.h>

namespace taldris::Functions {

std::string convertArrayToString2(std::span<const std::string> array) {
    return fmt::format("{}", fmt::join(array, ","));
}

std::vector<std::string> convertStringToArray2(std::string_view str) {
    // Starting with one empty part makes empty text yield one value, not none; "a,,b" yields
    // three.
    std::vector<std::string> parts(1);
    for (const char character : str) {
        if (character == ',') {
            parts.emplace_back();
        } else {
            parts.back() += character;
        }
    }
    return parts;
}

}  // namespace taldris::Functions
