/*
 * Turns tax and partner figures into labelled lines joined by `figureBreak`; callers pass plain
 * numbers, and the profit and the bonus are worked out on the way.
 */
#include "economy/economy_texts.h"

#include "core/functions.h"
#include "economy/partner_rules.h"
#include "presentation/wording.h"

namespace taldris::Economy {
namespace {

// The digits after the point of a tax per civilian, a fraction of a million.
constexpr int taxDigits = 6;

// Only an exact zero is shortened to "0"; a value too small for the digits still goes through the
// fixed format.
std::string fixedOrZero(double value, int decimals) {
    return value == 0 ? "0" : Functions::getFixedNumber(value, decimals);
}

}  // namespace

std::string taxRateText(double rate) {
    return Functions::getFixedNumber(rate, taxDigits);
}

std::string taxFigures(Key rateName, double rate, std::int64_t civilians) {
    // The last line is the income from all civilians: a rate of 0.000125 for 2,000,000 civilians
    // gives 250.
    return joinedBy(figureBreak, labelled(Key::GAMEDETX2, N0(civilians)),
                    labelled(rateName, counted(Key::multiplayer93, "$" + taxRateText(rate), rate, taxDigits)),
                    labelled(Key::multiplayer88, "$" + N2(rate * static_cast<double>(civilians))));  // income
}

std::string partnerFigures(int tradePartners, int researchPartners, std::int64_t civilians) {
    return joinedBy(figureBreak, labelled(Key::multiplayer94, N0(tradePartners)),
                    labelled(Key::GAMEDETX70, "$" + fixedOrZero(tradeProfit(tradePartners, civilians), 2)),
                    labelled(Key::multiplayer227, N0(researchPartners)),
                    labelled(Key::multiplayer95, fixedOrZero(researchBonus(researchPartners, civilians), 3)));
}

}  // namespace taldris::Economy
