#pragma once

#include <span>

#include "screens/base/option_menu.h"

namespace taldris {

// A menu of fixed amounts up to the largest allowed one, and a last row for all of it.
// The rows are named after their amounts, and "All". They carry the menu's icon.
class AmountLadder : public OptionMenu {
protected:
    struct Rung {
        std::int64_t amount;
        bool isAll;

        // A fixed amount has commas in every language; the amount of All follows the player's region.
        std::string amountText() const;
    };

    AmountLadder(Stage& sharedStage, ScreenId id, Setup setup, std::span<const int> amounts);

    // Asked at each redraw, and kept until the next.
    virtual std::int64_t largestAmount() = 0;
    virtual std::string rungLabel(Rung rung) const = 0;
    virtual void onChoose(Rung rung) = 0;
    // Unless a menu says otherwise: when there is anything, and no fixed amount says the same.
    virtual bool offersAll(std::int64_t largest) const;

    void redraw() override;

private:
    std::span<const int> amounts_;
    std::int64_t largest_ = 0;
};

}  // namespace taldris
