/*
 * Writes the three figures from the game state at each redraw: money through `millions` with its
 * decimals, turns and land as whole numbers through N0.
 */
#include "screens/base/country_figures.h"

namespace taldris {

std::string moneyLine(const GameState& game) {
    return labelled(Key::money, millions(game.MoneyX));
}

CountryFigures::CountryFigures(Screen* screen)
    : mMoney_txt(screen, "mMoney_txt"), mTurns_txt(screen, "mTurns_txt"), mLand_txt(screen, "mLand_txt") {}

void CountryFigures::redraw(const GameState& game) {
    mMoney_txt.setText(moneyLine(game));
    mTurns_txt.setText(labelled(Key::MULTIPL138, N0(game.TurnsX)));
    mLand_txt.setText(labelled(Key::rpland, N0(game.LandX)));
}

}  // namespace taldris
