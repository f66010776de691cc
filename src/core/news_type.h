#pragma once

#include <optional>

namespace taldris {

// The twelve long-range projects of the world missions screen.
enum class WorldMission : int {
    None = 0,
    Quantum = 1,
    Moon = 2,
    DetectLife = 3,
    Ark = 4,
    AlienTechnology = 5,
    SpaceStation = 6,
    HumanGenome = 7,
    ArtificialIntelligence = 8,
    OceanTreasures = 9,
    HolyArtifacts = 10,
    Teleportation = 11,
    Machines = 12,
};

inline constexpr int worldMissionCount = 12;

// What a row of the general news reports. The row's one figure says how much.
enum class NewsType : int {
    MoneyGained = 1001,
    MoneyLost = 1002,
    CiviliansGained = 1003,
    CiviliansLost = 1004,
    LandGained = 1005,
    LandLost = 1006,
    CiviliansRebelled = 1007,
    TroopsGained = 1008,
    TroopsLost = 1009,
    TurnsLost = 1010,
    TurnsGained = 1061,
    TokensGained = 1062,

    // Each of these is the first of a family; `nthOf` gives the others. Resources follow their ids. Weapons run APCs,
    // tanks, artillery, anti-air, jets, helicopters, ships, submarines, ballistic and anti-ballistic missiles.
    ResourceGained = 1011,
    ResourceLost = 1026,
    WeaponsGained = 1041,
    WeaponsLost = 1051,
    UnitsDestroyed = 1063,  // troops, then the weapons
    ResourceDestroyed = 1074,
    FactoriesDestroyed = 1089,
    WorldMissionFailed = 100001,
    WorldMissionSucceeded = 200001,
};

// The member of a family, counted from 1: `nthOf(NewsType::ResourceGained, resourceId)`.
constexpr NewsType nthOf(NewsType family, int number) {
    return NewsType{static_cast<int>(family) + number - 1};
}

// The reverse: which of the family's `size` members a type is, if any.
constexpr std::optional<int> numberIn(NewsType family, int size, NewsType type) {
    if (type < family || type > nthOf(family, size)) return std::nullopt;
    return static_cast<int>(type) - static_cast<int>(family) + 1;
}

// The code under which the outcome of a world mission is posted and reported.
constexpr NewsType missionResultCode(WorldMission mission, bool succeeded) {
    return nthOf(succeeded ? NewsType::WorldMissionSucceeded : NewsType::WorldMissionFailed, static_cast<int>(mission));
}

}  // namespace taldris
