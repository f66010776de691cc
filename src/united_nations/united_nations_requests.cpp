/*
 * Prepares and describes the server calls with which a player lists, files, votes on and bribes
 * for United Nations requests. The calls carry no arguments of their own: each form names fields
 * of the game state, so a caller fills those fields first and then sends the request. The same
 * fields serve several calls, for instance `cPage` for both lists and the chosen bribe for filing
 * and for topping up a pool. A vote travels differently, as one sealed package built from twelve
 * fields.
 */
#include "united_nations/united_nations_requests.h"

#include "core/code_of.h"
#include "core/list_request.h"
#include "core/numbers.h"

namespace taldris {

// The values are read at the moment of the call, so the vote and its effect on the counts and
// bribe pools must already be in the fields. A later change to them does not reach the package
// until this runs again.
void makeUNPackage(Vek_Handler& game) {
    std::vector<std::string> values;
    // The values carry no names, only their position, so the order of `votePackageFields` is part
    // of the format.
    for (const auto field : votePackageFields) values.push_back(numberText(game.*field));
    // Both seals are made from the same list, so proof and record describe the same state.
    game.cHashedKey = game.cipher.sealProof(values);
    game.dataPackage = game.cipher.sealRecord(values);
}

// `targetSelection` is also what `UNSendAction` posts as the target country. Choosing a list
// therefore replaces a target picked earlier, with 0 when no player number is given.
void chooseUnitedNationsList(GameState& game, UnitedNationsFilter filter, int playerNumber) {
    game.targetSelection = playerNumber;
    game.unActionSelection = codeOf(filter);
    // A page left over from another list, or from the votes, would otherwise be asked for here.
    game.cPage = 1;
}

}  // namespace taldris

namespace taldris::requests {
namespace {

constexpr int cooldownRunningCode = 5;

// Only the refusal for a running cooldown is read for a start time; for other codes the field
// stays as it is.
void readCooldownStart(Vek_Handler& game, const Reply& reply) {
    if (reply.code != cooldownRunningCode) return;
    // A text that is not a number keeps the start time already known instead of resetting it.
    game.coolDownTime18 = parseInt64(reply.user().text()).value_or(game.coolDownTime18);
}

}  // namespace

const Request UNGetData =
    listRequest<TblUnitedNationsList>({.screen = ScreenId::showGameUnitedNationsList, .total = &GameState::totalData},
                                      {.name = "UNGetData",
                                       .script = "un_get_data",
                                       .status = &GameState::UNGetDataStatus,
                                       .form = {{"unActionSelection", &GameState::unActionSelection},
                                                {"targetSelection", &GameState::targetSelection},
                                                {"cPage", &GameState::cPage}},
                                       .outcomes = listOutcomes("Case did not find UN requests")});

// Shares `cPage` with the list of requests, so the page has to be set anew when going from one
// list to the other.
const Request UNGetVotes = listRequest<TblUnitedNationsVotes>(
    {.screen = ScreenId::showGameUnitedNationsVotesList, .total = &GameState::totalVotes},
    {.name = "UNGetVotes",
     .script = "un_get_votes",
     .status = &GameState::UNGetVotesStatus,
     .form = {{"requestID", &GameState::idUN}, {"cPage", &GameState::cPage}},
     .outcomes = listOutcomes("Case did not find UN voting data")});

// The bribe fields are posted for types that take no bribe as well, which is why
// `chooseRequestType` clears them for such a type.
const Request UNSendAction{
    .name = "UNSendAction",
    .script = "un_send_request",
    .status = &GameState::UNSendActionStatus,
    .form = {{"targetCountry", &GameState::targetSelection},
             {"unType", &GameState::selectedUNType},
             {"senderBribePool", &GameState::selectedBribePool},
             {"senderBribeCiv", &GameState::selectedBribePoolPerCiv}},
    .read = newBalanceUnder("unMData"),
    .onReply = readCooldownStart,
    .outcomes = {{successCode, "Success"},
                 {2, "Cannot send on yourself"},
                 {3, "Target Leader Error"},
                 {4, "Request Type error"},
                 {cooldownRunningCode, "Make sure cooldown is not running"},
                 {6, "Case did not find the uID"},
                 {7, "Check Request/Resolution if exist 1"},
                 {8, "Check Request/Resolution if exist 2"},
                 {9, "Check if sent the same type"},
                 {10, "Case have fascism your country"},
                 {11, "Case have fascism target country"},
                 {12, "Case do not have enough money"},
                 {13, "Case do not have enough turns"},
                 {14,
                  "Case do not have enough land or time did not pass that allow to send request//Case do not have "
                  "enough turns"},
                 {anyOtherCode, "Problem with data"}},
};

// `makeUNPackage` has to run before each vote, or the package of an earlier one is posted again.
const Request UNSendVote{
    .name = "UNSendVote",
    .script = "un_send_vote",
    .status = &GameState::UNSendVoteStatus,
    .form = {{"dataPackage", &GameState::dataPackage}},
    .outcomes = {{successCode, "Success"},
                 {2, "Case did not find the uID"},
                 {3, "Check for errors"},
                 {4, "Check if voted before"},
                 {5, "Update as lost"},
                 {6, "Case voted before"},
                 {7, "Check if have more than 1000 land to allow vote"},
                 {anyOtherCode, "Problem with data"}},
};

const Request UNUpdateBribePool{
    .name = "UNUpdateBribePool",
    .script = "un_update_bribe_pool",
    .status = &GameState::UNUpdateBribePoolStatus,
    .form = {{"idUN", &GameState::idUN},
             {"senderBribePool", &GameState::selectedBribePool},
             {"senderBribeCiv", &GameState::selectedBribePoolPerCiv}},
    .outcomes = {{successCode, "Success"},
                 {2, "Check for request number"},
                 {3, "Check bribe pool"},
                 {4, "Cannot change request"},
                 {5, "Cannot send more money then having"},
                 {6, "Case did not find the uID"},
                 {anyOtherCode, "Problem with data"}},
};

}  // namespace taldris::requests
