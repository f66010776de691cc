#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// Records as comma-joined text. Nothing is escaped, and empty values keep their places.
namespace taldris::Functions {

std::string convertArrayToString2(std::span<const std::string> array);
std::vector<std::string> convertStringToArray2(std::string_view str);

}  // namespace taldris::Functions
