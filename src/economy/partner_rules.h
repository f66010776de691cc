#pragma once

#include <cstdint>

// What partnerships bring a country. Both grow with each full 250,000 civilians, and are 0 below that.
namespace taldris::Economy {

double tradeProfit(int tradePartners, std::int64_t civilians);
double researchBonus(int researchPartners, std::int64_t civilians);

}  // namespace taldris::Economy
