/*
 * Fixes the numbers that decide battles, rebel fights, warheads, weather strikes and spy missions.
 * They are compile-time constants, shared by the files that include them, and nothing is
 * calculated here. Several belong together as lower and upper bounds, rising levels, or the price
 * and chance of one mission, so a change to one calls for a look at its partner.
 */
#pragma once

namespace taldris::Constants {

// The forces that an operation needs or sends.
inline constexpr int BorderSkirmishTroops = 10'000;
inline constexpr int BorderSkirmishAPCs = 500;
// The four jet minimums rise in steps of 25, from civilian targets to technology.
inline constexpr int MinimumJetsCivilians = 25;
inline constexpr int MinimumJetsIndustirial = 50;
inline constexpr int MinimumJetsMilitary = 75;
inline constexpr int MinimumJetsTechnology = 100;
inline constexpr int MinimumArtilleryBarrage = 24;
inline constexpr int MinimumSeekAndDestroy = 12;
inline constexpr int MinimumNavyAttack = 1;
inline constexpr int MinimumDeepSea = 50;
inline constexpr int MinimumBlackjack = 50;
// Equals RebelsAttackForce below, but the two are separate constants: changing one does not move
// the other.
inline constexpr int MinimumAttackRebels = 20'000;
inline constexpr int MinimumStealthAttack = 3;
inline constexpr int MinimumStormAtSea = 5;
inline constexpr int MinimumCommandoAttack = 50;
inline constexpr int MinimumTroopsLeftLost = 10'000;
inline constexpr int MinimumReservesLeftLost = 100'000;

// Rebels.
inline constexpr int RebelsAttackForce = 20'000;
inline constexpr int RebelsMaxTechnology = 15;
inline constexpr int MaxRebelsJoinCaseLost = 100'000;
// Twenty-five times the limit on rebels who join after a loss.
inline constexpr int MaxRebelsLeaveCaseWin = 2'500'000;

// Warheads.
inline constexpr int ExplosiveWarHeadHitTroops = 200;
inline constexpr int ExplosiveWarHeadHitCivilians = 100;
inline constexpr int ChemicalWarHeadHitCivilians = 1000;
inline constexpr int BiologicalWarHeadHitCivilians = 50'000;
// Plain int figures overflow in a product of 32-bit ints: 2147 warheads at this figure still fit,
// 2148 do not. Widen before multiplying.
inline constexpr int NuclearWarHeadHitCivilians = 1'000'000;
inline constexpr int BlackjackBallisticMaxPrecentLost = 50;
// Lower end of a range that runs to 25; it must not rise above the Max below.
inline constexpr int ChanceToLasersToInterceptMin = 10;
inline constexpr int ChanceToLasersToInterceptMax = 25;

// Air defense, and the damage that one unit does.
inline constexpr int AirDefenseProtectionBattery = 1000;
// A double because it is a fraction; as an int it would become 0. The same holds for
// StormAtSeaAttackerPlus.
inline constexpr double AirDefenseProtectionRadius = 0.25;
inline constexpr int JetDamageTroops = 5;
inline constexpr int JetDamageAPCs = 2;
inline constexpr int JetDamageTanks = 1;
inline constexpr int JetDamageAntiAir = 1;
inline constexpr int JetDamageCivilians = 5;
inline constexpr int JetDamageIndustirial = 4;
inline constexpr int HelicopterDamageAPCs = 2;
inline constexpr int HelicopterDamageTanks = 2;
inline constexpr int HelicopterDamageRobots = 1;
inline constexpr int HelicopterDamageArtillery = 1;
inline constexpr int ArtilleryDamageTroops = 4;
inline constexpr int ShipDamageTroops = 50;

// What a unit is worth in battle, and war at sea.
inline constexpr int TanksPowerWorthInBattle = 13;
inline constexpr int APCsPowerWorthInBattle = 4;
inline constexpr int RobotsPowerWorthInBattle = 30;
inline constexpr int ShipsPowerWorthInBattle = 2;
inline constexpr int SubmarinesPowerWorthInBattle = 3;
inline constexpr int AircraftCarriersPowerWorthInBattle = 15;
// Separate from the submarine's battle worth of 3, so tuning one leaves the other as it was.
inline constexpr int SubmarinesAttackPower = 10;
inline constexpr int SubmarinesSinkShips = 2;
inline constexpr int AircraftCarriersCanBeLost = 3;
inline constexpr int DeepSeaShipsMaxLost = 3;
inline constexpr double StormAtSeaAttackerPlus = 0.25;

// The weather weapon.
inline constexpr int MinimumCiviliansLostWeatherControl = 100;
inline constexpr int MaxCiviliansLostWeatherControl = 250'000;
inline constexpr int WeatherControlCost = 500;

// The troops that mark each level of victory.
inline constexpr int WinningTroopsLevel1 = 5000;
inline constexpr int WinningTroopsLevel2 = 10'000;
inline constexpr int WinningTroopsLevel3 = 20'000;
inline constexpr int WinningTroopsLevel4 = 35'000;
inline constexpr int WinningTroopsLevel5 = 50'000;
inline constexpr int WinningTroopsLevel6 = 75'000;
inline constexpr int WinningTroopsLevel7 = 100'000;

// The price of a spy mission.
inline constexpr int SpyCostMilitaryIntelligence = 25;
inline constexpr int SpyCostEconomicIntelligence = 10;
inline constexpr int SpyCostTechIntelligence = 35;
inline constexpr int SpyCostSupportRebels = 50;
inline constexpr int SpyCostBombAirbase = 75;
inline constexpr int SpyCostSabotageTechnology = 100;
inline constexpr int SpyCostDamageEconomy = 250;
inline constexpr int SpyCostSabotageMissiles = 175;
inline constexpr int SpyCostAssassinateLeader = 500;
inline constexpr int SpyCostStealMoney = 100;
inline constexpr int SpyCostCauseDissension = 300;
inline constexpr int SpyCostFrameOtherCountry = 700;
inline constexpr int SpyCostRigElections = 950;
inline constexpr int SpyCostInfiltrateRebels = 200;
inline constexpr int SpyCostCyberAttackIndustrial = 50;
// Has no counterpart among the base chances below, unlike the other missions; the UAV's is
// SpyPrecentUAVIntelligence.
inline constexpr int SpyCostSatellite = 100;
inline constexpr int SpyCostUAV = 1;

// Its base chance, in percent.
inline constexpr int SpyPrecentMilitaryIntelligence = 40;
inline constexpr int SpyPrecentEconomicIntelligence = 60;
inline constexpr int SpyPrecentTechIntelligence = 35;
inline constexpr int SpyPrecentSupportRebels = 18;
inline constexpr int SpyPrecentBombAirbase = 15;
inline constexpr int SpyPrecentSabotageTechnology = 10;
inline constexpr int SpyPrecentDamageEconomy = 17;
inline constexpr int SpyPrecentSabotageMissiles = 7;
// At 1 percent and 500 million a try, a success costs 50,000 million on average before bonuses.
inline constexpr int SpyPrecentAssassinateLeader = 1;
inline constexpr int SpyPrecentStealMoney = 13;
inline constexpr int SpyPrecentCauseDissension = 8;
inline constexpr int SpyPrecentFrameOtherCountry = 5;
inline constexpr int SpyPrecentRigElections = 3;
inline constexpr int SpyPrecentInfiltrateRebels = 5;
inline constexpr int SpyPrecentCyberAttackIndustrial = 5;
inline constexpr int SpyPrecentUAVIntelligence = 20;

// The limits of a mission, and the weight of a lead in technology.
inline constexpr int MaxSpyJetsHit = 12;
inline constexpr int MaxSpyTechHit = 5;
inline constexpr int MaxSpyRebelsJoin = 500'000;
inline constexpr int MaxSpyInfiltrateRebelsLeft = 20;
inline constexpr int MaxSpyStealMoney = 10;
inline constexpr int MaxSpyCauseDissension = 15;
inline constexpr int SpyCompareEspionage = 5;
inline constexpr int SpyCompareMissions = 3;
inline constexpr int SpyCompareAssasinate = 1;
inline constexpr int SpyInfiltrateRebelsBonus = 5;
inline constexpr int CyberAttacksCompare = 1;
inline constexpr int CyberAttacksChancePrecentStart = 5;
inline constexpr int CyberAttacksScore = 50;
inline constexpr int CyberAttacksMaxDamege = 5;

}  // namespace taldris::Constants
