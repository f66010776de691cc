#pragma once

#include <string>

#include "screens/base/screen.h"

namespace taldris {

// "Money: $1,234.50 million"
std::string moneyLine(const GameState& game);

// The country's money, turns and land at the top of a page (CountryFigures.qml).
struct CountryFigures {
    explicit CountryFigures(Screen* screen);

    void redraw(const GameState& game);

    Label mMoney_txt;
    Label mTurns_txt;
    Label mLand_txt;
};

}  // namespace taldris
