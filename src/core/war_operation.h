#pragma once

namespace taldris {

// What an attack does: the number that the war room posts and that war news rows carry.
enum class WarOperation : int {
    None = 0,

    ConventionalMissiles = 5,
    ChemicalMissiles = 6,
    BiologicalMissiles = 7,
    NuclearMissiles = 9,
    MissilesOnTroops = 10,

    TotalWar = 71,
    BorderSkirmish = 72,

    BombMilitary = 103,
    BombIndustry = 104,
    BombCivilians = 105,
    BombWarheadPrograms = 106,

    ArtilleryBarrage = 108,
    SeekAndDestroy = 109,
    NavalAttack = 110,
    DeepSeaAttack = 111,
    Blackjack = 112,
    CyberAttack = 113,

    FightRebels = 120,
    StealthAttack = 121,
    StormAtSea = 122,
    CommandoAttack = 123,
    WeatherControl = 130,
    SwarmUAV = 140,  // on offer, though it has no rules yet

    // The war room never sends these: only news rows carry them.
    DeployToBorder = 101,
    DeployInvasionForce = 102,
    DeployArmor = 124,
    DeployArtillery = 125,
    DeployAirForce = 126,
    DeployNavy = 127,
    DeployMissiles = 128,
    Maneuvers = 129,
    WithdrawForces = 107,
    LiftBlockade = 131,
    WithdrawArmor = 132,
    WithdrawArtillery = 133,
    WithdrawAirForce = 134,
    WithdrawNavy = 135,
};

}  // namespace taldris
