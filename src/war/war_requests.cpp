/*
 * Defines the request that reports a war operation and the two that ask for a random country,
 * together with the readers that copy replies into the game state. The war reply brings cooldown
 * data, matched to the operation through selectedMission. Random replies are read just while the
 * target picker waits for them, and go to the target's fields or, for a framed country, to a
 * separate set.
 */
#include "war/war_requests.h"

#include "core/country_keys.h"
#include "core/numbers.h"
#include "core/player_keys.h"
#include "war/operations.h"
#include "war/target_rules.h"

namespace taldris::requests {
namespace {

// One hour, for when selectedMission matches no operation in the table.
constexpr int usualCooldownSeconds = 3600;

// The last test takes in the whole span between its two refusals, ends included, so it rests on
// the order of WarRefusal's values: a new one placed between them is counted too.
bool bringsCooldownStart(int code) {
    return code == successCode || code == codeOf(WarRefusal::CooldownRunning) ||
           (code >= codeOf(WarRefusal::AttackerDefeated) && code <= codeOf(WarRefusal::NotEnoughMoney));
}

// A refusal stands even when its start cannot be read.
void readCooldown(Vek_Handler& game, const Reply& reply) {
    if (!bringsCooldownStart(reply.code)) return;
    // Success carries the start as a whole number, a refusal as text to be parsed. If neither
    // yields a value, coolDownTimeLeft keeps what it had.
    const auto start = reply.code == successCode ? reply.user().whole() : parseInt(reply.user().text());
    if (start) game.coolDownTimeLeft = *start;

    const bool isRunning = reply.code == codeOf(WarRefusal::CooldownRunning);
    // The other refusals end here: they may update the start but leave the cooldown's length
    // untouched.
    if (reply.code != successCode && !isRunning) return;
    const OperationInfo* operation = findOperation(game.selectedMission);
    game.coolDownTimeBase = operation ? operation->cooldownSeconds() : usualCooldownSeconds;
    // The send raised the slot's flag. None is raised here, for by now the player may have chosen another operation.
    if (isRunning && operation && start) game.*cooldownInfo(operation->slot).startTime() = *start;
}

// Copies the number after the country has been read, so that targetSelection follows the country
// just loaded and not the one chosen before.
void readTarget(GameState& game, const Reply& reply, TargetLoad load) {
    readWholeTarget(game, reply.payload(), load);
    game.targetSelection = game.PlayerIDY;
}

void readWarTarget(GameState& game, const Reply& reply) {
    readTarget(game, reply, TargetLoad::RandomForWar);
}

// A framed country goes into fields of its own, so choosing one leaves the spy target in place.
void readSpyTarget(GameState& game, const Reply& reply) {
    if (TargetPurpose{game.targetTypeSelection} != TargetPurpose::FramedCountry) {
        return readTarget(game, reply, TargetLoad::RandomForSpying);
    }
    // Static, so the key list is joined once, at the first such reply.
    static const ReplyKeys keys = joined({framedCountryKeys(),
                                          {{"capitalName", &GameState::CapitalNameF},
                                           {"PlayerLangID", &GameState::PlayerLangF},
                                           {"rankMilitary", &GameState::RankMilitaryF},
                                           {"rankEconomy", &GameState::RankEconomyF},
                                           {"rankTotalPower", &GameState::RankTotalPowerF},
                                           {"worldRank", &GameState::WorldRankF},
                                           {"lastPlayTime", &GameState::LastPlayTimeF}}});
    readKeys(game, reply.payload(), keys);
    // isFramedCountryChosen() demands that these two agree, so a reply that changed PlayerIDF
    // alone would leave no framed country chosen.
    game.targetCountryFrame = game.PlayerIDF;
}

// Completes a request that has just its name, script and status field with what both random
// searches share. The reader is the part that differs in handling a reply.
Request randomTargetRequest(Request request, void (*read)(GameState&, const Reply&), std::string_view noneFoundEnding) {
    request.form = {{"allianceID", &GameState::allianceID}, {"rankTotalPower", &GameState::RankTotalPowerX}};
    request.read = [read](Vek_Handler& game, const Reply& reply) {
        // The picker raises this flag when it asks and lowers it when it closes, so a late reply
        // cannot replace a target chosen since.
        if (game.isRandomTargetAwaited) read(game, reply);
    };
    request.outcomes = {{successCode, "Success"},
                        {2, "Case did not find the uID"},
                        {3, "Case security code not good"},
                        {noRandomTargetCode, "Did not find any random country", noneFoundEnding},
                        {anyOtherCode, "Problem with data"}};
    return request;
}

}  // namespace

// The form holds pointers to members, not values, so it does not fix the mission or target at the
// time this constant is built. The selected mission also matters after sending, as readCooldown
// looks up the operation by it.
const Request WarUpdateData{
    .name = "WarUpdateData",
    .script = "war_update_data",
    .status = &GameState::WarUpdateDataStatus,
    .form = {{"playerID", &GameState::PlayerIDX},
             {"targetCountry", &GameState::targetSelection},
             {"selectedMission", &GameState::selectedMission},
             {"WarWin", &GameState::WarWin},
             {"warDataFinal", &GameState::warDataFinal},
             {"BlockadeX", &GameState::BlockadeX},
             {"BlockadeY", &GameState::BlockadeY}},
    .read = newBalanceUnder("warRData"),
    .onReply = readCooldown,
    .outcomes = {{successCode, "Success"},
                 {2, "Cooldown is active"},
                 {3, "Case did not got world data"},
                 {4, "Case did not find the uID"},
                 {5, "Case security code not good"},
                 {6, "Update as lost"},
                 {7, "Update as lost"},
                 {8, "Case not enough turns"},
                 {9, "Case same alliance"},
                 {10, "Case protection active A"},
                 {11, "Case protection active B"},
                 {12, "Case protection active C"},
                 {13, "Case do not have ballistic missiles"},
                 {14, "Case did not completed warhead type A"},
                 {15, "Case did not completed warhead type B"},
                 {16, "Case did not completed warhead type C"},
                 {17, "Case did not completed energy level"},
                 {18, "Case do not have money to activate mission"},
                 {anyOtherCode, "Problem with data"}},
};

const Request WarGetRandomCountries = randomTargetRequest({.name = "WarGetRandomCountries",
                                                           .script = "war_get_random_countries",
                                                           .status = &GameState::WarGetRandomCountriesStatus},
                                                          readWarTarget, "Status");

// Serves both spy purposes; readSpyTarget tells them apart by targetTypeSelection when the reply
// is read.
const Request SpyGetRandomCountries = randomTargetRequest({.name = "SpyGetRandomCountries",
                                                           .script = "spy_get_random_countries",
                                                           .status = &GameState::SpyGetRandomCountriesStatus},
                                                          readSpyTarget, "Request");

}  // namespace taldris::requests
