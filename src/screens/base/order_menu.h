#pragma once

#include "screens/base/amount_ladder.h"

namespace taldris {

// Asks how many units to buy, sell or build. An order is applied at once and then posted; a refusal undoes nothing.
class OrderMenu : public AmountLadder {
protected:
    OrderMenu(Stage& sharedStage, ScreenId id, Phrase title, ScreenId opener);

    // "25 units"
    std::string rungLabel(Rung rung) const override;
    // Success leads back to the opener. `ownRefusals` are the codes from 5 on.
    void postOrder(const Request& request, Rung rung, Reactions ownRefusals);

private:
    void onBack() override { leaveFor(opener_); }

    ScreenId opener_;
};

}  // namespace taldris
