#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/technologies.h"
#include "presentation/key.h"

// What the technology screen says about each technology.
namespace taldris::Technology {

// What a card's level and price turn into at the last level.
enum class AtCap {
    KeepsLevel,  // "999/(999)"
    HidesLevel,  // the reader says "Maximum" for the level, and nothing for the price
    Completed,   // a warhead: its level and its description say so
};

struct Card {
    TechnologyId id;
    std::string_view sprite;
    Key name;
    Key description;  // the information text, or its first line
    AtCap atCap = AtCap::KeepsLevel;
};

// In the order of the screen.
std::span<const Card> cards();

// For a protection it goes on with `timeLeft`.
std::string informationText(const GameState& country, const Card& card, std::string_view timeLeft);
std::string levelText(const GameState& country, const Card& card, bool isReaderOn);
std::string priceText(const GameState& country, const Card& card, bool isReaderOn);

// "72:00:00"
std::string timeLeftText(float seconds);

}  // namespace taldris::Technology
