#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/constants.h"
#include "core/game_state.h"

namespace taldris {

// The number by which a purchase names a technology. The last five are the timed protections.
enum class TechnologyId {
    Education = 1,
    Agriculture,
    Energy,
    Robotics,
    Space,
    Science,
    Urbanization,
    ArmyUpkeep,
    Welfare,
    Factories,
    MilitaryIndustry,
    Search,
    Troops,
    APCs,
    Tanks,
    Robots,
    Artillery,
    AntiAir,
    Helicopters,
    UAVs,
    Jets,
    Ships,
    Submarines,
    AircraftCarriers,
    Espionage,
    CounterEspionage,
    NuclearWarHead,
    BiologicalWarHead,
    ChemicalWarHead,
    GasMasks,
    NuclearShelter,
    UzbekGuards,
    SafeBank,
    BlackOut
};

// A technology that is researched level by level.
struct TechnologyInfo {
    TechnologyId id;
    std::string_view stem;  // as in the names of fields and reply keys: "techEducation"
    int basePrice;
    int maxLevel;
    Field<int> level, targetLevel, cost;
};

// A technology that is bought for a time. It runs while the server's clock is before its end time.
struct ProtectionInfo {
    TechnologyId id;
    std::string_view stem;
    int basePrice;  // for each measure of land or civilians that it covers
    Field<std::int64_t> endTime, targetEndTime;
    Field<float> timeLeft;
    Field<int> cost;
};

#define TALDRIS_TECHNOLOGY(T, basePrice, maxLevel)                                              \
    TechnologyInfo {                                                                            \
        TechnologyId::T, #T, Constants::basePrice, Constants::maxLevel, &GameState::Tech##T##X, \
            &GameState::Tech##T##Y, &GameState::Tech##T##Cost                                   \
    }
#define TALDRIS_PROTECTION(T)                                                                             \
    ProtectionInfo {                                                                                      \
        TechnologyId::T, #T, Constants::BasePriceTech##T, &GameState::Tech##T##X, &GameState::Tech##T##Y, \
            &GameState::Tech##T##TimeLeftX, &GameState::Tech##T##Cost                                     \
    }

// Both tables are in the order of every field list, reply and record, which is not that of the numbers.
inline constexpr std::array technologies{
    TALDRIS_TECHNOLOGY(Education, BasePriceEducation, MaxTechLevelEducation),
    TALDRIS_TECHNOLOGY(Agriculture, BasePriceAgriculture, MaxTechLevelAgriculture),
    TALDRIS_TECHNOLOGY(Energy, BasePriceEnergy, MaxLevelsEnergy),
    TALDRIS_TECHNOLOGY(Robotics, BasePriceRobotics, MaxLevelsRobotics),
    TALDRIS_TECHNOLOGY(Space, BasePriceSpace, MaxLevelsSpace),
    TALDRIS_TECHNOLOGY(Science, BasePriceScience, MaxTechLevelScience),
    TALDRIS_TECHNOLOGY(Urbanization, BasePriceUrbanization, MaxTechLevelUrbanization),
    TALDRIS_TECHNOLOGY(ArmyUpkeep, BasePriceArmyUpkeep, MaxTechLevelArmyUpkeep),
    TALDRIS_TECHNOLOGY(Welfare, BasePriceWelfare, MaxTechLevelWelfare),
    TALDRIS_TECHNOLOGY(Factories, BasePriceFactories, MaxTechLevelFactories),
    TALDRIS_TECHNOLOGY(MilitaryIndustry, BasePriceMilitaryIndustry, MaxTechLevelMilitaryIndustry),
    TALDRIS_TECHNOLOGY(Search, BasePriceSearch, MaxTechLevelSearch),
    TALDRIS_TECHNOLOGY(NuclearWarHead, BasePriceAtom, MaxLevelsAtom),
    TALDRIS_TECHNOLOGY(BiologicalWarHead, BasePriceBiological, MaxLevelsBiological),
    TALDRIS_TECHNOLOGY(ChemicalWarHead, BasePriceChemical, MaxLevelsChemical),
    TALDRIS_TECHNOLOGY(Troops, BasePriceTechTroops, MaxLevelsTechTroops),
    TALDRIS_TECHNOLOGY(APCs, BasePriceTechAPCs, MaxLevelsTechAPCs),
    TALDRIS_TECHNOLOGY(Tanks, BasePriceTechTanks, MaxLevelsTechTanks),
    TALDRIS_TECHNOLOGY(Robots, BasePriceTechRobots, MaxLevelsTechRobots),
    TALDRIS_TECHNOLOGY(AntiAir, BasePriceTechAntiAir, MaxLevelsTechAntiAir),
    TALDRIS_TECHNOLOGY(Artillery, BasePriceTechArtillery, MaxLevelsTechArtillery),
    TALDRIS_TECHNOLOGY(Jets, BasePriceTechJets, MaxLevelsTechJets),
    TALDRIS_TECHNOLOGY(Helicopters, BasePriceTechHelicopters, MaxLevelsTechHelicopters),
    TALDRIS_TECHNOLOGY(UAVs, BasePriceTechUAVs, MaxLevelsTechUAVs),
    TALDRIS_TECHNOLOGY(Ships, BasePriceTechShips, MaxLevelsTechShips),
    TALDRIS_TECHNOLOGY(Submarines, BasePriceTechSubmarines, MaxLevelsTechSubmarines),
    TALDRIS_TECHNOLOGY(AircraftCarriers, BasePriceTechAircraftCarriers, MaxLevelsTechAircraftCarriers),
    TALDRIS_TECHNOLOGY(Espionage, BasePriceTechEspionage, MaxLevelsTechEspionage),
    TALDRIS_TECHNOLOGY(CounterEspionage, BasePriceTechCounterEspionage, MaxLevelsTechCounterEspionage),
};
inline constexpr std::array protections{
    TALDRIS_PROTECTION(BlackOut),    TALDRIS_PROTECTION(GasMasks), TALDRIS_PROTECTION(NuclearShelter),
    TALDRIS_PROTECTION(UzbekGuards), TALDRIS_PROTECTION(SafeBank),
};
#undef TALDRIS_TECHNOLOGY
#undef TALDRIS_PROTECTION

// Null for a protection and for a number that names nothing.
constexpr const TechnologyInfo* findTechnology(TechnologyId id) {
    for (const auto& technology : technologies) {
        if (technology.id == id) return &technology;
    }
    return nullptr;
}

// Null for anything but a protection.
constexpr const ProtectionInfo* findProtection(TechnologyId id) {
    for (const auto& protection : protections) {
        if (protection.id == id) return &protection;
    }
    return nullptr;
}

}  // namespace taldris
