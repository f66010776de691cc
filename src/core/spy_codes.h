#pragma once

namespace taldris {

// What the spy center is asked to do.
enum class SpyMission : int {
    None = 0,
    MilitaryIntelligence = 1,
    EconomicIntelligence = 2,
    TechnologyIntelligence = 3,
    BombAirbase = 4,
    SabotageTechnology = 5,
    DamageEconomy = 6,
    StealMoney = 7,
    CauseDissension = 8,
    FrameCountry = 9,
    SabotageMissiles = 10,
    AssassinateLeader = 11,
    EncourageRevolution = 12,  // has a picture, but cannot be run
    SupportRebels = 13,
    Satellite = 14,
    Uav = 15,
    RigElections = 16,
    InfiltrateRebels = 17,
    CyberAttack = 18,
    CommandoAttack = 123,
};

// How a spy mission ended: the value of `SpyIndex`, which spy reports store.
enum class SpyResult : int {
    None = 0,
    MilitaryIntelligenceGathered = 1,
    MilitaryIntelligenceFailed = 2,
    EconomicIntelligenceGathered = 3,
    EconomicIntelligenceFailed = 4,
    TechnologyIntelligenceGathered = 5,
    TechnologyIntelligenceFailed = 6,
    AirbaseBombed = 7,
    AirbaseBombingFailed = 8,
    TechnologySabotaged = 9,
    TechnologySabotageFailed = 10,
    EconomyDamaged = 11,
    EconomyDamageFailed = 12,
    MoneyStolen = 13,
    MoneyTheftFailed = 14,
    DissensionCaused = 15,
    DissensionFailed = 16,
    CountryFramed = 17,
    FramingFailed = 18,
    MissilesSabotaged = 19,
    MissileSabotageFailed = 20,
    LeaderAssassinated = 21,
    AssassinationFailed = 22,
    SatelliteSucceeded = 23,
    SatelliteFailed = 24,
    RebelsSupported = 26,
    RebelSupportFailed = 27,
    UavSucceeded = 30,
    UavFailed = 31,
    ElectionsRigged = 32,
    ElectionRiggingFailed = 33,
    RebelsInfiltrated = 34,
    InfiltrationFailed = 35,
    IndustryHacked = 36,
    CyberAttackFailed = 37,
    Investigated = 38,
    InvestigationFailed = 39,
    // The one pair in which the failure comes first.
    CommandoFailed = 70,
    CommandoSucceeded = 71,
};

}  // namespace taldris
