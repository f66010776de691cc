#include "economy/partner_rules.h"

#include "core/constants.h"

namespace taldris::Economy {
namespace {

// The factors are single precision and their product is double; technology prices depend on the last digits.
double partnerYield(int partners, float divisor, std::int64_t civilians) {
    if (partners < 1 || civilians < Constants::civiliansNumberDevide) return 0;
    const float share = static_cast<float>(partners) / divisor;
    const std::int64_t size = civilians / Constants::civiliansNumberDevide;
    return static_cast<double>(share) * static_cast<double>(static_cast<float>(size));
}

}  // namespace

double tradeProfit(int tradePartners, std::int64_t civilians) {
    return partnerYield(tradePartners, Constants::tradeProfitsDevide, civilians);
}

double researchBonus(int researchPartners, std::int64_t civilians) {
    return partnerYield(researchPartners, Constants::researchBonusDevide, civilians);
}

}  // namespace taldris::Economy
