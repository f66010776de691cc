/*
 * Builds one row for each fixed amount and a last one for All in the constructor, and leaves the
 * rows' limits to callbacks. These read `largest_` when they are called, so the rows stay the same
 * while the limit changes. A redraw therefore fetches the new limit before the base redraws.
 */
#include "screens/base/amount_ladder.h"

#include <algorithm>

namespace taldris {

std::string AmountLadder::Rung::amountText() const {
    return isAll ? N0(amount) : fmt::format("{}", fmt::group_digits(amount));
}

std::string AmountLadder::Rung::countedAs(Key noun) const {
    return counted(noun, amountText(), static_cast<double>(amount), 0);
}

std::string AmountLadder::Rung::inMillions() const {
    return counted(Key::million, "$" + amountText(), static_cast<double>(amount), 0);
}

std::string AmountLadder::Rung::inUnits() const {
    return amount == 1 ? words(amountText(), Key::unit) : countedAs(Key::units);
}

// The menu keeps only a view of `amounts`, which `offersAll` searches later, so the array must
// outlive the menu.
AmountLadder::AmountLadder(Stage& sharedStage, ScreenId id, Setup setup, std::span<const int> amounts)
    : OptionMenu(sharedStage, id, std::move(setup)), amounts_(amounts) {
    for (const int amount : amounts) {
        const Rung rung{amount, false};
        options.addOption({.name = std::to_string(amount),
                           .label = [this, rung] { return rungLabel(rung); },
                           .choose = [this, rung] { onChoose(rung); },
                           .isOffered = [this, amount] { return amount <= largest_; }});
    }
    options.addOption({.name = "All",
                       .label =
                           [this] {
                               return rungLabel({largest_, true});
                           },
                       .choose =
                           [this] {
                               onChoose({largest_, true});
                           },
                       .isOffered = [this] { return offersAll(largest_); }});
}

bool AmountLadder::offersAll(std::int64_t largest) const {
    // With the usual amounts, a largest of 300 offers All after the row of 250; 250 leaves All
    // out, as its own row already covers it, and so does 0.
    return largest >= 1 && std::ranges::find(amounts_, largest) == amounts_.end();
}

void AmountLadder::redraw() {
    largest_ = largestAmount();
    OptionMenu::redraw();
    for (std::size_t index = 0; index < options.size(); ++index) options[index].choose.setSprite(menuIcon.sprite());
}

}  // namespace taldris
