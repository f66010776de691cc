/*
 * Decides which operations keep their attacker secret and whether a spy's sender is found.
 */
#include "news/news_rules.h"

#include <algorithm>

#include "core/functions.h"
#include "war/operations.h"

namespace taldris {

bool hidesAttacker(WarOperation operation, int WarWin) {
    using enum WarOperation;
    return isOneOf(operation, {WeatherControl, CyberAttack}) ||
           (isOneOf(operation, {DeepSeaAttack, StealthAttack}) && WarWin == 1);
}

bool findsSpy(int counterEspionageLevel, RandomSource& random) {
    constexpr int lowestChance = 3;  // percent
    // Level 0 counts as 3: a roll of 3 finds the spy, 4 does not.
    return std::max(counterEspionageLevel, lowestChance) >= Functions::generateNum(random, 100, 1);
}

}  // namespace taldris
