#pragma once

#include <array>

#include "diplomacy/catalogue.h"
#include "presentation/text.h"

// What one friend gives another. A gift's kind is also the number of the message that announces it.
namespace taldris::FriendGifts {

struct Gift {
    int amount;
    Key unit;
    bool isDaily = true;
};

inline constexpr Key turns = Key::MULTIPL138;
inline constexpr Key land = Key::rpland;
inline constexpr Key civilians = Key::GAMEDETX2;

// From `Catalogue::firstReward` on.
inline constexpr auto kinds = std::to_array<Gift>({{1, turns},
                                                   {2, turns},
                                                   {3, turns},
                                                   {1, land},
                                                   {2, land},
                                                   {3, land},
                                                   {4, land},
                                                   {5, land},
                                                   {100, civilians},
                                                   {150, civilians},
                                                   {200, civilians},
                                                   {250, civilians},
                                                   {300, civilians},
                                                   {7, turns, false}});

// Null for a number that is no gift.
constexpr const Gift* find(int kind) {
    const bool isGift = kind >= Catalogue::firstReward && kind < Catalogue::firstReward + std::ssize(kinds);
    return isGift ? &kinds[kind - Catalogue::firstReward] : nullptr;
}

}  // namespace taldris::FriendGifts
