/*
 * Gathers the rules of the world as compile-time constants: version numbers, build switches,
 * limits, turn costs, waiting times and mission figures. An action is usually described by two
 * separate constants, one for the turns it spends and one for its cooldown, and the two are
 * matched by name only. Most of the cooldowns flow on into the table in cooldowns.h, which pairs
 * them with the fields of the game state. The missions are numbered sets in which the suffix links
 * costs to points.
 */
#pragma once

#include <string_view>

namespace taldris::Constants {

// The client and the formats that it writes.
inline constexpr std::string_view GameVersionNum = "1.9.0";
inline constexpr int newGameParameters = 5;
inline constexpr int updateDatabase = 10;

// Switches.
inline constexpr bool worldResetShow = false;
inline constexpr bool testing = false;
inline constexpr bool checkForGameUpdate = false;
inline constexpr bool runAutoTurnPass = false;
inline constexpr int howManyAutoTurnPass = 300;

// The world.
inline constexpr int worldTurnTime = 1200;
inline constexpr int shipmentTime = 86'400;
inline constexpr int shipmentTroops = 50;
inline constexpr int totalFlags = 208;
inline constexpr int ShowAdsEveryXTurns = 2;
inline constexpr int maxAllianceSizeLimit = 500;
inline constexpr int maxPartnersSizeLimit = 150;
inline constexpr int MaxFriendsCanHaveInList = 7;
// UNNewPlayerCanDoActionsLand below has the same value of 1000 but is a constant of its own, so
// changing this one leaves that one as it is.
inline constexpr int minimumLandNeedToActive = 1000;

// The turns that an action spends.
inline constexpr int needTurnsExploreLand = 3;
inline constexpr int needTurnsBuildFactory = 3;
inline constexpr int factoryMilitaryIndustryNeedTurns = 5;
inline constexpr int SatelliteNeedTurns = 5;
inline constexpr int UAVNeedTurns = 5;
inline constexpr int SpyMissionNeedTurns = 5;
inline constexpr int CommandoAttackNeedTurns = 7;
// The dearest action in turns, though not the one with the longest wait: its cooldown is 14'400
// seconds, while a ballistic attack spends 20 turns and waits 86'400.
inline constexpr int TotalWarNeedTurns = 25;
inline constexpr int BorderSkirmishNeedTurns = 6;
inline constexpr int BombingRaidNeedTurns = 7;
inline constexpr int NavyAttackNeedTurns = 10;
inline constexpr int DeepSeaNeedTurns = 12;
inline constexpr int BlackjackNeedTurns = 7;
inline constexpr int StormAtSeaNeedTurns = 12;
inline constexpr int StealthAttackNeedTurns = 10;
inline constexpr int ArtilleryBarrageNeedTurns = 5;
inline constexpr int SeekAndDestroyNeedTurns = 5;
inline constexpr int BallisticAttackNeedTurns = 20;
inline constexpr int FightRebelsNeedTurns = 5;
inline constexpr int WeatherControlWeapoNeedTurns = 15;
inline constexpr int SendingUNRequestNeedTurns = 20;
inline constexpr int CyberAttackNeedTurns = 5;

// Cooldowns.
inline constexpr int CooldownSatelliteAction = 3600;
inline constexpr int CooldownUAVAction = 1800;
inline constexpr int CooldownSpyMission = 300;
inline constexpr int CooldownCommandoAttack = 25'200;
inline constexpr int CooldownTotalWar = 14'400;
inline constexpr int CooldownBorderSkirmish = 3600;
inline constexpr int CooldownBombingRaid = 1800;
inline constexpr int CooldownNavyAttack = 2700;
inline constexpr int CooldownDeepSea = 3600;
inline constexpr int CooldownBlackjack = 1800;
inline constexpr int CooldownStormAtSea = 43'200;
inline constexpr int CooldownStealthAttack = 43'200;
inline constexpr int CooldownArtilleryBarrage = 2400;
inline constexpr int CooldownSeekAndDestroy = 3000;
inline constexpr int CooldownBallisticAttack = 86'400;
inline constexpr int CooldownFightRebels = 600;
inline constexpr int CooldownWeatherControlWeapon = 43'200;
inline constexpr int CooldownSendingUNRequest = 259'200;
// This constant, enterToHallOfFame, CooldownRewardAds and MarketCooldown have no row in the
// cooldown table, so isCoolingDown and startCooldown do not cover them.
inline constexpr int CooldownBlockade = 10'800;
inline constexpr int enterToHallOfFame = 604'800;
inline constexpr int CooldownRewardAds = 1200;
inline constexpr int MarketCooldown = 10'800;
// As seconds this is 30 days, the longest wait in the table. Title and flag have separate slots,
// so starting one does not hold up the other.
inline constexpr int CooldownChangeLeaderTitle = 2'592'000;
inline constexpr int CooldownChangeLeaderFlag = 2'592'000;
inline constexpr int CooldownJoinAlliance = 259'200;
inline constexpr int CooldownCyberAttack = 300;
inline constexpr int CooldownGenerals = 86'400;
inline constexpr int CooldownSwarmUAV = 1800;
inline constexpr int CooldownMissions = 43'200;

// The United Nations.
inline constexpr int everyCivilianGetBribe = 10;
inline constexpr int sendingRequestPrice = 100;
inline constexpr int UNNewPlayerCanDoActionsLand = 1000;
inline constexpr int UNNewPlayerCanDoActionsTime = 604'800;
// Equal to CooldownSendingUNRequest, yet independent of it: a change to one does not carry over to
// the other.
inline constexpr int UNTime = 259'200;

// World missions: what each costs, and the points that make its success certain.
inline constexpr int missionCostMoney1 = 50;
inline constexpr int missionCostMoney2 = 50;
inline constexpr int missionCostMoney3 = 10;
inline constexpr int missionCostMoney4 = 25;
inline constexpr int missionCostMoney5 = 25;
inline constexpr int missionCostMoney6 = 50;
inline constexpr int missionCostMoney7 = 10;
inline constexpr int missionCostMoney8 = 25;
inline constexpr int missionCostMoney9 = 10;
inline constexpr int missionCostMoney10 = 10;
inline constexpr int missionCostMoney11 = 50;
inline constexpr int missionCostMoney12 = 25;

// Zero means that the mission takes no civilians. Mission 2 is the only one that takes both
// civilians and troops; missions 1, 3, 8, 9 and 12 take neither.
inline constexpr int missionCostCivilians1 = 0;
inline constexpr int missionCostCivilians2 = 1000;
inline constexpr int missionCostCivilians3 = 0;
inline constexpr int missionCostCivilians4 = 1000;
inline constexpr int missionCostCivilians5 = 0;
inline constexpr int missionCostCivilians6 = 1000;
inline constexpr int missionCostCivilians7 = 500;
inline constexpr int missionCostCivilians8 = 0;
inline constexpr int missionCostCivilians9 = 0;
inline constexpr int missionCostCivilians10 = 0;
inline constexpr int missionCostCivilians11 = 0;
inline constexpr int missionCostCivilians12 = 0;

inline constexpr int missionCostTroops1 = 0;
inline constexpr int missionCostTroops2 = 1000;
inline constexpr int missionCostTroops3 = 0;
inline constexpr int missionCostTroops4 = 0;
inline constexpr int missionCostTroops5 = 1000;
inline constexpr int missionCostTroops6 = 0;
inline constexpr int missionCostTroops7 = 0;
inline constexpr int missionCostTroops8 = 0;
inline constexpr int missionCostTroops9 = 0;
inline constexpr int missionCostTroops10 = 100;
inline constexpr int missionCostTroops11 = 2500;
inline constexpr int missionCostTroops12 = 0;

// These are points and not percentages, despite the name, and they range from 100'000 for mission
// 9 to 100'000'000 for missions 3 to 5. Arithmetic on them needs room: points * 100 leaves a
// 32-bit int above 21'474'836, so a percentage worked out that way needs 64 bits for mission 12
// already.
inline constexpr int missionSuccessRate1 = 750'000;
inline constexpr int missionSuccessRate2 = 20'000'000;
inline constexpr int missionSuccessRate3 = 100'000'000;
inline constexpr int missionSuccessRate4 = 100'000'000;
inline constexpr int missionSuccessRate5 = 100'000'000;
inline constexpr int missionSuccessRate6 = 1'500'000;
inline constexpr int missionSuccessRate7 = 1'000'000;
inline constexpr int missionSuccessRate8 = 500'000;
inline constexpr int missionSuccessRate9 = 100'000;
inline constexpr int missionSuccessRate10 = 10'000'000;
inline constexpr int missionSuccessRate11 = 50'000'000;
inline constexpr int missionSuccessRate12 = 25'000'000;

}  // namespace taldris::Constants
