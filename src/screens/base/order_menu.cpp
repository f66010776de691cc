/*
 * Labels the rungs of an amount menu in units and posts the chosen order with the full list of
 * reactions to its reply.
 */
#include "screens/base/order_menu.h"

#include "screens/base/ending_sound.h"

namespace taldris {

OrderMenu::OrderMenu(Stage& sharedStage, ScreenId id, Phrase title, ScreenId opener)
    : AmountLadder(sharedStage, id, {.title = std::move(title)}, usualAmounts), opener_(opener) {}

std::string OrderMenu::rungLabel(Rung rung) const {
    // All of it is "Max 1 units" in English too, as it always was.
    return rung.isAll ? phrase(Key::phrase_most_units, Key::max, rung.countedAs(Key::units)) : rung.inUnits();
}

// The reactions run from the caller's refusals through the shared ones of a trade to success and
// the catch-all.
void OrderMenu::postOrder(const Request& request, Rung rung, Reactions ownRefusals) {
    Reactions reactions = std::move(ownRefusals);
    reactions.insert(reactions.end(), refusals::ofTrade.begin(), refusals::ofTrade.end());
    reactions.emplace_back(successCode, [this] { open(opener_); });
    reactions.emplace_back(anyOtherCode, nullptr);
    send(request, endingSound(std::move(reactions)));
    // One unit gets the small sound; choosing all gets the large one, even when that comes to 1.
    playSound(rung.amount == 1 && !rung.isAll ? OtherSound::SmallTrade : OtherSound::LargeTrade);
}

}  // namespace taldris
