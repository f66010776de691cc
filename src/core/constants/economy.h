/*
 * Fixes the numbers behind income, resources, factories, weapons and forms of government. Prices,
 * search thresholds, output and factory costs list the same fifteen resources in the same order,
 * and a weapon's needs are an array with one entry per resource. A new resource therefore touches
 * all of these groups. A new form of government likewise needs a figure in the income, army,
 * research, production and weapon price groups.
 */
#pragma once

#include <array>

namespace taldris::Constants {

// Income, land and growth.
inline constexpr float tradeProfitsDevide = 10.0F;
inline constexpr float researchBonusDevide = 13.0F;
// An int, so dividing an int by it drops the remainder: 600,000 civilians give 2, not 2.4.
inline constexpr int civiliansNumberDevide = 250'000;
inline constexpr int marketWeaponsTax = 20;
inline constexpr int priceToExploreLand = 250;
inline constexpr int chanceToFindResource = 10;
inline constexpr int factoryResourcesLandNeed = 5;
inline constexpr double countryBaseBirthRate = 3.0;

// The base price of a resource.
inline constexpr double basePriceWood = 0.1;
inline constexpr double basePriceCoal = 0.2;
inline constexpr double basePriceIron = 0.25;
inline constexpr double basePriceCopper = 0.35;
inline constexpr double basePriceAluminium = 0.5;
inline constexpr double basePriceSilver = 0.6;
inline constexpr double basePriceTitanium = 0.75;
inline constexpr double basePriceGold = 1.5;
inline constexpr double basePricePlatinum = 2.5;
inline constexpr double basePriceGas = 0.2;
inline constexpr double basePricePetroleum = 0.3;
inline constexpr double basePriceGems = 2.5;
inline constexpr double basePriceDiamonds = 7.5;
inline constexpr double basePriceUranium = 5;
inline constexpr double basePriceRareMinerals = 10;

// A search that finds something finds the first resource whose threshold its roll does not pass.
inline constexpr int chanceToFindWood = 15;
inline constexpr int chanceToFindCoal = 28;
inline constexpr int chanceToFindIron = 38;
inline constexpr int chanceToFindCopper = 48;
// Moving one threshold changes two shares: at 60, aluminium would rise from 10 to 12 and silver
// would fall from 8 to 6.
inline constexpr int chanceToFindAluminium = 58;
inline constexpr int chanceToFindSilver = 66;
inline constexpr int chanceToFindTitanium = 73;
inline constexpr int chanceToFindGold = 77;
inline constexpr int chanceToFindPlatinum = 80;
// The order is that of the resources, not of rarity: gas has a share of 8, more than the 3 of
// platinum before it.
inline constexpr int chanceToFindGas = 88;
inline constexpr int chanceToFindPetroleum = 93;
inline constexpr int chanceToFindGems = 96;
inline constexpr int chanceToFindDiamonds = 98;
inline constexpr int chanceToFindUranium = 99;
// Must stay at the highest roll, or a search that succeeds could match no resource.
inline constexpr int chanceToFindRareMinerals = 100;

// What one factory makes in a turn, for each level of the Factories technology.
inline constexpr int basedProductionWood = 8;
inline constexpr int basedProductionCoal = 7;
inline constexpr int basedProductionIron = 6;
inline constexpr int basedProductionCopper = 5;
inline constexpr int basedProductionAluminium = 4;
inline constexpr int basedProductionSilver = 3;
inline constexpr int basedProductionTitanium = 3;
inline constexpr int basedProductionGold = 2;
inline constexpr int basedProductionPlatinum = 1;
inline constexpr int basedProductionGas = 5;
inline constexpr int basedProductionPetroleum = 4;
inline constexpr int basedProductionGems = 2;
inline constexpr int basedProductionDiamonds = 1;
inline constexpr int basedProductionUranium = 1;
inline constexpr int basedProductionRareMinerals = 1;

// The price of a factory.
inline constexpr int factoryPriceWood = 100;
inline constexpr int factoryPriceCoal = 150;
inline constexpr int factoryPriceIron = 350;
inline constexpr int factoryPriceCopper = 350;
inline constexpr int factoryPriceAluminium = 400;
inline constexpr int factoryPriceSilver = 400;
inline constexpr int factoryPriceTitanium = 400;
inline constexpr int factoryPriceGold = 500;
inline constexpr int factoryPricePlatinum = 500;
inline constexpr int factoryPriceGas = 200;
inline constexpr int factoryPricePetroleum = 300;
inline constexpr int factoryPriceGems = 750;
inline constexpr int factoryPriceDiamonds = 750;
// One uranium at a base price of 5 million makes this 300 turns of output at level 1, the slowest
// return of the fifteen.
inline constexpr int factoryPriceUranium = 1500;
inline constexpr int factoryPriceRareMinerals = 2000;

// The base price of a unit.
inline constexpr double basedPriceTroops = 0.1;
inline constexpr double basedPriceAPCs = 4.5;
inline constexpr double basedPriceTanks = 7;
inline constexpr double basedPriceRobots = 10;
inline constexpr double basedPriceAntiAir = 20;
inline constexpr double basedPriceArtillery = 4.2;
inline constexpr double basedPriceJets = 45;
inline constexpr double basedPriceHelicopters = 12;
inline constexpr double basedPriceUAVs = 9;
inline constexpr double basedPriceShips = 65;
inline constexpr double basedPriceSubmarines = 80;
inline constexpr double basedPriceAircraftCarriers = 450;
inline constexpr double basedPriceBallisticMissiles = 35;
inline constexpr double basedPriceAntiBallisticMissiles = 40;

// How many units the military industry can make.
inline constexpr int factoryMilitaryCanProduceTroops = 5000;
inline constexpr int factoryMilitaryCanProduceAPCs = 350;
inline constexpr int factoryMilitaryCanProduceTanks = 250;
inline constexpr int factoryMilitaryCanProduceRobots = 150;
inline constexpr int factoryMilitaryCanProduceAntiair = 75;
inline constexpr int factoryMilitaryCanProduceArtillery = 300;
inline constexpr int factoryMilitaryCanProduceJets = 24;
inline constexpr int factoryMilitaryCanProduceHelicopters = 36;
inline constexpr int factoryMilitaryCanProduceUAVs = 24;
inline constexpr int factoryMilitaryCanProduceShips = 15;
inline constexpr int factoryMilitaryCanProduceSubmarines = 10;
// The smallest capacity in the group, for the unit with the highest base price.
inline constexpr int factoryMilitaryCanProduceAircraftCarriers = 1;
inline constexpr int factoryMilitaryCanProduceBallisticMissiles = 15;
inline constexpr int factoryMilitaryCanProduceAntiBallisticMissiles = 15;

// What one unit is made of: troops of civilians, a weapon of resources, in the order of `ResourceId`.
inline constexpr int factoryNeedTroopsCivilians = 1;
// The length is deduced from the values, and all these arrays have 15. Leaving one out would still
// compile here, but would change the type and shift the later resources to wrong positions, so
// write a 0 for a resource that is not needed.
inline constexpr std::array factoryNeedAPCs{2, 2, 2, 1, 1, 0, 1, 0, 0, 2, 2, 0, 0, 0, 0};
inline constexpr std::array factoryNeedTanks{4, 4, 4, 1, 1, 0, 1, 0, 0, 2, 4, 0, 0, 0, 0};
inline constexpr std::array factoryNeedRobots{2, 3, 5, 2, 2, 0, 4, 0, 0, 1, 1, 0, 0, 0, 0};
inline constexpr std::array factoryNeedAntiair{6, 6, 1, 3, 7, 0, 0, 0, 0, 12, 12, 0, 0, 0, 0};
inline constexpr std::array factoryNeedArtillery{4, 2, 7, 1, 0, 0, 0, 0, 0, 2, 1, 0, 0, 0, 0};
inline constexpr std::array factoryNeedJets{24, 6, 1, 3, 7, 2, 4, 1, 1, 3, 12, 0, 0, 0, 1};
inline constexpr std::array factoryNeedHelicopters{8, 4, 3, 3, 3, 1, 2, 0, 0, 3, 7, 0, 0, 0, 0};
inline constexpr std::array factoryNeedUAVs{12, 3, 0, 1, 4, 1, 1, 0, 0, 6, 2, 0, 0, 0, 0};
// Needs are per unit, so 10 ships take 600 of the first resource and 10 of the last.
inline constexpr std::array factoryNeedShips{60, 12, 35, 10, 8, 2, 4, 2, 1, 15, 40, 0, 0, 0, 1};
inline constexpr std::array factoryNeedSubmarines{15, 30, 12, 8, 8, 2, 12, 2, 1, 40, 8, 0, 0, 0, 3};
// The one weapon that needs some of all fifteen resources, so a shortage of any of them stops it.
inline constexpr std::array factoryNeedAircraftCarriers{500, 125, 250, 25, 25, 7, 25, 5, 5, 150, 200, 3, 2, 3, 10};
inline constexpr std::array factoryNeedBallisticMissiles{5, 15, 3, 1, 4, 2, 1, 2, 1, 20, 10, 1, 1, 0, 0};
// Differs from the ballistic missile in two places: 2 instead of 1 at index 8, and 35 instead of
// 20 at index 9.
inline constexpr std::array factoryNeedAntiBallisticMissiles{5, 15, 3, 1, 4, 2, 1, 2, 2, 35, 10, 1, 1, 0, 0};

// The forms of government.
inline constexpr double PerCivilianIncomeDemocracyPlus = 0.00012;
inline constexpr double PerCivilianIncomeDemocracy = 0.00011;
inline constexpr double PerCivilianIncomeRepublic = 0.000105;
inline constexpr double PerCivilianIncomeMonarchy = 0.0001;
inline constexpr double PerCivilianIncomeCommunism = 0.000095;
inline constexpr double PerCivilianIncomeFascism = 0.000093;
inline constexpr double PerCivilianIncomeDictatorship = 0.00009;
inline constexpr double PerCivilianIncomeTheocracy = 0.000085;

// Rises from 5 to 90 in the same order in which income falls, so a form that earns less can raise
// a larger army.
inline constexpr int CanJoinTheArmyDemocracyPlus = 5;
inline constexpr int CanJoinTheArmyDemocracy = 10;
inline constexpr int CanJoinTheArmyRepublic = 15;
inline constexpr int CanJoinTheArmyMonarchy = 20;
inline constexpr int CanJoinTheArmyCommunism = 35;
inline constexpr int CanJoinTheArmyFascism = 60;
inline constexpr int CanJoinTheArmyDictatorship = 70;
inline constexpr int CanJoinTheArmyTheocracy = 90;

// The lowest figure is 1, not 0, and six of the eight forms share it.
inline constexpr int ResearchBonusDemocracyPlus = 3;
inline constexpr int ResearchBonusDemocracy = 2;
inline constexpr int ResearchBonusRepublic = 1;
inline constexpr int ResearchBonusMonarchy = 1;
inline constexpr int ResearchBonusCommunism = 1;
inline constexpr int ResearchBonusFascism = 1;
inline constexpr int ResearchBonusDictatorship = 1;
inline constexpr int ResearchBonusTheocracy = 1;

// All eight are equal, so these figures give no form of government an edge in production.
inline constexpr int ProductionBonusDemocracyPlus = 1;
inline constexpr int ProductionBonusDemocracy = 1;
inline constexpr int ProductionBonusRepublic = 1;
inline constexpr int ProductionBonusMonarchy = 1;
inline constexpr int ProductionBonusCommunism = 1;
inline constexpr int ProductionBonusFascism = 1;
inline constexpr int ProductionBonusDictatorship = 1;
inline constexpr int ProductionBonusTheocracy = 1;

// Five forms have a spy bonus. DemocracyPlus, Democracy and Republic have no constant here or in
// the next group, so code that picks by government needs a case for them.
inline constexpr int SpyBonusMonarchy = 3;
inline constexpr int SpyBonusCommunism = 5;
inline constexpr int SpyBonusFascism = 3;
inline constexpr int SpyBonusDictatorship = 2;
inline constexpr int SpyBonusTheocracy = 2;

// Independent of the spy bonus: a theocracy has 2 for spying but 7 against it.
inline constexpr int AntiSpyBonusMonarchy = 3;
inline constexpr int AntiSpyBonusCommunism = 7;
inline constexpr int AntiSpyBonusFascism = 5;
inline constexpr int AntiSpyBonusDictatorship = 5;
inline constexpr int AntiSpyBonusTheocracy = 7;

// Does not follow the order of income: the figures fall from 5 to 1 at Communism, then climb back
// to 4.
inline constexpr int WeaponsPricesDemocracyPlus = 5;
inline constexpr int WeaponsPricesDemocracy = 4;
inline constexpr int WeaponsPricesRepublic = 3;
inline constexpr int WeaponsPricesMonarch = 2;
inline constexpr int WeaponsPricesCommunism = 1;
inline constexpr int WeaponsPricesFascism = 2;
inline constexpr int WeaponsPricesDictatorship = 3;
inline constexpr int WeaponsPricesTheocracy = 4;

}  // namespace taldris::Constants
