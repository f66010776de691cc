/*
 * Keeps the state of a spy mission or war operation, the figures of one battle and the text
 * records of the last one, without logic of its own. Working figures and results stand side by
 * side in one BattleState, and nothing here clears them between battles. A figure that a new
 * battle does not write therefore keeps the old number, unless the whole struct is first replaced
 * by a fresh BattleState{}.
 */
#pragma once

#include <string>

// Spy missions and battles.
namespace taldris {

// The mission or investigation in progress.
struct SpyMissionState {
    // missionRoom decides how this number is read, so the two have to be set together: the same
    // number with another room means a different kind of operation.
    int selectedMission = 0;  // a spy mission or a war operation
    int missionRoom = 0;      // which of the two: see war/target_rules.h
    bool isRandomTargetAwaited = false;
    int SpyIndex = 0;
    int DataHolder1 = 0;
    int DataHolder2 = 0;
    int TechEspionageXSuccessRate = 0;
    int CompareSpyTech = 0;
    int spyHitTechType = 0;
    int TechUAVsXCheck = 0;
    int TechAntiAirYCheck = 0;
    // These are ints, while TargetCountry holds TechBlackOutY, TechUzbekGuardsY and TechSafeBankY
    // as 64-bit values, so copying one of those here would narrow it.
    int TargetBlackOut = 0;
    int TargetUzbekGuards = 0;
    int TargetSafeBank = 0;

    int RandomIndustrialTarget = 0;
    int spyNewsInvestigate = 0;
    int investigateSpyActivated = 0;
    int investigateSpySuccess = 0;

    bool operator==(const SpyMissionState&) const = default;
};

// The working figures and the results of one battle: X attacks and Y defends.
struct BattleState {
    int JetsSent = 0;
    int JetLeftInBases = 0;
    int CanDeployJets = 0;
    int TotalJetsDamage = 0;
    int TypeIndustryLostY = 0;
    int BallisticWarHead = 0;
    int HowManyBallisticMissilesLaunched = 0;
    int HowManyBallisticMissilesHit = 0;
    int HowManyAntiBallisticMissilesUsed = 0;
    int AntiAirRange = 0;
    int AntiAirRangeX = 0;
    int AntiAirRangeY = 0;
    // Losses are ints, but the countries hold troops and civilians in 64 bits and money as a
    // double. A figure has to be within 2,147,483,647 before it is stored as a loss: 3,000,000,000
    // fits TroopsY but not TroopsLostY.
    int TroopsLostX = 0;
    int TroopsLostY = 0;
    int TanksLostX = 0;
    int TanksLostY = 0;
    int APCsLostX = 0;
    int APCsLostY = 0;
    int RobotsLostX = 0;
    int RobotsLostY = 0;
    int AircraftCarriersLostX = 0;
    int AircraftCarriersLostY = 0;
    int ArtilleryLostX = 0;
    int ArtilleryLostY = 0;
    int HelicoptersLostX = 0;
    int HelicoptersLostY = 0;
    int JetsLostX = 0;
    int JetsLostY = 0;
    int ShipsLostX = 0;
    int ShipsLostY = 0;
    int AntiAirLostX = 0;
    int AntiAirLostY = 0;
    // Kept for the defender only, like IndustryLostY and AntiBallisticMissilesLostY. There is no X
    // field to pair with, so code that goes through the losses of both sides cannot treat them
    // alike.
    int BallisticMissilesLostY = 0;
    int CiviliansLostY = 0;
    int IndustryLostY = 0;
    int NuclearLostY = 0;
    int BiologicalLostY = 0;
    int ChemicalLostY = 0;
    int VarJetsX = 0;
    int VarJetsY = 0;
    int VarBombing = 0;
    int VarCanHitJetsX = 0;
    int VarCanHitJetsY = 0;
    int VarCanHitAntiAirY = 0;
    int RandomTroopsY = 0;
    int RandomAPCsY = 0;
    int RandomTanksY = 0;
    int RandomRobotsY = 0;
    int RandomAntiAirY = 0;
    int RandomJetsX = 0;
    int RandomWin = 0;
    int VarShipsX = 0;
    int VarShipsY = 0;
    int VarWinning = 0;
    int VarCanHitShipsX = 0;
    int VarCanHitShipsY = 0;
    int VarCanHitTroopsX = 0;
    int VarCanHitTroopsY = 0;
    int RandomShipsX = 0;
    int RandomShipsY = 0;
    int VarTroopsX = 0;
    int VarTroopsY = 0;
    int VarArtilleryX = 0;
    int VarArtilleryY = 0;
    int VarCanHitArtilleryX = 0;
    int VarCanHitArtilleryY = 0;
    int RandomArtilleryX = 0;
    int RandomArtilleryY = 0;
    int VarHelicoptersX = 0;
    int VarCanHitHelicoptersX = 0;
    int VarCanHitTanksY = 0;
    int RandomHelicoptersX = 0;
    int VarCanHitCiviliansY = 0;
    int RandomCiviliansY = 0;
    int CiviliansYBefore = 0;
    int WarWin = 0;
    int VarTroopsFightX = 0;
    int VarRebelsFightY = 0;
    int TroopsTechRandom = 0;
    int RebelsTech = 0;
    int RebelsLeaving = 0;
    int RebelsJoin = 0;
    int VarSubmarinesX = 0;
    int VarSubmarinesY = 0;
    int VarCanHitSubmarinesX = 0;
    int VarCanHitSubmarinesY = 0;
    int RandomSubmarinesX = 0;
    int RandomSubmarinesY = 0;
    int SubmarinesLostX = 0;
    int SubmarinesLostY = 0;
    int AntiBallisticMissilesRandomY = 0;
    int TotalSubmarinesDamage = 0;
    int AntiBallisticMissilesLostY = 0;
    int BlockadeX = 0;
    int BlockadeY = 0;
    int MoneyLostY = 0;
    int InterceptedByLasers = 0;
    // Five kinds of attack have a pair of fields, one for each side, apart from WarWin and
    // winnerPlayer. They start at 0, so a pair of zeros is also what stands here before any attack
    // was worked out.
    int WarWinPlayerXBombingRaid = 0;
    int WarWinPlayerYBombingRaid = 0;
    int WarWinPlayerXSeekAndDestroy = 0;
    int WarWinPlayerYSeekAndDestroy = 0;
    int WarWinPlayerXArtilleryBarrage = 0;
    int WarWinPlayerYArtilleryBarrage = 0;
    int WarWinPlayerXSubmarinesAttack = 0;
    int WarWinPlayerYSubmarinesAttack = 0;
    int WarWinPlayerXNavalAttack = 0;
    int WarWinPlayerYNavalAttack = 0;
    int LevelWinning = 0;
    int CheckTroopsLost = 0;
    int attackingHelicopters = 0;
    int leftHelicoptersInBases = 0;
    int VarCanHitAntiAirX = 0;
    int RandomTroopsX = 0;
    int RandomTanksX = 0;
    int CiviliansLostX = 0;
    int NuclearLostX = 0;
    int BiologicalLostX = 0;
    int ChemicalLostX = 0;
    int RandomAntiAirX = 0;
    int RandomJetsY = 0;
    int RandomAPCsX = 0;
    int LandLostX = 0;
    int MoneyLostX = 0;
    int randomDestroyedFactoriesX = 0;
    int DestroyedFactoriesX = 0;
    int DestroyedFactoriesTypeX = 0;
    int totalFreeLandCanConquer = 0;
    int LandLostY = 0;
    int randomDestroyedFactoriesY = 0;
    int DestroyedFactoriesY = 0;
    int DestroyedFactoriesTypeY = 0;
    int winnerPlayer = 0;
    int LandPowerX = 0;
    int LandPowerY = 0;
    int VarCanHitAPCsX = 0;
    int VarCanHitAPCsY = 0;
    int TroopsXAttack = 0;
    int TroopsYDefend = 0;
    int APCsXAttack = 0;
    int APCsYDefend = 0;
    int totalFreeLandHave = 0;
    int howMuchLandCanLose = 0;

    // Working figures count as well as results: two battles with the same losses and the same
    // winner are still unequal if RandomWin differs.
    bool operator==(const BattleState&) const = default;
};

// The sealed records of the last battle.
struct WarRecords {
    // X and Y are the sides as in BattleState, but the content is sealed text, so no single figure
    // can be read or changed in place. Comparison goes character by character: two records are
    // equal only if their sealed text is identical, whatever it would unseal to.
    std::string PlayerDataX;
    std::string PlayerDataY;
    std::string factoriesDataX;
    std::string factoriesDataY;
    std::string warDataFinal;

    bool operator==(const WarRecords&) const = default;
};

}  // namespace taldris
