/*
 * Keeps the table of options beside the rows built from it: both share one index, by which redraw
 * words, shows or hides each row.
 */
#include "screens/base/option_list.h"

namespace taldris {

OptionRow& OptionList::addOption(Option option) {
    OptionRow& row = add(option.name);
    row.choose.setSprite(option.sprite);
    row.choose.setOnClick(option.choose);
    row.explain.setOnClick(option.explain);
    row.explain.setActive(option.explain != nullptr);
    // Moved last, since the lines above still read the option.
    options_.push_back(std::move(option));
    return row;
}

void OptionList::clearOptions() {
    // Both lists are emptied together, or their indexes would no longer match.
    options_.clear();
    clear();
}

void OptionList::redraw() {
    for (std::size_t index = 0; index < options_.size(); ++index) {
        const Option& option = options_[index];
        OptionRow& row = (*this)[index];
        // A row without an isOffered test is shown.
        row.setActive(!option.isOffered || option.isOffered());
        row.choose.setText(option.label());
        row.detail.setText(option.detail());
        if (option.explain)
            row.explain.setSpoken(phrase(Key::phrase_information_about, row.choose.text(), Key::information));
    }
}

}  // namespace taldris
