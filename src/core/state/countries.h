/*
 * Gives each country its own struct, so the player's country, a target, a third one, a framed one
 * and the player on the card can be held at the same time. The types are unrelated in C++, so
 * moving a country from one to another means copying field by field. They do not hold the same
 * things either: deposits exist only for X, and resolutions and factories per resource only for X
 * and Y. Cooldowns, generals and missions have structs of their own, so replacing a country does
 * not touch them.
 */
#pragma once

#include <cstdint>
#include <string>

// The countries that the client holds, told apart by the suffix of their fields.
namespace taldris {

// The player's country (X), as last loaded and as changed locally since. `r` is a resource's stock, `e` its deposits
// and `f` its factories; the five 64-bit technologies are protections and hold their end times.
struct OwnCountry {
    // ID followed by the letter of the country, and a single number. In alliances.h the same
    // ending marks a column: dPlayerIDX there is a vector.
    int PlayerIDX = 0;
    int LeaderTitleX = 0;
    int GovernmentTypeX = 0;
    int TurnsX = 0;
    int TurnsUsedX = 0;
    int LandX = 0;
    int ReservesX = 0;
    // Thirteen weapon types; troops are apart, in the 64-bit TroopsX below. The same thirteen
    // return under Y and Z, in the markets and trade amounts of economy.h and in the shipment
    // allowances, so a new type has to be added in each of those places.
    int APCsX = 0, TanksX = 0, RobotsX = 0, AntiAirX = 0, ArtilleryX = 0, JetsX = 0, HelicoptersX = 0, UAVsX = 0,
        ShipsX = 0, SubmarinesX = 0, AircraftCarriersX = 0, BallisticMissilesX = 0, AntiBallisticMissilesX = 0;
    // These count levels, unlike the five 64-bit technologies further down. Adding 1 to TechJetsX
    // is one level more, while adding 1 to TechSafeBankX only moves an end time.
    int TechEducationX = 0, TechAgricultureX = 0, TechEnergyX = 0, TechRoboticsX = 0, TechSpaceX = 0, TechScienceX = 0,
        TechUrbanizationX = 0, TechArmyUpkeepX = 0, TechWelfareX = 0, TechFactoriesX = 0, TechMilitaryIndustryX = 0,
        TechSearchX = 0, TechNuclearWarHeadX = 0, TechBiologicalWarHeadX = 0, TechChemicalWarHeadX = 0, TechTroopsX = 0,
        TechAPCsX = 0, TechTanksX = 0, TechRobotsX = 0, TechAntiAirX = 0, TechArtilleryX = 0, TechJetsX = 0,
        TechHelicoptersX = 0, TechUAVsX = 0, TechShipsX = 0, TechSubmarinesX = 0, TechAircraftCarriersX = 0,
        TechEspionageX = 0, TechCounterEspionageX = 0;
    int PlayerStatusX = 0;
    int PlayerLangX = 0;
    int PlayerAllianceX = 0;
    int WorldRankX = 0;
    int LastPlayTimeX = 0;
    int JoinTimeX = 0;
    int FromCountryX = 0;
    // The fifteen resources keep one order and one set of names here, in the deposits, in the
    // factories and on the market. Wood, for example, is rWoodX in stock, eWoodX in the ground,
    // fWoodX in factories and pWood as a price, so code that pairs them has to use the same
    // resource in all four.
    int rWoodX = 0, rCoalX = 0, rIronX = 0, rCopperX = 0, rAluminiumX = 0, rSilverX = 0, rGoldX = 0, rPlatinumX = 0,
        rTitaniumX = 0, rGasX = 0, rPetroleumX = 0, rGemsX = 0, rDiamondsX = 0, rUraniumX = 0, rRareMineralsX = 0;
    // The totals are stored numbers, not sums worked out on reading. Adding 3 to rWoodX locally
    // leaves totalResourcesX as it was until code writes the new total as well.
    int totalFactoriesX = 0;
    int totalUnitsX = 0;
    int totalResourcesX = 0;
    int totalFreeLandX = 0;
    int totalFactoriesValueX = 0;
    int serverTimeX = 0;
    int tradePartnersX = 0;
    int researchPartnersX = 0;
    int noSpyPartnersX = 0;
    int unPartnersX = 0;
    int friendshipX = 0;
    int alliesX = 0;

    std::int64_t CiviliansX = 0;
    std::int64_t RebelsX = 0;
    std::int64_t TroopsX = 0;
    std::int64_t RankMilitaryX = 0;
    std::int64_t RankEconomyX = 0;
    std::int64_t RankTotalPowerX = 0;

    // A double holds whole amounts exactly up to 9,007,199,254,740,992; above that, adding 1 can
    // leave the amount unchanged. The comparison at the end of the struct is exact and allows no
    // tolerance.
    double MoneyX = 0;
    double totalResourcesValueX = 0;

    // Since these are end times, whether a protection still runs depends on the clock they are
    // compared with. They do not fall to 0 by themselves when it ends, so a value other than 0
    // does not prove that it is active.
    std::int64_t TechBlackOutX = 0;
    std::int64_t TechGasMasksX = 0;
    std::int64_t TechNuclearShelterX = 0;
    std::int64_t TechUzbekGuardsX = 0;
    std::int64_t TechSafeBankX = 0;

    std::string LeaderNameX;
    std::string CountryNameX;
    std::string CapitalNameX;
    std::string PlayerAllianceNameX;

    int eWoodX = 0, eCoalX = 0, eIronX = 0, eCopperX = 0, eAluminiumX = 0, eSilverX = 0, eGoldX = 0, ePlatinumX = 0,
        eTitaniumX = 0, eGasX = 0, ePetroleumX = 0, eGemsX = 0, eDiamondsX = 0, eUraniumX = 0, eRareMineralsX = 0;
    int fWoodX = 0, fCoalX = 0, fIronX = 0, fCopperX = 0, fAluminiumX = 0, fSilverX = 0, fGoldX = 0, fPlatinumX = 0,
        fTitaniumX = 0, fGasX = 0, fPetroleumX = 0, fGemsX = 0, fDiamondsX = 0, fUraniumX = 0, fRareMineralsX = 0;

    // Ten separate members and not an array, so a resolution number known only at run time has to
    // be mapped to its field by code. An eleventh would need a field here and in TargetCountry.
    int resolutionType1X = 0, resolutionType2X = 0, resolutionType3X = 0, resolutionType4X = 0, resolutionType5X = 0,
        resolutionType6X = 0, resolutionType7X = 0, resolutionType8X = 0, resolutionType9X = 0, resolutionType10X = 0;

    bool operator==(const OwnCountry&) const = default;
};

// The target (Y) of a war operation, a spy mission or a United Nations request.
struct TargetCountry {
    // Names the target but does not show that the rest belongs to it: when only an identity was
    // loaded, the weapons, stocks and technologies can still be those of an earlier target. Check
    // loadedTargetID below before relying on them.
    int PlayerIDY = 0;
    int LeaderTitleY = 0;
    int GovernmentTypeY = 0;
    int TurnsY = 0;
    int TurnsUsedY = 0;
    int LandY = 0;
    int ReservesY = 0;
    int APCsY = 0, TanksY = 0, RobotsY = 0, AntiAirY = 0, ArtilleryY = 0, JetsY = 0, HelicoptersY = 0, UAVsY = 0,
        ShipsY = 0, SubmarinesY = 0, AircraftCarriersY = 0, BallisticMissilesY = 0, AntiBallisticMissilesY = 0;
    int TechEducationY = 0, TechAgricultureY = 0, TechEnergyY = 0, TechRoboticsY = 0, TechSpaceY = 0, TechScienceY = 0,
        TechUrbanizationY = 0, TechArmyUpkeepY = 0, TechWelfareY = 0, TechFactoriesY = 0, TechMilitaryIndustryY = 0,
        TechSearchY = 0, TechNuclearWarHeadY = 0, TechBiologicalWarHeadY = 0, TechChemicalWarHeadY = 0, TechTroopsY = 0,
        TechAPCsY = 0, TechTanksY = 0, TechRobotsY = 0, TechAntiAirY = 0, TechArtilleryY = 0, TechJetsY = 0,
        TechHelicoptersY = 0, TechUAVsY = 0, TechShipsY = 0, TechSubmarinesY = 0, TechAircraftCarriersY = 0,
        TechEspionageY = 0, TechCounterEspionageY = 0;
    int PlayerStatusY = 0;
    int PlayerLangY = 0;
    int PlayerAllianceY = 0;
    int WorldRankY = 0;
    int LastPlayTimeY = 0;
    int FromCountryY = 0;
    int rWoodY = 0, rCoalY = 0, rIronY = 0, rCopperY = 0, rAluminiumY = 0, rSilverY = 0, rGoldY = 0, rPlatinumY = 0,
        rTitaniumY = 0, rGasY = 0, rPetroleumY = 0, rGemsY = 0, rDiamondsY = 0, rUraniumY = 0, rRareMineralsY = 0;
    int totalFactoriesY = 0;
    int totalUnitsY = 0;
    int totalResourcesY = 0;
    int totalFreeLandY = 0;
    int totalFactoriesValueY = 0;
    int serverTimeY = 0;
    int tradePartnersY = 0;
    int researchPartnersY = 0;
    int noSpyPartnersY = 0;
    int unPartnersY = 0;
    int friendshipY = 0;
    int alliesY = 0;
    // These six repeat the names of the six above with "are" in front, and both sets are separate
    // fields. OwnCountry has only the first set, so code written for X has no counterpart for
    // these.
    int areTradePartnersY = 0;
    int areResearchPartnersY = 0;
    int areNoSpyPartnersY = 0;
    int areUNPartnersY = 0;
    int areFriendshipY = 0;
    int areAlliesY = 0;

    std::int64_t CiviliansY = 0;
    std::int64_t RebelsY = 0;
    std::int64_t TroopsY = 0;
    std::int64_t RankMilitaryY = 0;
    std::int64_t RankEconomyY = 0;
    std::int64_t RankTotalPowerY = 0;

    double MoneyY = 0;
    double totalResourcesValueY = 0;

    std::int64_t TechBlackOutY = 0;
    std::int64_t TechGasMasksY = 0;
    std::int64_t TechNuclearShelterY = 0;
    std::int64_t TechUzbekGuardsY = 0;
    std::int64_t TechSafeBankY = 0;

    std::string LeaderNameY;
    std::string CountryNameY;
    std::string CapitalNameY;
    std::string PlayerAllianceNameY;

    int fWoodY = 0, fCoalY = 0, fIronY = 0, fCopperY = 0, fAluminiumY = 0, fSilverY = 0, fGoldY = 0, fPlatinumY = 0,
        fTitaniumY = 0, fGasY = 0, fPetroleumY = 0, fGemsY = 0, fDiamondsY = 0, fUraniumY = 0, fRareMineralsY = 0;

    int resolutionType1Y = 0, resolutionType2Y = 0, resolutionType3Y = 0, resolutionType4Y = 0, resolutionType5Y = 0,
        resolutionType6Y = 0, resolutionType7Y = 0, resolutionType8Y = 0, resolutionType9Y = 0, resolutionType10Y = 0;

    // The player whose whole country is in these fields; 0 when only an identity was loaded over them.
    int loadedTargetID = 0;

    bool operator==(const TargetCountry&) const = default;
};

// Room for a third country (Z).
struct SpareCountry {
    // Many names here differ from those of PlayerCard only in the case of the first letter:
    // LeaderNameZ is in this struct and leaderNameZ in that one. C++ takes them as different
    // names.
    int PlayerIDZ = 0;
    int LeaderTitleZ = 0;
    int GovernmentTypeZ = 0;
    int TurnsZ = 0;
    int TurnsUsedZ = 0;
    int LandZ = 0;
    int ReservesZ = 0;
    int APCsZ = 0, TanksZ = 0, RobotsZ = 0, AntiAirZ = 0, ArtilleryZ = 0, JetsZ = 0, HelicoptersZ = 0, UAVsZ = 0,
        ShipsZ = 0, SubmarinesZ = 0, AircraftCarriersZ = 0, BallisticMissilesZ = 0, AntiBallisticMissilesZ = 0;
    int TechEducationZ = 0, TechAgricultureZ = 0, TechEnergyZ = 0, TechRoboticsZ = 0, TechSpaceZ = 0, TechScienceZ = 0,
        TechUrbanizationZ = 0, TechArmyUpkeepZ = 0, TechWelfareZ = 0, TechFactoriesZ = 0, TechMilitaryIndustryZ = 0,
        TechSearchZ = 0, TechNuclearWarHeadZ = 0, TechBiologicalWarHeadZ = 0, TechChemicalWarHeadZ = 0, TechTroopsZ = 0,
        TechAPCsZ = 0, TechTanksZ = 0, TechRobotsZ = 0, TechAntiAirZ = 0, TechArtilleryZ = 0, TechJetsZ = 0,
        TechHelicoptersZ = 0, TechUAVsZ = 0, TechShipsZ = 0, TechSubmarinesZ = 0, TechAircraftCarriersZ = 0,
        TechEspionageZ = 0, TechCounterEspionageZ = 0;
    int PlayerStatusZ = 0;
    int PlayerLangZ = 0;
    int PlayerAllianceZ = 0;
    int WorldRankZ = 0;
    int LastPlayTimeZ = 0;
    int FromCountryZ = 0;
    int rWoodZ = 0, rCoalZ = 0, rIronZ = 0, rCopperZ = 0, rAluminiumZ = 0, rSilverZ = 0, rGoldZ = 0, rPlatinumZ = 0,
        rTitaniumZ = 0, rGasZ = 0, rPetroleumZ = 0, rGemsZ = 0, rDiamondsZ = 0, rUraniumZ = 0, rRareMineralsZ = 0;
    // A total without its parts: there are no factories per resource for Z, so this number cannot
    // be worked out again from the struct.
    int totalFactoriesZ = 0;
    int totalUnitsZ = 0;
    int totalResourcesZ = 0;
    int totalFreeLandZ = 0;
    int totalFactoriesValueZ = 0;
    int serverTimeZ = 0;
    int tradePartnersZ = 0;
    int researchPartnersZ = 0;
    int noSpyPartnersZ = 0;
    int unPartnersZ = 0;
    int friendshipZ = 0;
    int alliesZ = 0;

    std::int64_t CiviliansZ = 0;
    std::int64_t RebelsZ = 0;
    std::int64_t TroopsZ = 0;
    std::int64_t RankMilitaryZ = 0;
    std::int64_t RankEconomyZ = 0;
    std::int64_t RankTotalPowerZ = 0;

    double MoneyZ = 0;
    double totalResourcesValueZ = 0;

    std::int64_t TechBlackOutZ = 0;
    std::int64_t TechGasMasksZ = 0;
    std::int64_t TechNuclearShelterZ = 0;
    std::int64_t TechUzbekGuardsZ = 0;
    std::int64_t TechSafeBankZ = 0;

    std::string LeaderNameZ;
    std::string CountryNameZ;
    std::string CapitalNameZ;
    std::string PlayerAllianceNameZ;

    bool operator==(const SpareCountry&) const = default;
};

// The country (F) that a spy mission puts the blame on.
struct FramedCountry {
    // Holds an identity and ranks but no weapons, stocks, money or technologies, and no name
    // beside the number in PlayerAllianceF.
    int PlayerIDF = 0;
    int LeaderTitleF = 0;
    int GovernmentTypeF = 0;
    int PlayerAllianceF = 0;
    int PlayerStatusF = 0;
    int PlayerLangF = 0;
    int WorldRankF = 0;
    int LastPlayTimeF = 0;
    int FromCountryF = 0;
    int targetCountryFrame = 0;

    std::string LeaderNameF;
    std::string CountryNameF;
    std::string CapitalNameF;

    std::int64_t RankMilitaryF = 0;
    std::int64_t RankEconomyF = 0;
    std::int64_t RankTotalPowerF = 0;

    bool operator==(const FramedCountry&) const = default;
};

// The player whose card is shown (Z, with a lower-case initial).
struct PlayerCard {
    // The card matches one row of PlayerLists: uIDZ goes with uIDZX[i], leaderTitleZ with
    // leaderTitleZX[i]. areTradePartnersZ and the five after it go with columns that end in X
    // alone. connectedNotAllowDiplomacyZ has no column there, so filling the card from a row
    // leaves it at its old value.
    int uIDZ = 0;
    int leaderTitleZ = 0;
    int governmentTypeZ = 0;
    int playerStatusZ = 0;
    int langIDZ = 0;
    int allianceIDZ = 0;
    int worldRankZ = 0;
    int activityZ = 0;
    int contactAllowZ = 0;
    int areFriendsZ = 0;
    int fromCountryZ = 0;
    int areTradePartnersZ = 0;
    int areResearchPartnersZ = 0;
    int areNoSpyPartnersZ = 0;
    int areUNPartnersZ = 0;
    int areFriendshipZ = 0;
    int areAlliesZ = 0;
    int connectedNotAllowDiplomacyZ = 0;

    std::string leaderNameZ;
    std::string countryNameZ;
    std::string capitalNameZ;
    std::string contactOptionZ;
    std::string allianceNameZ;

    std::int64_t rankMilitaryZ = 0;
    std::int64_t rankEconomyZ = 0;
    std::int64_t rankTotalPowerZ = 0;

    bool operator==(const PlayerCard&) const = default;
};

// For each slot, 1 while it runs and its start in unix seconds. See core/cooldowns.h.
struct Cooldowns {
    // A slot's flag and start carry the same number: slot 7 is coolDownType7 with coolDownTime7.
    // Write them together, because a flag of 1 with the start still at 0 would date the start to
    // the unix epoch.
    int coolDownType1 = 0, coolDownType2 = 0, coolDownType3 = 0, coolDownType4 = 0, coolDownType5 = 0,
        coolDownType6 = 0, coolDownType7 = 0, coolDownType8 = 0, coolDownType9 = 0, coolDownType10 = 0,
        coolDownType11 = 0, coolDownType12 = 0, coolDownType13 = 0, coolDownType14 = 0, coolDownType15 = 0,
        coolDownType16 = 0, coolDownType17 = 0, coolDownType18 = 0, coolDownType19 = 0, coolDownType20 = 0,
        coolDownType21 = 0, coolDownType22 = 0, coolDownType23 = 0, coolDownType24 = 0, coolDownType25 = 0,
        coolDownType26 = 0;
    // One value without a number for all 26 slots, so it can describe only one slot at a time.
    std::int64_t coolDownTimeLeft = 0;
    // These are starts, not ends: a slot started at 1,000 and looked at when the clock says 1,090
    // has run for 90 seconds.
    std::int64_t coolDownTime1 = 0, coolDownTime2 = 0, coolDownTime3 = 0, coolDownTime4 = 0, coolDownTime5 = 0,
                 coolDownTime6 = 0, coolDownTime7 = 0, coolDownTime8 = 0, coolDownTime9 = 0, coolDownTime10 = 0,
                 coolDownTime11 = 0, coolDownTime12 = 0, coolDownTime13 = 0, coolDownTime14 = 0, coolDownTime15 = 0,
                 coolDownTime16 = 0, coolDownTime17 = 0, coolDownTime18 = 0, coolDownTime19 = 0, coolDownTime20 = 0,
                 coolDownTime21 = 0, coolDownTime22 = 0, coolDownTime23 = 0, coolDownTime24 = 0, coolDownTime25 = 0,
                 coolDownTime26 = 0;

    bool operator==(const Cooldowns&) const = default;
};

// The generals of both sides, and the progress of the twelve world missions.
struct GeneralsAndMissions {
    int GeneralsX = 0;
    int GeneralsY = 0;
    int missionPlayerID = 0;
    int missionSelected = 0;
    // Status and success rate of a mission share its number: mission 3 has missionStatus3 and
    // missionSuccessRate3. They are separate members, so reaching one by number takes a switch or
    // a table that covers all twelve.
    int missionStatus1 = 0, missionStatus2 = 0, missionStatus3 = 0, missionStatus4 = 0, missionStatus5 = 0,
        missionStatus6 = 0, missionStatus7 = 0, missionStatus8 = 0, missionStatus9 = 0, missionStatus10 = 0,
        missionStatus11 = 0, missionStatus12 = 0;
    int missionSuccessRate1 = 0, missionSuccessRate2 = 0, missionSuccessRate3 = 0, missionSuccessRate4 = 0,
        missionSuccessRate5 = 0, missionSuccessRate6 = 0, missionSuccessRate7 = 0, missionSuccessRate8 = 0,
        missionSuccessRate9 = 0, missionSuccessRate10 = 0, missionSuccessRate11 = 0, missionSuccessRate12 = 0;

    bool operator==(const GeneralsAndMissions&) const = default;
};

}  // namespace taldris
