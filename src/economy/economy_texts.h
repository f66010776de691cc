#pragma once

#include <cstdint>
#include <string>

#include "presentation/key.h"

// The figures of a country's economy in words, one to a line: for its own summary, and for a spy's report.
namespace taldris::Economy {

inline constexpr const char* figureBreak = " \r\n";

// "0.000125"
std::string taxRateText(double rate);
std::string taxFigures(Key rateName, double rate, std::int64_t civilians);
std::string partnerFigures(int tradePartners, int researchPartners, std::int64_t civilians);

}  // namespace taldris::Economy
