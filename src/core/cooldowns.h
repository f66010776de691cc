/*
 * Links each kind of cooldown to its length and to the two game-state fields that track it, a
 * running flag and a start time. The slot number is the key to everything: number minus one
 * indexes the table here as well as the field lists coolDownTypes and coolDownTimes. Callers start
 * a cooldown with the current time and later ask only for the flag.
 */
#pragma once

#include <array>
#include <cstdint>

#include "core/constants.h"
#include "core/game_state.h"

namespace taldris {

// Values are the numbers in the reply keys, so JoinAlliance, slot 20, goes with "coolDownType20"
// and "coolDownTime20". Unused keeps place 19 occupied; removing it would shift every later slot
// onto its neighbour's fields.
enum class CooldownSlot {
    Satellite = 1,
    UAV,
    SpyMission,
    FightRebels,
    CommandoAttack,
    BorderSkirmish,
    TotalWar,
    BombingRaid,
    NavalAttack,
    DeepSea,
    Blackjack,
    StormAtSea,
    StealthAttack,
    ArtilleryBarrage,
    SeekAndDestroy,
    BallisticMissiles,
    WeatherControl,
    UnitedNationsRequest,
    Unused,
    JoinAlliance,
    LeaderTitle,
    LeaderFlag,
    CyberAttack,
    General,
    SwarmUAV,
    WorldMissions
};

struct CooldownInfo {
    CooldownSlot slot;
    int baseSeconds;

    constexpr int number() const { return static_cast<int>(slot); }
    // Gives a pointer to member and not a value, so one constant table serves any GameState: apply
    // it with `game.*`.
    constexpr Field<int> running() const { return coolDownTypes[static_cast<std::size_t>(slot) - 1]; }
    constexpr Field<std::int64_t> startTime() const { return coolDownTimes[static_cast<std::size_t>(slot) - 1]; }
};

// Rows must stand in enum order, because lookup goes by position and does not compare `slot`. A
// row left out would be zero-filled at the end and compile without complaint.
inline constexpr std::array<CooldownInfo, coolDownTypes.size()> cooldowns{{
    {CooldownSlot::Satellite, Constants::CooldownSatelliteAction},
    {CooldownSlot::UAV, Constants::CooldownUAVAction},
    {CooldownSlot::SpyMission, Constants::CooldownSpyMission},
    {CooldownSlot::FightRebels, Constants::CooldownFightRebels},
    {CooldownSlot::CommandoAttack, Constants::CooldownCommandoAttack},
    {CooldownSlot::BorderSkirmish, Constants::CooldownBorderSkirmish},
    {CooldownSlot::TotalWar, Constants::CooldownTotalWar},
    {CooldownSlot::BombingRaid, Constants::CooldownBombingRaid},
    {CooldownSlot::NavalAttack, Constants::CooldownNavyAttack},
    {CooldownSlot::DeepSea, Constants::CooldownDeepSea},
    {CooldownSlot::Blackjack, Constants::CooldownBlackjack},
    {CooldownSlot::StormAtSea, Constants::CooldownStormAtSea},
    {CooldownSlot::StealthAttack, Constants::CooldownStealthAttack},
    {CooldownSlot::ArtilleryBarrage, Constants::CooldownArtilleryBarrage},
    {CooldownSlot::SeekAndDestroy, Constants::CooldownSeekAndDestroy},
    {CooldownSlot::BallisticMissiles, Constants::CooldownBallisticAttack},
    {CooldownSlot::WeatherControl, Constants::CooldownWeatherControlWeapon},
    {CooldownSlot::UnitedNationsRequest, Constants::CooldownSendingUNRequest},
    {CooldownSlot::Unused, 0},
    {CooldownSlot::JoinAlliance, Constants::CooldownJoinAlliance},
    {CooldownSlot::LeaderTitle, Constants::CooldownChangeLeaderTitle},
    {CooldownSlot::LeaderFlag, Constants::CooldownChangeLeaderFlag},
    {CooldownSlot::CyberAttack, Constants::CooldownCyberAttack},
    {CooldownSlot::General, Constants::CooldownGenerals},
    {CooldownSlot::SwarmUAV, Constants::CooldownSwarmUAV},
    {CooldownSlot::WorldMissions, Constants::CooldownMissions},
}};

// Does not check the range; for a number from outside, go through findCooldown.
constexpr const CooldownInfo& cooldownInfo(CooldownSlot slot) {
    return cooldowns[static_cast<std::size_t>(slot) - 1];
}

// Null when no slot has that number.
constexpr const CooldownInfo* findCooldown(int number) {
    // The range test comes first so that the lookup never runs on a bad number: 1 and 26 give the
    // first and last rows, 0 and 27 give null.
    return number >= 1 && number <= std::ssize(cooldowns) ? &cooldownInfo(CooldownSlot{number}) : nullptr;
}

// Only the server ends a cooldown: the flag stays raised until a load brings it lowered.
inline bool isCoolingDown(const GameState& game, CooldownSlot slot) {
    return game.*cooldownInfo(slot).running() == 1;
}

inline void startCooldown(GameState& game, CooldownSlot slot, std::int64_t unixSeconds) {
    // A cooldown already running is simply restarted, and its earlier start time is lost.
    game.*cooldownInfo(slot).running() = 1;
    game.*cooldownInfo(slot).startTime() = unixSeconds;
}

}  // namespace taldris
