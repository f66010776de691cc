/*
 * Numbers the forms of government from 1, in the order of `governments`.
 */
#pragma once

namespace taldris {

enum class GovernmentType : int {
    DemocracyPlus = 1,
    Democracy,
    Republic,
    Monarchy,
    Communism,
    Fascism,
    Dictatorship,
    Theocracy
};

inline constexpr int governmentTypeCount = 8;

}  // namespace taldris
