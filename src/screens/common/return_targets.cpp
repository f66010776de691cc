/*
 * Translates the return code that a message carries into the screen to open when the message is
 * dismissed, with a signal for that screen where the table gives one. Other code only names a
 * ReturnTo value, as the player lookup does with PlayerPicker and StartScreen, and the table here
 * decides what that means. The lookup keeps no state, so the same code leads to the same target
 * each time.
 */
#include "screens/common/return_targets.h"

#include <algorithm>

namespace taldris {
namespace {

// Pairs a code with its target, so that the search can compare the code and hand back the target
// as a whole.
struct ReturnRow {
    ReturnTo code;
    ReturnTarget target;
};

// Each code has one row; the search takes the first match, so a second row for the same code would
// have no effect. Rows with a signal ask the screen to do something on arrival: Offers opens its
// list with updateData, while SendOffer names just the form. The player card keeps its own table
// of ways back, and the two may differ for the same screen: the alliance members get updateData
// there but no signal here. A change in one table does not reach the other.
constexpr ReturnRow returnRows[] = {
    {ReturnTo::Messages, {ScreenId::showGameDiplomacyMessages, &ScreenSignals::updateData}},
    {ReturnTo::PlayerPicker, {ScreenId::popSelectPlayerNumber}},
    {ReturnTo::SendMessage, {ScreenId::showGameDiplomacySendMessage}},
    {ReturnTo::SpyCenter, {ScreenId::showGameSpyCenter}},
    {ReturnTo::UnitedNations, {ScreenId::showGameUnitedNations}},
    {ReturnTo::WarRoom, {ScreenId::showGameWarRoom}},
    {ReturnTo::SendOffer, {ScreenId::showGameDiplomacySendOffer}},
    {ReturnTo::Offers, {ScreenId::showGameDiplomacyOffers, &ScreenSignals::updateData}},
    {ReturnTo::AllianceNameEntry, {ScreenId::popSelectAllianceName}},
    {ReturnTo::StartScreen, {ScreenId::showGameStartScreen, &ScreenSignals::reloadScreen}},
    {ReturnTo::JoinWorld, {ScreenId::showGameJoinWorld}},
    {ReturnTo::BuyWeapons, {ScreenId::menuBuyWeapons}},
    {ReturnTo::LeaderNameEntry, {ScreenId::popJoinWorldEnterLeaderName, &ScreenSignals::loadScreenOnce}},
    {ReturnTo::CountryNameEntry, {ScreenId::popJoinWorldEnterCountryName, &ScreenSignals::loadScreenOnce}},
    {ReturnTo::CapitalNameEntry, {ScreenId::popJoinWorldEnterCapitalName, &ScreenSignals::loadScreenOnce}},
    {ReturnTo::SearchLand, {ScreenId::showGameLandExploreScreen}},
    {ReturnTo::Options, {ScreenId::showGamePackages}},
    {ReturnTo::Technology, {ScreenId::showGameTechnologyScreen}},
    {ReturnTo::BuyResources, {ScreenId::menuBuyResources}},
    {ReturnTo::SellResources, {ScreenId::menuSellResources}},
    {ReturnTo::BuildWeapons, {ScreenId::showGameBuildWeaponsScreen}},
    {ReturnTo::Factories, {ScreenId::showGameFactoriesScreen}},
    {ReturnTo::SpendTurns, {ScreenId::popActivateTurns}},
    {ReturnTo::Partners, {ScreenId::showGameDiplomacyPartners, &ScreenSignals::updateData}},
    {ReturnTo::AnswerOffer, {ScreenId::menuSelectDiplomacyOfferRespond}},
    {ReturnTo::ShipmentType, {ScreenId::menuSelectDiplomacyShipmentType}},
    {ReturnTo::Shipments, {ScreenId::showGameDiplomacyShipments, &ScreenSignals::updateData}},
    {ReturnTo::Alliances, {ScreenId::showGameAlliancesList, &ScreenSignals::updateData}},
    {ReturnTo::AlliancePasswordEntry, {ScreenId::popSelectAlliancePassword}},
    {ReturnTo::CreateAlliance, {ScreenId::showGameAllianceCreate}},
    {ReturnTo::AllianceInformation, {ScreenId::showGameAllianceInformation}},
    {ReturnTo::AllianceMembers, {ScreenId::showGameAllianceMembers}},
    {ReturnTo::AllianceBank, {ScreenId::showGameAllianceBank}},
    {ReturnTo::BankAmount, {ScreenId::menuBankMoneyAmount}},
    {ReturnTo::BankAction, {ScreenId::showGameAllianceBankAction}},
    {ReturnTo::PlayerCard, {ScreenId::showGamePlayerInformation}},
    {ReturnTo::UpdateAlliance, {ScreenId::showGameAllianceUpdate}},
    {ReturnTo::AllianceNumberEntry, {ScreenId::popSelectAllianceNumber}},
    {ReturnTo::SendJointAttack, {ScreenId::showGameAllianceJointAttackSend}},
    {ReturnTo::JointAttacks, {ScreenId::showGameAllianceJointAttacks}},
    {ReturnTo::JointAttackMembers, {ScreenId::showGameAllianceJointAttackMembers}},
    {ReturnTo::RedPhone, {ScreenId::showGameAllianceRedPhone}},
    {ReturnTo::OffersToAll, {ScreenId::showGameAllianceSendOffersToAll}},
    {ReturnTo::MessageToAllLeaders, {ScreenId::showGameAllianceSendMessageToAllLeaders}},
    {ReturnTo::ElectionNominees, {ScreenId::showGameAllianceElectionsNominees}},
    {ReturnTo::ElectionVotes, {ScreenId::showGameAllianceElectionsVotes}},
    {ReturnTo::OwnCountry, {ScreenId::showGamePlayerCountry}},
    {ReturnTo::ConfirmReset, {ScreenId::popResetPlayerConfirm}},
    {ReturnTo::Friends, {ScreenId::showGameFriendsApprovedList}},
    {ReturnTo::FriendRequests, {ScreenId::showGameFriendsRequestsList}},
    {ReturnTo::AnswerFriendRequest, {ScreenId::popFriendsAnswerRequest}},
    {ReturnTo::FriendsMenu, {ScreenId::menuSelectFriendsOptions}},
    {ReturnTo::InviteFriend, {ScreenId::popSendFriendInvite}},
    {ReturnTo::Rankings, {ScreenId::showGameRanksAndPower}},
    {ReturnTo::HallOfFame, {ScreenId::showGameHallOfFame}},
    {ReturnTo::WorldNews, {ScreenId::showGameNewsWorld}},
    {ReturnTo::WarReport, {ScreenId::showGameNewsWarResults}},
    {ReturnTo::UavShipments, {ScreenId::showGameSpyCenteGetUAVResults, &ScreenSignals::updateData}},
    {ReturnTo::NotificationSettings, {ScreenId::popSetNotificationsOptions}},
    {ReturnTo::UnitedNationsList, {ScreenId::showGameUnitedNationsList, &ScreenSignals::updateData}},
    {ReturnTo::WorldMissions, {ScreenId::showGameWorldMissions, &ScreenSignals::updateScreen}},
    {ReturnTo::WarNews, {ScreenId::showGameNewsWar, &ScreenSignals::updateData}},
    {ReturnTo::TokenAmountEntry, {ScreenId::popSendTokensNumber}},
    {ReturnTo::SendTokens, {ScreenId::showGameTokensSend}},
    {ReturnTo::SellWeapons, {ScreenId::menuSellWeapons}},
};

}  // namespace

// Returns the target by value, so a caller may keep or change its copy without touching the table.
ReturnTarget returnTargetOf(ReturnTo code) {
    const auto* row = std::ranges::find(returnRows, code, &ReturnRow::code);
    // A code without a row is no error: it leads to the main screen without any notice. When a
    // value is added to ReturnTo, its row has to be added above, or its messages will end on the
    // main screen.
    return row != std::end(returnRows) ? row->target : ReturnTarget{ScreenId::showGameMainScreen};
}

}  // namespace taldris
