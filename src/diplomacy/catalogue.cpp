/*
 * Sorts message numbers into topics and decides which of them a player may choose for a purpose.
 * `topicOf` searches a table of ranges, while `isOffered` first requires the number to be among
 * `choices` and then applies the purpose's own rule.
 */
#include "diplomacy/catalogue.h"

#include <algorithm>

namespace taldris::Catalogue {
namespace {

struct Chapter {
    int first;
    Topic topic;
};

// Must stay in ascending order of `first`, because `topicOf` searches it by bisection. A chapter
// runs until the next one begins.
constexpr auto chapters = std::to_array<Chapter>({
    {1, Topic::Greeting},
    {9, Topic::Thanks},
    {18, Topic::Consent},
    {21, Topic::Refusal},
    {25, Topic::Request},
    {40, Topic::Warning},
    {50, Topic::Threat},
    {57, Topic::Peace},
    {lastPlainMessage + 1, Topic::Notice},
    {firstAllianceMessage, Topic::Alliance},
    {attackOnAlliance, Topic::Plot},
    {firstReward, Topic::Gift},
    {attackOnPlayer, Topic::Plot},
});

constexpr std::array plainMessagesOfRedPhone{1, 2, 3, 26, 28, 47, 48};

}  // namespace

Topic topicOf(int number) {
    // Finds the first chapter that starts after the number, so the one before it applies: 45 stops
    // at 50 and yields Warning.
    const auto next = std::ranges::upper_bound(chapters, number, {}, &Chapter::first);
    return next == chapters.begin() ? Topic::Notice : std::prev(next)->topic;
}

std::vector<int> choices() {
    std::vector<int> numbers;
    const auto addRun = [&](int first, int last, int step = 1) {
        for (int number = first; number <= last; number += step) numbers.push_back(number);
    };
    addRun(1, lastPlainMessage);
    addRun(attackOnPlayer, lastAboutPlayer, attackOnPlayer);
    addRun(firstAllianceMessage, lastAllianceMessage);
    addRun(attackOnAlliance, lastAboutAlliance);
    std::erase(numbers, expelledFromAlliance);
    return numbers;
}

bool isOffered(int number, Purpose purpose) {
    static const std::vector<int> offered = choices();
    if (std::ranges::count(offered, number) == 0) return false;
    switch (purpose) {
        case Purpose::OnePlayer:
            return number <= lastPlainMessage || namesPlayer(number);
        case Purpose::JointAttack:
            return number == attackOnPlayer || number == attackOnAlliance;
        case Purpose::RedPhone:
            // The bound lets in just 701 to 704 and the thousands, since the check above has
            // already dropped the numbers that are not on the menu.
            return number >= attackOnAlliance || std::ranges::count(plainMessagesOfRedPhone, number) > 0;
        case Purpose::AllLeaders:
            return true;
    }
    return false;
}

}  // namespace taldris::Catalogue
