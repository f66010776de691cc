#pragma once

#include "screens/base/area_screen.h"

namespace taldris {

// An area screen with a card for each resource or unit (GoodsCard.qml). The reader cannot see which heading a figure
// stands under, so it gets sentences in place of the figures.
class GoodsScreen : public AreaScreen {
protected:
    static constexpr const char* unavailable = "---";

    using AreaScreen::AreaScreen;

    void show(Label& label, std::string figure, std::string sentence) const {
        label.setText(isReaderOn() ? std::move(sentence) : std::move(figure));
    }

    void offer(Button& button, bool isPossible, Key caption, std::string spokenRefusal) const {
        button.setInteractable(isPossible);
        if (isPossible) return button.setText(text(caption));
        show(button, unavailable, std::move(spokenRefusal));
    }
};

}  // namespace taldris
