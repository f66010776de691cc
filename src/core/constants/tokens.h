/*
 * Sets the token economy as compile-time integers: what options and alliance actions cost, what a
 * loan gives for its tokens, and what bonuses and achievements hand out. Related figures share a
 * numeric suffix rather than a struct, so the suffix is the only thing that ties a cost to its
 * yield. Anyone changing one figure of a numbered set has to look at the others with the same
 * number. Nothing is computed or stored here.
 */
#pragma once

namespace taldris::Constants {

// The price of an option.
inline constexpr int TokensCostGameOption1 = 1000;
inline constexpr int TokensCostNoAdsOption = 5000;

inline constexpr int TokensCostSpyOption1 = 500;
inline constexpr int TokensCostSpyOption2 = 500;
inline constexpr int TokensCostSpyOption3 = 500;
inline constexpr int TokensCostSpyOption4 = 500;
inline constexpr int TokensCostSpyOption5 = 500;
inline constexpr int TokensCostSpyOption6 = 500;
inline constexpr int TokensCostSpyOption7 = 500;
inline constexpr int TokensCostSpyOption8 = 500;
inline constexpr int TokensCostSpyOption9 = 500;
// The tenth option costs twice as much as each of the nine before it, so the whole set comes to 9
// * 500 + 1000 = 5500 tokens. The war options below follow the same pattern and reach the same
// total.
inline constexpr int TokensCostSpyOption10 = 1000;

inline constexpr int TokensCostWarOption1 = 500;
inline constexpr int TokensCostWarOption2 = 500;
inline constexpr int TokensCostWarOption3 = 500;
inline constexpr int TokensCostWarOption4 = 500;
inline constexpr int TokensCostWarOption5 = 500;
inline constexpr int TokensCostWarOption6 = 500;
inline constexpr int TokensCostWarOption7 = 500;
inline constexpr int TokensCostWarOption8 = 500;
inline constexpr int TokensCostWarOption9 = 500;
inline constexpr int TokensCostWarOption10 = 1000;

inline constexpr int TokensCostExtraOption1 = 500;
inline constexpr int TokensCostExtraOption2 = 500;
inline constexpr int TokensCostExtraOption3 = 1000;
inline constexpr int TokensCostExtraOption4 = 500;
inline constexpr int TokensCostExtraOption5 = 500;
inline constexpr int TokensCostExtraOption6 = 500;
inline constexpr int TokensCostExtraOption7 = 500;
inline constexpr int TokensCostExtraOption8 = 500;
inline constexpr int TokensCostExtraOption9 = 500;
inline constexpr int TokensCostExtraOption10 = 500;
inline constexpr int TokensCostExtraOption11 = 500;
inline constexpr int TokensCostExtraOption12 = 500;
inline constexpr int TokensCostExtraOption13 = 500;
inline constexpr int TokensCostExtraOption14 = 1000;
inline constexpr int TokensCostExtraOption15 = 1000;
inline constexpr int TokensCostExtraOption16 = 1000;
// The numbering jumps from 16 to 23, so these suffixes are not a dense range: a loop from 1 to 25
// or an array indexed by the number would meet six numbers without a price.
inline constexpr int TokensCostExtraOption23 = 2000;
inline constexpr int TokensCostExtraOption24 = 500;
inline constexpr int TokensCostExtraOption25 = 500;

// The price of an alliance action.
inline constexpr int TokensCostRedPhone = 100;
inline constexpr int TokensNeedForJointAllianceAttack = 150;
inline constexpr int TokensNeedForSendMessageAllAlliancesLeaders = 200;
inline constexpr int TokensNeedForSendOffersToAllMembers = 150;
inline constexpr int TokensNeedForCreateAlliance = 100;
inline constexpr int TokensNeedForStartElections = 300;

// The three loans of the World Bank.
inline constexpr int WorldBankLoadOptionTokenCost1 = 500;
inline constexpr int WorldBankLoadOptionTokenCost2 = 1000;
inline constexpr int WorldBankLoadOptionTokenCost3 = 3000;
inline constexpr int WorldBankLoadOptionGiveMoney1 = 1000;
inline constexpr int WorldBankLoadOptionGiveMoney2 = 2500;
inline constexpr int WorldBankLoadOptionGiveMoney3 = 8000;
inline constexpr int WorldBankLoadOptionGiveLand1 = 50;
inline constexpr int WorldBankLoadOptionGiveLand2 = 115;
inline constexpr int WorldBankLoadOptionGiveLand3 = 400;
inline constexpr int WorldBankLoadOptionGiveTurns1 = 25;
inline constexpr int WorldBankLoadOptionGiveTurns2 = 60;
inline constexpr int WorldBankLoadOptionGiveTurns3 = 200;
inline constexpr int WorldBankLoadOptionGiveCivilians1 = 1250;
inline constexpr int WorldBankLoadOptionGiveCivilians2 = 3000;
inline constexpr int WorldBankLoadOptionGiveCivilians3 = 10'000;

// Free tokens, and when the news offers them.
inline constexpr int PopBonusFeedbackAfterXLogins = 7;
inline constexpr int BonusGiveLike = 100;
inline constexpr int BonusJoinTwitter = 100;
inline constexpr int BonusJoinCommunity = 100;
inline constexpr int BonusJoinYouTube = 100;
inline constexpr int BonusShare = 250;
inline constexpr int BonusInviteFriends = 200;
inline constexpr int RewardVideoBonus = 20;
// Together with the bonus above this caps a day at 5 * 20 = 100 tokens, as much as one
// BonusGiveLike.
inline constexpr int RewardVideoBonusAllowedPerDay = 5;
// The six thresholds run from 2 to 7 without a repeat, so no two of these messages share a number
// of turns. A new one should take an unused value to keep that.
inline constexpr int PopMessageInNewsFBLikeTurnsPasses = 2;
inline constexpr int PopMessageInNewsGPlusTurnsPasses = 3;
inline constexpr int PopMessageInNewsTwitterTurnsPasses = 4;
inline constexpr int PopMessageInNewsYouTubeTurnsPasses = 5;
inline constexpr int PopMessageInNewsInviteFriendsTurnsPasses = 6;
inline constexpr int PopMessageInNewsReviewTurnsPasses = 7;

// Achievements.
inline constexpr int AchievementReward1 = 500;
inline constexpr int AchievementReward2 = 750;
inline constexpr int AchievementReward3 = 1000;
inline constexpr int AchievementReward4 = 2000;
inline constexpr int AchievementReward5 = 3000;
inline constexpr int AchievementReward6 = 5000;
inline constexpr int AchievementReward7 = 10'000;

// Thresholds rise strictly with the suffix, as the rewards do. There are six of them against seven
// rewards, so one loop bound does not fit both lists.
inline constexpr int AchievementLandNeed1 = 1500;
inline constexpr int AchievementLandNeed2 = 3000;
inline constexpr int AchievementLandNeed3 = 7500;
inline constexpr int AchievementLandNeed4 = 12'000;
inline constexpr int AchievementLandNeed5 = 25'000;
inline constexpr int AchievementLandNeed6 = 50'000;

}  // namespace taldris::Constants
