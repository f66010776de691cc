#pragma once

#include <array>

#include "core/constants.h"

namespace taldris {

// The figures of a form of government.
struct GovernmentInfo {
    double incomePerCivilian;
    int canJoinTheArmy;  // percent of the civilians
    int researchBonus;
    int productionBonus;
    int weaponsPrices;
    int spyBonus = 0;
    int antiSpyBonus = 0;
};

// Government type n is element n - 1.
inline constexpr auto governments = [] {
    using namespace Constants;
    return std::to_array<GovernmentInfo>({
        {PerCivilianIncomeDemocracyPlus, CanJoinTheArmyDemocracyPlus, ResearchBonusDemocracyPlus,
         ProductionBonusDemocracyPlus, WeaponsPricesDemocracyPlus},
        {PerCivilianIncomeDemocracy, CanJoinTheArmyDemocracy, ResearchBonusDemocracy, ProductionBonusDemocracy,
         WeaponsPricesDemocracy},
        {PerCivilianIncomeRepublic, CanJoinTheArmyRepublic, ResearchBonusRepublic, ProductionBonusRepublic,
         WeaponsPricesRepublic},
        {PerCivilianIncomeMonarchy, CanJoinTheArmyMonarchy, ResearchBonusMonarchy, ProductionBonusMonarchy,
         WeaponsPricesMonarch, SpyBonusMonarchy, AntiSpyBonusMonarchy},
        {PerCivilianIncomeCommunism, CanJoinTheArmyCommunism, ResearchBonusCommunism, ProductionBonusCommunism,
         WeaponsPricesCommunism, SpyBonusCommunism, AntiSpyBonusCommunism},
        {PerCivilianIncomeFascism, CanJoinTheArmyFascism, ResearchBonusFascism, ProductionBonusFascism,
         WeaponsPricesFascism, SpyBonusFascism, AntiSpyBonusFascism},
        {PerCivilianIncomeDictatorship, CanJoinTheArmyDictatorship, ResearchBonusDictatorship,
         ProductionBonusDictatorship, WeaponsPricesDictatorship, SpyBonusDictatorship, AntiSpyBonusDictatorship},
        {PerCivilianIncomeTheocracy, CanJoinTheArmyTheocracy, ResearchBonusTheocracy, ProductionBonusTheocracy,
         WeaponsPricesTheocracy, SpyBonusTheocracy, AntiSpyBonusTheocracy},
    });
}();

// Null when no government has that number.
constexpr const GovernmentInfo* findGovernment(int type) {
    return type >= 1 && type <= std::ssize(governments) ? &governments[type - 1] : nullptr;
}

// What one civilian pays: the government's rate plus a millionth for each level of Education, to six decimals.
double incomePerCivilian(int governmentType, int educationLevel);

}  // namespace taldris
