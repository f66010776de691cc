/*
 * Holds what can be traded, built and researched as stored numbers, without the rules behind them.
 * Market stocks and build limits are 64-bit and market prices are doubles, but the amounts to buy
 * or sell and the order in progress are ints. Figures therefore get narrower on the way from
 * market to order and have to be limited to the range of int at that step. The structs do not
 * refer to each other, so a new stock or price does not update amounts worked out from the old
 * one.
 */
#pragma once

#include <cstdint>

// Markets, production and research.
namespace taldris {

// For each resource, the stock on the market (`q`), the price (`p`) and its last change (`s`).
struct ResourcesMarket {
    // A stock can be larger than one trade can name: 5,000,000,000 fits qWood but not the int
    // qWoodBuy in TradeAmounts.
    std::int64_t qWood = 0, qCoal = 0, qIron = 0, qCopper = 0, qAluminium = 0, qSilver = 0, qGold = 0, qPlatinum = 0,
                 qTitanium = 0, qGas = 0, qPetroleum = 0, qGems = 0, qDiamonds = 0, qUranium = 0, qRareMinerals = 0;
    // Doubles round most decimal fractions, and the comparison below is exact: a price worked out
    // as 0.1 + 0.2 is not equal to one set to 0.3.
    double pWood = 0, pCoal = 0, pIron = 0, pCopper = 0, pAluminium = 0, pSilver = 0, pGold = 0, pPlatinum = 0,
           pTitanium = 0, pGas = 0, pPetroleum = 0, pGems = 0, pDiamonds = 0, pUranium = 0, pRareMinerals = 0;
    double sWood = 0, sCoal = 0, sIron = 0, sCopper = 0, sAluminium = 0, sSilver = 0, sGold = 0, sPlatinum = 0,
           sTitanium = 0, sGas = 0, sPetroleum = 0, sGems = 0, sDiamonds = 0, sUranium = 0, sRareMinerals = 0;
    double unitPrice = 0;

    bool operator==(const ResourcesMarket&) const = default;
};

// The same for each weapon.
struct WeaponsMarket {
    // The groups come as q, s, p here but as q, p, s in ResourcesMarket. Prices and changes are
    // both doubles, so a list of initial values in the other struct's order would compile and swap
    // the two.
    std::int64_t qAPCs = 0, qTanks = 0, qRobots = 0, qAntiAir = 0, qArtillery = 0, qJets = 0, qHelicopters = 0,
                 qUAVs = 0, qShips = 0, qSubmarines = 0, qAircraftCarriers = 0, qBallisticMissiles = 0,
                 qAntiBallisticMissiles = 0;
    double sAPCs = 0, sTanks = 0, sRobots = 0, sAntiAir = 0, sArtillery = 0, sJets = 0, sHelicopters = 0, sUAVs = 0,
           sShips = 0, sSubmarines = 0, sAircraftCarriers = 0, sBallisticMissiles = 0, sAntiBallisticMissiles = 0;
    double pAPCs = 0, pTanks = 0, pRobots = 0, pAntiAir = 0, pArtillery = 0, pJets = 0, pHelicopters = 0, pUAVs = 0,
           pShips = 0, pSubmarines = 0, pAircraftCarriers = 0, pBallisticMissiles = 0, pAntiBallisticMissiles = 0;

    bool operator==(const WeaponsMarket&) const = default;
};

// How much of each resource and weapon can be bought and sold.
struct TradeAmounts {
    // Buying and selling have separate numbers for each good: qWoodBuy at 40 with qWoodSell at 0
    // means that wood can be bought but not sold.
    int qWoodBuy = 0, qCoalBuy = 0, qIronBuy = 0, qCopperBuy = 0, qAluminiumBuy = 0, qSilverBuy = 0, qGoldBuy = 0,
        qPlatinumBuy = 0, qTitaniumBuy = 0, qGasBuy = 0, qPetroleumBuy = 0, qGemsBuy = 0, qDiamondsBuy = 0,
        qUraniumBuy = 0, qRareMineralsBuy = 0;
    int qWoodSell = 0, qCoalSell = 0, qIronSell = 0, qCopperSell = 0, qAluminiumSell = 0, qSilverSell = 0,
        qGoldSell = 0, qPlatinumSell = 0, qTitaniumSell = 0, qGasSell = 0, qPetroleumSell = 0, qGemsSell = 0,
        qDiamondsSell = 0, qUraniumSell = 0, qRareMineralsSell = 0;
    int qAPCsBuy = 0, qTanksBuy = 0, qRobotsBuy = 0, qAntiAirBuy = 0, qArtilleryBuy = 0, qJetsBuy = 0,
        qHelicoptersBuy = 0, qUAVsBuy = 0, qShipsBuy = 0, qSubmarinesBuy = 0, qAircraftCarriersBuy = 0,
        qBallisticMissilesBuy = 0, qAntiBallisticMissilesBuy = 0;
    int qAPCsSell = 0, qTanksSell = 0, qRobotsSell = 0, qAntiAirSell = 0, qArtillerySell = 0, qJetsSell = 0,
        qHelicoptersSell = 0, qUAVsSell = 0, qShipsSell = 0, qSubmarinesSell = 0, qAircraftCarriersSell = 0,
        qBallisticMissilesSell = 0, qAntiBallisticMissilesSell = 0;

    bool operator==(const TradeAmounts&) const = default;
};

// The trade in progress, and the player's standing in the world.
struct ResourceTrade {
    int resourcesID = 0;
    int totalResources = 0;
    int actionType = 0;
    int unitsMaxCanBuy = 0;
    int totalResourcesCanHave = 0;
    int totalResourcesCanStore = 0;
    int totalResourcesCanStoreNow = 0;
    int totalResourcesAfterBuy = 0;
    int newPlayer = 0;
    int isJoinedTheGame = 0;
    int playerStatus = 0;

    bool operator==(const ResourceTrade&) const = default;
};

// How many units of each type can be built, and how many are allowed.
struct BuildCapacity {
    // Two numbers for each of fourteen types, troops included, and nothing here ties one to the
    // other. unitsMaxCanBuild in Production is an int, so a 64-bit limit has to be brought into
    // its range before it goes there.
    std::int64_t TroopsCanBuildX = 0, APCsCanBuildX = 0, TanksCanBuildX = 0, RobotsCanBuildX = 0, AntiAirCanBuildX = 0,
                 ArtilleryCanBuildX = 0, JetsCanBuildX = 0, HelicoptersCanBuildX = 0, UAVsCanBuildX = 0,
                 ShipsCanBuildX = 0, SubmarinesCanBuildX = 0, AircraftCarriersCanBuildX = 0,
                 BallisticMissilesCanBuildX = 0, AntiBallisticMissilesCanBuildX = 0;
    std::int64_t TroopsAllowToBuildX = 0, APCsAllowToBuildX = 0, TanksAllowToBuildX = 0, RobotsAllowToBuildX = 0,
                 AntiAirAllowToBuildX = 0, ArtilleryAllowToBuildX = 0, JetsAllowToBuildX = 0,
                 HelicoptersAllowToBuildX = 0, UAVsAllowToBuildX = 0, ShipsAllowToBuildX = 0,
                 SubmarinesAllowToBuildX = 0, AircraftCarriersAllowToBuildX = 0, BallisticMissilesAllowToBuildX = 0,
                 AntiBallisticMissilesAllowToBuildX = 0;

    bool operator==(const BuildCapacity&) const = default;
};

// The price of one level of each technology.
struct TechnologyPrices {
    // Two int factors multiply as int. Two levels at 1,500,000,000 come to 3,000,000,000, which is
    // out of range, so one factor has to be widened before a price is multiplied.
    int TechEducationCost = 0;
    int TechScienceCost = 0;
    int TechUrbanizationCost = 0;
    int TechArmyUpkeepCost = 0;
    int TechWelfareCost = 0;
    int TechFactoriesCost = 0;
    int TechMilitaryIndustryCost = 0;
    int TechSearchCost = 0;
    int TechNuclearWarHeadCost = 0;
    int TechBiologicalWarHeadCost = 0;
    int TechChemicalWarHeadCost = 0;
    int TechTroopsCost = 0;
    int TechTanksCost = 0;
    int TechAntiAirCost = 0;
    int TechArtilleryCost = 0;
    int TechJetsCost = 0;
    int TechHelicoptersCost = 0;
    int TechShipsCost = 0;
    int TechSubmarinesCost = 0;
    int TechEspionageCost = 0;
    int TechCounterEspionageCost = 0;
    int TechAgricultureCost = 0;
    int TechEnergyCost = 0;
    int TechRoboticsCost = 0;
    int TechSpaceCost = 0;
    // The only price here without a technology of the same name in OwnCountry; the other 34 each
    // match one of its Tech fields.
    int TechSeaInvasionOptionCost = 0;
    int TechAPCsCost = 0;
    int TechRobotsCost = 0;
    int TechUAVsCost = 0;
    int TechAircraftCarriersCost = 0;
    int TechBlackOutCost = 0;
    int TechGasMasksCost = 0;
    int TechNuclearShelterCost = 0;
    int TechUzbekGuardsCost = 0;
    int TechSafeBankCost = 0;

    bool operator==(const TechnologyPrices&) const = default;
};

// The order in progress, the protections' countdowns, the use of the land and the output of one turn.
struct Production {
    int totalUnits = 0;
    int unitsMaxCanBuild = 0;
    int typeExtra = 0;
    int offerTypeSelect = 0;

    // The time left, while OwnCountry holds the end times. A float keeps whole numbers exactly
    // only up to 16,777,216, so subtract in 64 bits and store just the difference: 1,700,000,001
    // put into a float becomes 1,700,000,000.
    float TechBlackOutTimeLeftX = 0;
    float TechGasMasksTimeLeftX = 0;
    float TechNuclearShelterTimeLeftX = 0;
    float TechUzbekGuardsTimeLeftX = 0;
    float TechSafeBankTimeLeftX = 0;
    // A sixth countdown beside the five protections; OwnCountry has no end time of this name to
    // work it out from.
    float TechSafeBankGuardsTimeLeftX = 0;

    int totalFreeLandCanUse = 0;
    int totalLandUsing = 0;
    int totalLandUsedFactories = 0;
    int totalLandUsedForCivilians = 0;
    // Shares the f with the factories of OwnCountry but is an amount of goods: fWoodX counts
    // factories, fWoodGet is what one turn yields.
    int fWoodGet = 0, fCoalGet = 0, fIronGet = 0, fCopperGet = 0, fAluminiumGet = 0, fSilverGet = 0, fGoldGet = 0,
        fPlatinumGet = 0, fTitaniumGet = 0, fGasGet = 0, fPetroleumGet = 0, fGemsGet = 0, fDiamondsGet = 0,
        fUraniumGet = 0, fRareMineralsGet = 0;
    int FactoryID = 0;
    int totalPrice = 0;
    int destroyNumber = 0;
    int resourceFound = 0;
    int resourceNotFound = 0;
    int selectedTokens = 0;

    bool operator==(const Production&) const = default;
};

}  // namespace taldris
