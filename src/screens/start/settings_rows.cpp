/*
 * Draws the on/off rows and store links that several screens share, and switches the screen
 * reader. SwitchList keeps a Switch for each row and asks its isOn at every redraw, so a row holds
 * no state of its own.
 */
#include "screens/start/settings_rows.h"

#include "core/vek_handler.h"

namespace taldris {

void SwitchList::addSwitch(Switch added) {
    SwitchRow& row = add(added.name);
    row.toggle.setSprite(added.sprite);
    row.toggle.setOnClick(added.toggle);
    // Moved last, because the lines above still read it. Rows and switches_ grow together, and
    // redraw pairs them by index, so a row added any other way would shift the pairing.
    switches_.push_back(std::move(added));
}

void SwitchList::redraw() {
    for (std::size_t index = 0; index < switches_.size(); ++index) {
        const Switch& shown = switches_[index];
        SwitchRow& row = (*this)[index];
        row.onPanel.setActive(shown.isOn());
        row.state.setText(text(shown.isOn() ? Key::on : Key::off));
        row.toggle.setText(text(shown.label));
        // The spoken text takes the on or off word back from the state label, so that label has to
        // be set first.
        row.toggle.setSpoken(words(shown.label, row.state.text()));
    }
}

void addStoreLinks(OptionList& list, Vek_Handler& game) {
    for (const StoreLink& link : game.settings.StoreLinks) {
        // The row refers to the link in StoreLinks and does not copy it, so the links must stay in
        // place for as long as the rows exist.
        list.addOption({.label = [&link] { return link.name; },
                        .sprite = "ui_store",
                        .choose = [&game, &link] { game.services().urls.open(link.url); }});
    }
}

void toggleReader(Vek_Handler& game) {
    Reader& reader = game.services().reader;
    game.accessibilityCheck = !reader.isOn();
    reader.setOn(game.accessibilityCheck);
}

}  // namespace taldris
