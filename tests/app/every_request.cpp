/*
 * Supplies the table of requests that the exchange tests walk through, and the sitting in which
 * they do it. A Sitting joins the practice world, loads the account and the country and then fills
 * in choices that suit most requests; a row adds the steps that its own request needs first.
 * forEveryRequest copies the world and the device once, and after each row puts both back along
 * with the clock, so no row depends on another. The copy of the world lives in temporary tables of
 * its own database, that of the device in plain values.
 */
#include "every_request.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "alliances/alliance_requests.h"
#include "combat/war.h"
#include "core/account_requests.h"
#include "core/cooldowns.h"
#include "core/spy_codes.h"
#include "core/war_operation.h"
#include "diplomacy/catalogue.h"
#include "diplomacy/diplomacy_requests.h"
#include "diplomacy/partnership_kinds.h"
#include "economy/economy_requests.h"
#include "espionage/espionage_requests.h"
#include "news/news_requests.h"
#include "screens/base/cooldown_request.h"
#include "screens/base/leader_requests.h"
#include "screens/base/player_information_request.h"
#include "screens/base/player_load.h"
#include "screens/start/notification_requests.h"
#include "social/social_requests.h"
#include "technology/technology_requests.h"
#include "tokens/tokens_requests.h"
#include "united_nations/united_nations_requests.h"
#include "war/war_requests.h"
#include "weapons/weapons_requests.h"

namespace taldris::test {
namespace {

using namespace requests;
using Step = std::function<void(Sitting&)>;

constexpr int otherPlayer = 21;  // of about a newcomer's strength

// Gives the fields from which requests build their forms a value that the practice world can work
// with. The constructor of Sitting calls it last, so that these choices stand over whatever the
// loads before it have set.
void chooseSensibly(GameState& game) {
    using S = GameState;
    using Fields = std::vector<Field<int>>;
    // Each entry points to a member of the game state, and all of them get 1. A row that needs
    // another number sets it in its own step, which runs later.
    for (const auto field : Fields{&S::cPage,
                                   &S::actionType,
                                   &S::resourcesID,
                                   &S::totalResources,
                                   &S::FactoryID,
                                   &S::destroyNumber,
                                   &S::turnsUsing,
                                   &S::totalUnits,
                                   &S::actionID,
                                   &S::allianceID,
                                   &S::selectedAllianceID,
                                   &S::bankActionType,
                                   &S::moneyAmount,
                                   &S::jointAllianceAttackID,
                                   &S::selectedFlag,
                                   &S::selectedLeaderTitle,
                                   &S::selectedGovernmentType,
                                   &S::contactAllowSelect,
                                   &S::messagesType,
                                   &S::selectedMessage,
                                   &S::dataSent1,
                                   &S::idOffer,
                                   &S::sendOfferRespond,
                                   &S::idPartner,
                                   &S::idShipment,
                                   &S::shipmentType,
                                   &S::shipmentQuantity,
                                   &S::selectedUNType,
                                   &S::idUN,
                                   &S::powerSelection,
                                   &S::achievementID,
                                   &S::selectedTokens,
                                   &S::weaponID}) {
        game.*field = 1;
    }
    // The fields that name a player or a country as the other side all point at the same one.
    for (const auto field : Fields{&S::selectedPlayerID, &S::targetSelection, &S::targetID, &S::sendMessageToPlayerID,
                                   &S::shipmentCountryID, &S::kickPlayerID, &S::voteForLeaderID}) {
        game.*field = otherPlayer;
    }
    game.selectedAllianceName = game.selectedLeaderName = game.selectedCapitalName = "Testers";
    game.connectedEmail = game.emailCheck = game.enterContactData = "player@example.com";
    game.connectedPassword = Sitting::password;
    game.unActionSelection = codeOf(UnitedNationsFilter::AllRequests);
    game.mOffer = game.cancelPartership = codeOf(PartnershipKind::Trade);
    game.mMessage = Catalogue::attackOnPlayer;
    game.attackTime = 24;
    game.activateCoolDownType = codeOf(CooldownSlot::General);
    game.isRandomTargetAwaited = true;
}

// The step keeps a reference and not a copy, and the table keeps the step until the program ends.
// Only a request that lives as long may be passed, never a temporary.
Step after(const Request& request) {
    return [&request](Sitting& sitting) { sitting.send(request); };
}

// The steps run in the given order, each on what the one before has left. The result is a step
// itself, so sequences can be nested, as inElection does with asMember.
Step inTurn(std::vector<Step> steps) {
    return [steps = std::move(steps)](Sitting& sitting) {
        for (const Step& step : steps) step(sitting);
    };
}

// Field and value are copied into the step, which sets them when the row is reached and not when
// the table is built.
Step choosing(Field<int> field, int value) {
    return [=](Sitting& sitting) { sitting.game.*field = value; };
}

Step loading(PlayerLoad load) {
    return choosing(&GameState::typeLoad, codeOf(load));
}

// The outcome is set by hand rather than drawn, so the report that follows always tells of the
// same result.
Step spying(SpyMission mission, SpyResult result) {
    return inTurn(
        {choosing(&GameState::selectedMission, codeOf(mission)), choosing(&GameState::SpyIndex, codeOf(result))});
}

// The world is asked again after the clock has moved on, so the game holds the country as it is an
// hour later. forEveryRequest sets the clock back after the row.
void waitAnHour(Sitting& sitting) {
    sitting.play.device.clock.now += 3600;
    sitting.send(CountryGetData);
}

// The target must be loaded first, since the battle is fought on the device with what the game
// state holds. Nothing is posted about it here: a row either sends WarUpdateData as its own
// request or adds it as in afterBattle.
void fightABattle(Sitting& sitting) {
    sitting.game.typeLoad = codeOf(PlayerLoad::WarTarget);
    sitting.send(PlayerGetInformationData);
    sitting.game.selectedMission = codeOf(WarOperation::BorderSkirmish);
    War::WarOP(sitting.game, sitting.play.device.random, sitting.game.cipher);
}

// Needs a UAV mission already reported, as in afterUav, because at(0) throws when the list has
// come back empty.
void chooseAConvoy(Sitting& sitting) {
    sitting.send(SpyGetUAVResults);
    sitting.game.commandoShipmentID = sitting.game.mIDX.at(0);
}

// The list is fetched anew and its first entry taken, so there must be a motion by now. The rows
// see to that where needed, by waiting an hour or by sending one of their own.
void chooseTheLatestMotion(Sitting& sitting) {
    sitting.send(UNGetData);
    sitting.game.idUN = sitting.game.idUNX.at(0);
}

// Builds the rows: a request, the screen that shows its reply if there is one, and the step to run
// before it. A row begins from the fresh sitting, so its step must bring about everything that the
// request depends on.
std::vector<RequestCase> requestCases() {
    using enum ScreenId;
    // The country is loaded again after joining, so that the game state catches up with what the
    // world has recorded.
    const Step asMember = inTurn({after(AllianceJoin), after(CountryGetData)});
    // Whoever creates an alliance leads it, and this serves the rows for what a leader does, such
    // as kicking a player or withdrawing money.
    const Step asLeader = inTurn({after(AllianceCreate), waitAnHour});
    // The election is started by a member, and an hour passes before the rows that nominate, vote
    // or list.
    const Step inElection = inTurn({asMember, after(AllianceStartElections), waitAnHour});
    // The mission has to be reported to the world before its results or its news can be asked for.
    const Step afterUav = inTurn({spying(SpyMission::Uav, SpyResult::UavSucceeded), after(SpyUpdateData)});
    const Step afterRigging =
        inTurn({spying(SpyMission::RigElections, SpyResult::ElectionsRigged), after(SpyUpdateData)});
    // Unlike fightABattle alone, this also reports the battle, which the news rows need in order
    // to have something to show.
    const Step afterBattle = inTurn({fightABattle, after(WarUpdateData)});
    // The rows for loading an account and for a forgotten password work on an account that has
    // been connected to an address.
    const Step linked = after(PostGameConnectData);

    // A request may have several rows: PlayerGetInformationData has four, which differ in the kind
    // of load and in the screen. A row may also override a choice, as the shipment does when it
    // goes to country 37 instead of 21.
    return {
        {PostGameRegisterData},
        {PostGameLoadUserData, showGamePackages},
        {PostGameTokensUpdateData},
        {PostGameConnectData},
        {PostGameLoadAccountData, {}, linked},
        {PostGameForgotDataStep1, {}, linked},
        {PostGameForgotDataStep2, {}, linked},
        {PostGameGenerateRandomNames, showGameJoinWorld},
        {PostGameJoinWorld},
        {CountryGetData, showGameMainScreen},
        {LeaderTotalResetData},
        {GetGameVersionData},

        {LeaderGetData, showGamePlayerCountry},
        {LeaderUpdateTitle},
        {LeaderFlagUpdate},
        {LeaderInformationUpdate},
        {LeaderResetData},
        {NotificationsUpdate},
        {NotificationsVerify},
        {activateCoolDown},
        {PlayerGetInformationData, showGamePlayerInformation, loading(PlayerLoad::Card)},
        {PlayerGetInformationData, showGameWarRoom, loading(PlayerLoad::WarTarget)},
        {PlayerGetInformationData, showGameSpyCenter, loading(PlayerLoad::FramedCountry)},
        {PlayerGetInformationData, showGameUnitedNations, loading(PlayerLoad::UnitedNationsTarget)},

        {ExploreLandActivateTurns, showGameLandExploreScreen},
        {ExploreLandCommit, showGameLandExploreResultsScreen},
        {FactoriesGetData, showGameFactoriesScreen},
        {FactoriesUpdateData, showGameFactoriesScreen},
        {ResourcesGetData, showGameResourcesBourseScreen},
        {ResourcesUpdateData, showGameResourcesBourseScreen, after(ResourcesGetData)},
        {TechnologyUpdateData, showGameTechnologyScreen},
        {BuildWeaponsGetData, showGameBuildWeaponsScreen},
        {BuildWeaponsUpdateData, showGameBuildWeaponsScreen},
        {WeaponsMarketGetData, showGameWeaponsMarketScreen},
        {WeaponsMarketUpdateData, showGameWeaponsMarketScreen, choosing(&GameState::weaponID, 2)},

        {WarGetRandomCountries, showGameWarRoom},
        {WarUpdateData, showGameWarRoomResults, fightABattle},
        {SpyGetRandomCountries, showGameSpyCenter},
        {SpyUpdateData, showGameSpyCenterResults, spying(SpyMission::Uav, SpyResult::UavSucceeded)},
        {SpyGetUAVResults, showGameSpyCenteGetUAVResults, afterUav},
        {SpyGetLastActions, showGameSpyCenterRigElectionsResults, afterRigging},
        {SpyCommandoAttack, showGameSpyCenterResults, inTurn({afterUav, chooseAConvoy})},

        {DiplomacyGetMessages, showGameDiplomacyMessages},
        {DiplomacyGetOffers, showGameDiplomacyOffers},
        {DiplomacyGetPartners, showGameDiplomacyPartners},
        {DiplomacyGetShipments, showGameDiplomacyShipments},
        {DiplomacySendTranslatedMessage},
        {DiplomacyMarkAllMessagesAsRead},
        {DiplomacySendOffer},
        {DiplomacySendOfferRespond},
        {DiplomacyCancelPartnetship},
        {DiplomacySendShipment, {}, choosing(&GameState::shipmentCountryID, 37)},
        {DiplomacyClaimShipment},

        {AllianceGetListData, showGameAlliancesList},
        {AllianceGetData, showGameAllianceInformation},
        {AllianceGetMembersData, showGameAllianceMembers},
        {AllianceCreate},
        {AllianceJoin},
        {AllianceLeave, {}, asMember},
        {AllianceKickPlayer, {}, asLeader},
        {AllianceUpdate, {}, asLeader},
        {AllianceGetMoneyPoolData, showGameAllianceBank, asMember},
        {AllianceDepositMoneyInBank, {}, asMember},
        {AllianceWithdrawMoneyFromBank, {}, asLeader},
        {AllianceStartElections, {}, asMember},
        {AllianceElectionsNominee, {}, inElection},
        {AllianceElectionsVote, {}, inElection},
        {AllianceGetElectionsLeaders, showGameAllianceElectionsNominees, inElection},
        {AllianceGetElectionsVotes, showGameAllianceElectionsVotes, inElection},
        {AllianceJointAttackList, showGameAllianceJointAttacks, asMember},
        {AllianceJointMembers, showGameAllianceJointAttackMembers, asMember},
        {AllianceSendJointAttack, {}, asLeader},
        {AllianceJoinJointAttack, {}, asMember},
        {AllianceLeaveJointAttack, {}, asMember},
        {AllianceUseRedPhone, {}, asLeader},
        {AllianceSendMessageToAllLeaders, {}, asLeader},
        {AllianceSendOffersToAll, {}, asMember},

        {UNGetData, showGameUnitedNationsList},
        {UNGetVotes, showGameUnitedNationsVotesList, inTurn({waitAnHour, chooseTheLatestMotion})},
        {UNSendAction, showGameUnitedNations},
        {UNSendVote,
         {},
         inTurn({chooseTheLatestMotion, choosing(&GameState::voteType, 1),
                 [](Sitting& sitting) { makeUNPackage(sitting.game); }})},
        {UNUpdateBribePool, {}, inTurn({after(UNSendAction), chooseTheLatestMotion})},

        {NewsGetGeneral, showGameNewsGeneral},
        {NewsGetSpy, showGameNewsSpy, afterUav},
        {NewsGetWar, showGameNewsWar, afterBattle},
        {NewsGetWorldWar, showGameNewsWorld, afterBattle},
        {NewsInvestigateSpy},

        {PowerGetData, showGameRanksAndPower},
        {PowerGetHallOfFameData, showGameHallOfFame},
        {GetAchievementsData, showAchievementsScreen},
        {UpdateAchievementsData},
        {FriendsGetApprovedList, showGameFriendsApprovedList, inTurn({after(SendFriendsInvite), waitAnHour})},
        {FriendsGetRequestsList, showGameFriendsRequestsList},
        {SendFriendsInvite},
        {FriendsSendRequestAnswer},
        {FriendsSendAllGifts},
        {FriendsCancel},

        {PostGameRewardAds},
        {PostSendTokensToFriend},
    };
}

}  // namespace

// The table is built on the first call and shared from then on, so references to its rows stay
// valid until the program ends.
const std::vector<RequestCase>& everyRequest() {
    static const std::vector<RequestCase> cases = requestCases();
    return cases;
}

// The order matters. The device and world numbers are among the fields that are posted, so they
// are set before anything is sent. The account must exist before it can be loaded, and the country
// is asked for after that.
Sitting::Sitting() {
    game.deviceUniqueID = play.device.device.id;
    game.worldID = 100;
    practice.join();
    send(PostGameLoadUserData);
    game.getTokensInformation();
    send(CountryGetData);
    chooseSensibly(game);
}

// The practice world answers the post, and the one frame lets the game take in the reply before
// the next step relies on it.
void Sitting::send(const Request& request) {
    game.launch(request);
    play.runFrames(1);
}

// Launches a request but leaves its post open, so that the caller decides whether it fails or what
// it is answered.
Post Sitting::launch(const Request& request) {
    ScriptedHttp& http = play.device.http;
    // With no responder nothing answers the post. The world's responder is back before this method
    // returns, so posts that follow are answered as usual.
    const auto world = std::exchange(http.responder, nullptr);
    // Older posts are dropped so that the last one belongs to this request. The request must post
    // during launch, as back() needs at least one entry.
    http.posts.clear();
    game.launch(request);
    http.responder = world;
    return http.posts.back();
}

void Sitting::forEveryRequest(const std::function<void(const RequestCase&)>& check) {
    // Both copies are taken once, before the first row, and serve for all of them. The clock is in
    // neither, which is why its time is kept separately.
    const WorldCopy world(practice.world);
    const DeviceCopy device(play);
    const std::int64_t start = play.device.clock.now;
    for (const RequestCase& row : everyRequest()) {
        SCOPED_TRACE(row.request.script);
        // Rows without a step have an empty function, and calling that would throw.
        if (row.before) row.before(*this);
        check(row);
        // This runs after a failed ASSERT too, since that only ends the check's own function. One
        // broken row therefore does not spoil those after it.
        world.restore();
        device.restore(play);
        play.device.clock.now = start;
    }
}

// Only the GameState part of the game is copied. The save data and the files on the device are
// held beside it, while the clock, the log and the posts are not held at all.
DeviceCopy::DeviceCopy(TestGame& play)
    : state(play.game), saveData(play.game.saveManager.data()), files(play.device.files.contents) {}

void DeviceCopy::restore(TestGame& play) const {
    // The cast limits the assignment to the state, so the rest of the game object, with its links
    // to the device, stays in place.
    static_cast<GameState&>(play.game) = state;
    play.game.saveManager.data() = saveData;
    play.device.files.contents = files;
}

// Copies can exist at the same time, as when a test takes its own inside forEveryRequest. Their
// prefixes must differ then, or the second would run into the tables of the first.
WorldCopy::WorldCopy(server::World& world) : world_(world) {
    world_.transact([&](server::Transaction& open) {
        // Tables whose names begin with sqlite belong to the database engine and are left out.
        // Temporary tables are not listed in sqlite_master, so the tables of another copy are not
        // copied again.
        tables_ = open.sql.column<std::string>(
            "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'");
    });
    // A table made in this way gets the columns and rows but no keys or constraints, which is
    // enough for comparing and putting back.
    forEachTable({"CREATE TEMP TABLE {1} AS SELECT * FROM {0}"});
}

// The tables are dropped through the world, which must therefore outlive the copy.
WorldCopy::~WorldCopy() {
    forEachTable({"DROP TABLE {1}"});
}

std::vector<std::string> WorldCopy::changedTables() const {
    // EXCEPT finds rows that are new or altered but says nothing of removed ones, which the count
    // reveals. If one of two rows is deleted, EXCEPT is empty while the counts are 1 and 2; if one
    // is altered, the counts agree and EXCEPT yields it.
    constexpr auto differs = R"(SELECT (SELECT count(*) FROM {0}) != (SELECT count(*) FROM {1})
                                       OR EXISTS (SELECT * FROM {0} EXCEPT SELECT * FROM {1}))";
    std::vector<std::string> changed;
    world_.transact([&](server::Transaction& open) {
        for (const std::string& table : tables_) {
            if (open.sql.value(fmt::format(differs, table, prefix_ + table))) changed.push_back(table);
        }
    });
    return changed;
}

void WorldCopy::restore() const {
    // The rows are replaced and the tables themselves stay, so their keys and indexes remain as
    // the world made them.
    forEachTable({"DELETE FROM {0}", "INSERT INTO {0} SELECT * FROM {1}"});
}

void WorldCopy::forEachTable(std::initializer_list<std::string_view> statements) const {
    world_.transact([&](server::Transaction& open) {
        // Foreign keys are checked at the commit instead of at each statement, so the tables can
        // be emptied and filled in any order. SQLite drops this setting when the transaction ends,
        // so it is given anew each time.
        open.sql.execute("PRAGMA defer_foreign_keys = ON");
        // A statement runs on all tables before the next one starts. In restore everything is thus
        // deleted before anything is inserted, and a delete that cascades cannot take away rows
        // already put back.
        for (const std::string_view statement : statements) {
            for (const std::string& table : tables_) {
                // In the statement {0} is the world's table and {1} its copy. A statement may use
                // just one of them, as the DROP does.
                open.sql.execute(fmt::format(fmt::runtime(statement), table, prefix_ + table));
            }
        }
    });
}

}  // namespace taldris::test
