#pragma once

#include <string>
#include <string_view>

// The rule for the names that players type: of leaders, countries, capitals and alliances.
namespace taldris {

inline constexpr std::size_t shortestName = 4;
inline constexpr std::size_t longestName = 20;

// Keeps ASCII letters, digits, blanks and hyphens.
std::string filteredName(std::string_view typed);

inline bool hasNameLength(std::string_view filtered) {
    return filtered.size() >= shortestName && filtered.size() <= longestName;
}

}  // namespace taldris
