#pragma once

#include <string_view>

#include "core/spy_codes.h"
#include "core/war_operation.h"

namespace taldris {

// The backgrounds of screens, and effects that belong to no war operation or spy mission.
enum class OtherSound : int {
    GameStart = 1,
    GameWon = 2,
    GameLost = 3,
    NewPlayer = 4,
    UnitedNations = 5,
    Click = 6,
    SmallTrade = 7,
    LargeTrade = 8,
    NewsRoom = 9,
    WarRoom = 10,
    Gift = 11,
    Options = 13,
    SpyCenter = 14,
    Home = 15,
    AllianceCreation = 16,
    Waiting4 = 18,
    Resources = 19,
    HallOfFame = 20,
    Alliances = 21,
    BuildWeapons = 22,
    Diplomacy = 23,
    Factories = 24,
    Rankings = 25,
    LandSearch = 26,
    Technology = 27,
    PlayerCard = 28,
    WeaponsMarket = 29,
    RigElections = 30,
    SpyUav = 31,
    AllianceInformation = 32,
    Message = 33,
    JointAttacks = 34,
    OffersAndPartners = 35,
    AllianceBank = 36,
    Shipments = 37,
    MessageForm = 38,
    AllianceMembers = 39,
    Elections = 40,
    Waiting8 = 41,
    Friends = 42,
    Waiting10 = 43,
    UnitedNationsVotes = 44,
    Waiting12 = 45,
    JoinForm = 46,
    WorldMissions = 47,
    Economy = 48,
    Waiting16 = 49,
    Waiting17 = 50,
};

enum class UnitedNationsSound : int { Speech = 0, VoteWon = 1, VoteLost = 2, VoteOpen = 3, Entrance = 4 };

enum class RelationsSound : int {
    StateOfWar = 1,
    ImproveRelations = 2,
    SignPeaceTreaty = 3,
    BreakPeaceTreaty = 4,
    SignAlliance = 5,
    BreakAlliance = 6,
    SendMoney = 7,
    SourRelations = 8,
    CeaseFire = 9,
    CeaseFireRefused = 10,
    ThreatHeeded = 11,
    ThreatDefied = 12,
    International = 13,
    MoveForces = 14,
    BringForces = 15,
    AgreeToHelp = 16,
    Independence = 17,
    RebuildCountry = 18,
};

// The file names that SoundManager plays. Every code has one: those outside a table get its fallback.
namespace Sound {

// What an empty list plays, and the fallback of the war and spy tables.
inline constexpr std::string_view noNews = "nonews.ogg";

// The name that the latest lookup returned.
inline std::string_view getSoundFile;

std::string_view GetOthersSoundByOP(OtherSound sound);
// `WarWin` is 0 for a lost battle, and 1 or more for a won one.
std::string_view GetWarSoundByOP(WarOperation operation, int WarWin);
// Most failures draw one of two sounds at random.
std::string_view getSpySoundByOP(SpyResult result);
std::string_view getUNSoundByOP(UnitedNationsSound sound);
std::string_view GetRelationsSoundByOP(RelationsSound sound);
RelationsSound GetDiplomacySound(int relationsSelected, int opCeaseFireData, int opThreatenData);

}  // namespace Sound
}  // namespace taldris
