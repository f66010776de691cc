/*
 * Fixes at compile time the integers behind levels: what a level costs as a base, how high it can
 * go and what it yields. There is no logic or state here, so a changed number takes effect only
 * once the code that includes it is rebuilt. The groups are tied together by name alone: the same
 * ending, such as Atom, picks out BasePriceAtom and MaxLevelsAtom. No table here joins them, so a
 * new entry needs its constant added to each group by hand.
 */
#pragma once

namespace taldris::Constants {

// The base price of a level.
inline constexpr int BasePriceEducation = 5500;
inline constexpr int BasePriceAgriculture = 15'550;
inline constexpr int BasePriceScience = 100'000;
inline constexpr int BasePriceUrbanization = 12'500;
inline constexpr int BasePriceArmyUpkeep = 6500;
inline constexpr int BasePriceWelfare = 75;
inline constexpr int BasePriceFactories = 250'000;
inline constexpr int BasePriceMilitaryIndustry = 25'000;
inline constexpr int BasePriceSearch = 27'500;
// These five, down to BasePriceTechSafeBank, have a base price but no highest level below, so code
// that pairs prices with caps cannot treat them like the rest.
inline constexpr int BasePriceTechBlackOut = 10;
inline constexpr int BasePriceTechGasMasks = 4;
inline constexpr int BasePriceTechNuclearShelter = 5;
inline constexpr int BasePriceTechUzbekGuards = 150;
inline constexpr int BasePriceTechSafeBank = 75;
inline constexpr int BasePriceAtom = 25'000;
inline constexpr int BasePriceBiological = 7750;
inline constexpr int BasePriceChemical = 3750;
inline constexpr int BasePriceEnergy = 75'000;
inline constexpr int BasePriceRobotics = 5500;
inline constexpr int BasePriceSpace = 5750;
inline constexpr int BasePriceTechTroops = 3500;
inline constexpr int BasePriceTechAPCs = 5750;
inline constexpr int BasePriceTechTanks = 7200;
inline constexpr int BasePriceTechRobots = 9750;
inline constexpr int BasePriceTechAntiAir = 10'500;
inline constexpr int BasePriceTechArtillery = 6250;
inline constexpr int BasePriceTechJets = 17'000;
inline constexpr int BasePriceTechHelicopters = 12'750;
inline constexpr int BasePriceTechUAVs = 5500;
inline constexpr int BasePriceTechShips = 21'000;
inline constexpr int BasePriceTechSubmarines = 30'000;
// The steepest base among the entries capped at 999. Times 999 it is 72'927'000, which fits a
// 32-bit int, but a sum of base times level over levels 1 to 999 would be 36'463'500'000 and needs
// 64 bits.
inline constexpr int BasePriceTechAircraftCarriers = 73'000;
inline constexpr int BasePriceTechEspionage = 7500;
inline constexpr int BasePriceTechCounterEspionage = 8250;

// The highest level.
inline constexpr int MaxTechLevelEducation = 999;
inline constexpr int MaxTechLevelAgriculture = 999;
inline constexpr int MaxTechLevelScience = 20;
inline constexpr int MaxTechLevelUrbanization = 999;
inline constexpr int MaxTechLevelArmyUpkeep = 99;
inline constexpr int MaxTechLevelWelfare = 999;
inline constexpr int MaxTechLevelFactories = 75;
inline constexpr int MaxTechLevelMilitaryIndustry = 999;
inline constexpr int MaxTechLevelSearch = 80;
// From here the prefix is MaxLevels instead of MaxTechLevel, so a search for one prefix finds only
// part of the caps.
inline constexpr int MaxLevelsAtom = 50;
inline constexpr int MaxLevelsBiological = 35;
inline constexpr int MaxLevelsChemical = 25;
inline constexpr int MaxLevelsEnergy = 3;
inline constexpr int MaxLevelsRobotics = 25;
inline constexpr int MaxLevelsSpace = 15;
inline constexpr int MaxLevelsTechTroops = 999;
inline constexpr int MaxLevelsTechAPCs = 999;
inline constexpr int MaxLevelsTechTanks = 999;
inline constexpr int MaxLevelsTechRobots = 999;
inline constexpr int MaxLevelsTechAntiAir = 999;
inline constexpr int MaxLevelsTechArtillery = 999;
inline constexpr int MaxLevelsTechJets = 999;
inline constexpr int MaxLevelsTechHelicopters = 999;
inline constexpr int MaxLevelsTechUAVs = 999;
inline constexpr int MaxLevelsTechShips = 999;
inline constexpr int MaxLevelsTechSubmarines = 999;
inline constexpr int MaxLevelsTechAircraftCarriers = 999;
inline constexpr int MaxLevelsTechEspionage = 999;
inline constexpr int MaxLevelsTechCounterEspionage = 999;

// What a level gives.
inline constexpr int ArmyUpkeepTroopsPerLevel = 1000;
inline constexpr int UrbanizationPerLevel = 99;
inline constexpr int RebelsLeavingForTechLevel = 100;
// Even at 999, the largest cap above, this multiplies to 9'990'000, well inside an int.
inline constexpr int MaxResourcesCanStorePerLevel = 10'000;
inline constexpr int MaxFactoriesCanBuildPerLevel = 5;
inline constexpr int AllowFireBallisticMissilesPerLevel = 25;

}  // namespace taldris::Constants
