#pragma once

#include <string>

// What a country id shows. Pictures are sprite names, and an id outside the tables has a fallback.
namespace taldris::Map {

// The countries come first, from 1. The extra flags, which leaders and alliances may also choose, follow them.
inline constexpr int countryCount = 180;
inline constexpr int extraFlagCount = 28;
inline constexpr int lastFlagId = countryCount + extraFlagCount;
inline constexpr int whiteFlagId = 777;

std::string CountryText(int CountryID);
// The emblem that stands for a country or an alliance on every screen.
std::string CountryLeaderImage(int CountryID);
// The bare flag.
std::string CountryImage(int CountryID);

}  // namespace taldris::Map
