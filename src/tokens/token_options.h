#pragma once

#include <string>

#include "core/game_state.h"
#include "presentation/wording.h"

namespace taldris {

// The values of an option's flag.
inline constexpr int optionNotOwned = 0;
inline constexpr int optionActive = 1;
inline constexpr int optionPaused = 2;

inline constexpr int freshStartOptionId = 1;
inline constexpr int noAdsOptionId = 61;

// Something that tokens buy.
struct TokenOption {
    // What a press does to an option that is owned already.
    enum class Repeat { Switches, BuysAgain, DoesNothing };

    struct Texts {
        std::string sprite;
        Phrase title;
        Phrase description;
        Phrase summary = title;  // in its row of the options screen
    };

    int id;
    Field<int> flag;  // null for a loan
    int price;
    Texts texts;
    Repeat repeat = Repeat::Switches;

    int stateIn(const GameState& account) const { return flag ? account.*flag : optionNotOwned; }
};

// Null for a number that is no option.
const TokenOption* findTokenOption(int id);

}  // namespace taldris
