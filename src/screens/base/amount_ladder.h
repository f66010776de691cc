#pragma once

#include <array>
#include <span>

#include "screens/base/option_menu.h"

namespace taldris {

// The fixed amounts of the ladders that count goods.
inline constexpr std::array usualAmounts{1,    5,    10,   25,    50,    75,    100,   250,   500,   750,   1000,
                                         2500, 5000, 7500, 10000, 15000, 20000, 25000, 50000, 75000, 100000};

// A menu of fixed amounts up to the largest allowed one, and a last row for all of it.
// The rows are named after their amounts, and "All". They carry the menu's icon.
class AmountLadder : public OptionMenu {
protected:
    struct Rung {
        std::int64_t amount;
        bool isAll;

        // A fixed amount has commas in every language; the amount of All follows the player's region.
        std::string amountText() const;
        // The amount before a counted noun, in the language's plural form: "25 units", in Polish "25 jednostek".
        std::string countedAs(Key noun) const;
        // "$25 million", in German "$25 Millionen"
        std::string inMillions() const;
        // "1 unit" with the singular's own key, and else the counted units.
        std::string inUnits() const;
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
