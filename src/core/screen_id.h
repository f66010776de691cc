/*
 * Builds the screen ids, their names and their count from one macro list, so that the three cannot
 * drift apart. TALDRIS_SCREENS applies the macro it is given to each entry; the helpers below turn
 * an entry into an enumerator or a text, and the screen flags expand the same list again. The
 * position in the list links all of these, since an id is cast to an index and used without a
 * check. TALDRIS_SCREENS therefore stays defined, while each helper is undefined right after its
 * use.
 */
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// Every screen, menu and pop-up by its class name. The one list makes the ids, the names and the reload-once flags.
// clang-format off
#define TALDRIS_SCREENS(SCREEN) \
    SCREEN(menuBankMoneyAmount) \
    SCREEN(menuBuildWeapons) \
    SCREEN(menuBuyResources) \
    SCREEN(menuBuyWeapons) \
    SCREEN(menuConnectAccount) \
    SCREEN(menuFreeTokens) \
    SCREEN(menuSelectAlliance) \
    SCREEN(menuSelectContactAllowOption) \
    SCREEN(menuSelectDiplomacy) \
    SCREEN(menuSelectDiplomacyChangePartnership) \
    SCREEN(menuSelectDiplomacyOfferRespond) \
    SCREEN(menuSelectDiplomacyOffers) \
    SCREEN(menuSelectDiplomacyShipmentQuantity) \
    SCREEN(menuSelectDiplomacyShipmentType) \
    SCREEN(menuSelectFriendsOptions) \
    SCREEN(menuSelectGovernmentType) \
    SCREEN(menuSelectLanguage) \
    SCREEN(menuSelectLeaderTitle) \
    SCREEN(menuSelectMain) \
    SCREEN(menuSelectNews) \
    SCREEN(menuSelectQuantityBallistic) \
    SCREEN(menuSelectRankAndPower) \
    SCREEN(menuSelectSpyMission) \
    SCREEN(menuSelectTargetRandomOrID) \
    SCREEN(menuSelectTranslatedMessage) \
    SCREEN(menuSelectUNAction) \
    SCREEN(menuSelectUnitedNations) \
    SCREEN(menuSelectWar) \
    SCREEN(menuSelectWarAction) \
    SCREEN(menuSellResources) \
    SCREEN(menuSellWeapons) \
    SCREEN(menuTimeFrame) \
    SCREEN(menuUnitedNationsBribeCiv) \
    SCREEN(menuUnitedNationsBribePool) \
    SCREEN(popActivateTurns) \
    SCREEN(popClearGameCache) \
    SCREEN(popConnectUser) \
    SCREEN(popDestroyFactories) \
    SCREEN(popEnterGameMessage) \
    SCREEN(popErrorShow) \
    SCREEN(popExitGame) \
    SCREEN(popFriendsAnswerRequest) \
    SCREEN(popIdentityLost) \
    SCREEN(popJoinWorldEnterCapitalName) \
    SCREEN(popJoinWorldEnterCountryName) \
    SCREEN(popJoinWorldEnterLeaderName) \
    SCREEN(popMessageSent) \
    SCREEN(popOptionInformation) \
    SCREEN(popPackageInformation) \
    SCREEN(popResetPlayerConfirm) \
    SCREEN(popResetPlayerData) \
    SCREEN(popSelectAllianceDescription) \
    SCREEN(popSelectAllianceName) \
    SCREEN(popSelectAllianceNumber) \
    SCREEN(popSelectAlliancePassword) \
    SCREEN(popSelectPlayerNumber) \
    SCREEN(popSendFriendInvite) \
    SCREEN(popSendTokensNumber) \
    SCREEN(popSetContactOption) \
    SCREEN(popSetNotificationsOptions) \
    SCREEN(popUpdateGame) \
    SCREEN(showAchievementsScreen) \
    SCREEN(showGameAllianceBank) \
    SCREEN(showGameAllianceBankAction) \
    SCREEN(showGameAllianceCreate) \
    SCREEN(showGameAllianceElectionsNominees) \
    SCREEN(showGameAllianceElectionsVotes) \
    SCREEN(showGameAllianceFlagSelection) \
    SCREEN(showGameAllianceInformation) \
    SCREEN(showGameAllianceJointAttackMembers) \
    SCREEN(showGameAllianceJointAttackSend) \
    SCREEN(showGameAllianceJointAttacks) \
    SCREEN(showGameAllianceMembers) \
    SCREEN(showGameAllianceRedPhone) \
    SCREEN(showGameAllianceSendMessageToAllLeaders) \
    SCREEN(showGameAllianceSendOffersToAll) \
    SCREEN(showGameAllianceUpdate) \
    SCREEN(showGameAlliancesList) \
    SCREEN(showGameBuildWeaponsScreen) \
    SCREEN(showGameCreditScreen) \
    SCREEN(showGameDiplomacyMessages) \
    SCREEN(showGameDiplomacyOffers) \
    SCREEN(showGameDiplomacyPartners) \
    SCREEN(showGameDiplomacySendMessage) \
    SCREEN(showGameDiplomacySendOffer) \
    SCREEN(showGameDiplomacySendShipment) \
    SCREEN(showGameDiplomacyShipmentSent) \
    SCREEN(showGameDiplomacyShipments) \
    SCREEN(showGameEconomyScreen) \
    SCREEN(showGameEnd) \
    SCREEN(showGameFactoriesScreen) \
    SCREEN(showGameFriendsApprovedList) \
    SCREEN(showGameFriendsRequestsList) \
    SCREEN(showGameHallOfFame) \
    SCREEN(showGameJoinWorld) \
    SCREEN(showGameLandExploreResultsScreen) \
    SCREEN(showGameLandExploreScreen) \
    SCREEN(showGameMainScreen) \
    SCREEN(showGameNewsGeneral) \
    SCREEN(showGameNewsReward) \
    SCREEN(showGameNewsSpy) \
    SCREEN(showGameNewsSpyResults) \
    SCREEN(showGameNewsWar) \
    SCREEN(showGameNewsWarResults) \
    SCREEN(showGameNewsWorld) \
    SCREEN(showGamePackages) \
    SCREEN(showGamePlayerCountry) \
    SCREEN(showGamePlayerInformation) \
    SCREEN(showGameRanksAndPower) \
    SCREEN(showGameResourcesBourseScreen) \
    SCREEN(showGameSettings) \
    SCREEN(showGameSpyCenteGetUAVResults) \
    SCREEN(showGameSpyCenter) \
    SCREEN(showGameSpyCenterResults) \
    SCREEN(showGameSpyCenterRigElectionsResults) \
    SCREEN(showGameStartScreen) \
    SCREEN(showGameTechnologyScreen) \
    SCREEN(showGameTokensSend) \
    SCREEN(showGameUnitedNations) \
    SCREEN(showGameUnitedNationsList) \
    SCREEN(showGameUnitedNationsVotes) \
    SCREEN(showGameUnitedNationsVotesList) \
    SCREEN(showGameWarRoom) \
    SCREEN(showGameWarRoomGenerals) \
    SCREEN(showGameWarRoomResults) \
    SCREEN(showGameWeaponsMarketScreen) \
    SCREEN(showGameWorldMissions)
// clang-format on

namespace taldris {

// Each entry brings its own comma, because the list puts nothing between entries; the one after
// the last is allowed in an enumerator list.
#define TALDRIS_SCREEN_ID(name) name,
// The values follow the list from 0: menuBankMoneyAmount is 0, menuBuildWeapons 1,
// menuBuyResources 2. A new entry in the middle raises every later value by one, so a number kept
// outside the program would then mean another screen.
enum class ScreenId { TALDRIS_SCREENS(TALDRIS_SCREEN_ID) };
#undef TALDRIS_SCREEN_ID

// The # makes a text of the entry as it is spelled, so renaming an entry also changes what
// nameOf() returns. The explicit string_view sets the element type; bare literals would give an
// array of const char*.
#define TALDRIS_SCREEN_NAME(name) std::string_view(#name),
// The array takes its length from the number of entries, so nothing is counted by hand.
inline constexpr std::array screenNames{TALDRIS_SCREENS(TALDRIS_SCREEN_NAME)};
#undef TALDRIS_SCREEN_NAME

// Also the length of ScreenFlags::screenSignals, which gives each enumerator a slot there.
inline constexpr std::size_t screenCount = screenNames.size();

// Needs a real enumerator: a ScreenId cast from screenCount or a higher number would index past
// the end. For menuBuyResources it reads screenNames[2]. The view points to a string literal, so
// it stays valid for the whole run.
constexpr std::string_view nameOf(ScreenId screen) {
    return screenNames[static_cast<std::size_t>(screen)];
}

}  // namespace taldris
