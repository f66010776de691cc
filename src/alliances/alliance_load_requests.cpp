/*
 * Defines the requests that load alliance data: one alliance in full, a single name, and the paged
 * lists of alliances, members, bank transactions, elections and joint attacks. A list request ties
 * a record type to the screen that shows it and the field for its total, and the header names
 * values that come beside the rows. The list forms all send cPage, so the page has to be set
 * before one of them goes out. A player's own alliance is sent from PlayerAllianceX, any other
 * from selectedAllianceID.
 */
#include "alliances/alliance_requests.h"
#include "core/list_request.h"

namespace taldris {

// The full set of values for one alliance. The hub's conditions and texts depend on it: kickCheck,
// checkElections and the election fields decide which options appear, so a key dropped here would
// leave the value of the alliance loaded before.
ReplyKeys allianceKeys() {
    return {TALDRIS_KEY(allianceID),
            TALDRIS_KEY(allianceLeaderID),
            TALDRIS_KEY(allianceLeaderName),
            TALDRIS_KEY(allianceLeaderTitle),
            TALDRIS_KEY(allianceLeaderCountry),
            TALDRIS_KEY(allianceJoin),
            TALDRIS_KEY(allianceFlag),
            TALDRIS_KEY(allianceName),
            TALDRIS_KEY(alliancePassword),
            TALDRIS_KEY(allianceDescription),
            TALDRIS_KEY(allianceTime),
            TALDRIS_KEY(allianceMilitaryPower),
            TALDRIS_KEY(allianceEconomyPower),
            TALDRIS_KEY(allianceTotalPower),
            TALDRIS_KEY(allianceBank),
            TALDRIS_KEY(kickCheck),
            TALDRIS_KEY(checkElections),
            TALDRIS_KEY(allianceElectionsLeader),
            TALDRIS_KEY(allianceElectionVote),
            TALDRIS_KEY(allianceElectionNominees)};
}

}  // namespace taldris

namespace taldris::requests {
namespace {

// One page number serves all the lists, so opening another list without resetting it would ask for
// the page of the previous one.
const FormField page{"cPage", &GameState::cPage};
const FormField ownAlliance{"allianceID", &GameState::PlayerAllianceX};

// Both loads of a single alliance call the same script and differ just in the keys they keep from
// the reply. They also share one status field, so their states cannot be told apart by it.
Request allianceLoad(ReplyKeys keys) {
    return {.name = "AllianceGetData",
            .script = "alliance_get_data",
            .status = &GameState::AllianceGetDataStatus,
            .form = {{"selectedAllianceID", &GameState::selectedAllianceID},
                     {"selectedAllianceName", &GameState::selectedAllianceName}},
            .read = payloadInto(std::move(keys)),
            .outcomes = listOutcomes("Case did not find the alliance")};
}

// The lines of the given codes name the request's status field.
std::vector<Outcome> outcomes(std::initializer_list<int> loggedAsStatus = {}) {
    // Starts from the common list texts and changes the ending for the codes given. With
    // successCode and 2, two entries end in "Status" and the others stay as they are. A code
    // passed in has to occur in the table, because the result of find is dereferenced directly;
    // with no codes the table is returned unchanged.
    std::vector<Outcome> all = listOutcomes("Case did not find data");
    for (const int code : loggedAsStatus) std::ranges::find(all, code, &Outcome::code)->nameEnding = "Status";
    return all;
}

}  // namespace

const Request AllianceGetData = allianceLoad(allianceKeys());
// Keeps the name alone, in targetAllianceName, so the alliance on display in the hub is not
// overwritten by looking up a target.
const Request AllianceGetTargetName = allianceLoad({{"allianceName", &GameState::targetAllianceName}});

const Request AllianceGetListData =
    listRequest<TblAlliances>({.screen = ScreenId::showGameAlliancesList, .total = &GameState::totalAlliances},
                              {.name = "AllianceGetListData",
                               .script = "alliance_get_lists",
                               .status = &GameState::AllianceGetListDataStatus,
                               .form = {page},
                               .outcomes = outcomes()});

// Sends selectedAllianceID under the name "allianceID", so the members of any alliance can be
// listed, not just those of the player's own.
const Request AllianceGetMembersData = listRequest<TblAllianceMembers>(
    {.screen = ScreenId::showGameAllianceMembers,
     .total = &GameState::totalMembers,
     .header = {TALDRIS_KEY(allianceName), TALDRIS_KEY(allianceLeaderID), TALDRIS_KEY(allianceBank)}},
    {.name = "AllianceGetMembersData",
     .script = "alliance_get_members",
     .status = &GameState::AllianceGetMembersDataStatus,
     .form = {{"allianceID", &GameState::selectedAllianceID}, page},
     .outcomes = outcomes()});

// Covers the player's own alliance alone. The form's "actionType" comes from bankActionType, which
// has to be set along with the page before sending.
const Request AllianceGetMoneyPoolData = listRequest<TblAllianceBank>(
    {.screen = ScreenId::showGameAllianceBank,
     .total = &GameState::totalBankTransactions,
     .header = {TALDRIS_KEY(allianceLeaderID), TALDRIS_KEY(allianceLeaderName), TALDRIS_KEY(allianceLeaderTitle),
                TALDRIS_KEY(allianceLeaderCountry), TALDRIS_KEY(allianceJoin), TALDRIS_KEY(allianceName),
                TALDRIS_KEY(allianceBank)}},
    {.name = "AllianceGetMoneyPoolData",
     .script = "alliance_get_money_pool",
     .status = &GameState::AllianceGetMoneyPoolDataStatus,
     .form = {ownAlliance, {"actionType", &GameState::bankActionType}, page},
     .outcomes = outcomes({successCode, 2})});

// The end time is marked Required, unlike the keys of the other lists here. The form holds no
// alliance number, just the page.
const Request AllianceGetElectionsLeaders = listRequest<TblAllianceElectionsLeaders>(
    {.screen = ScreenId::showGameAllianceElectionsNominees,
     .total = &GameState::totalElectionsLeaders,
     .header = {{"electionsTimeEnd", &GameState::electionsTimeEnd, Reading::Required}}},
    {.name = "AllianceGetElectionsLeaders",
     .script = "alliance_get_elections_leaders",
     .status = &GameState::AllianceGetElectionsLeadersStatus,
     .form = {page},
     .outcomes = outcomes({successCode})});

const Request AllianceGetElectionsVotes = listRequest<TblAllianceElectionsVotes>(
    {.screen = ScreenId::showGameAllianceElectionsVotes, .total = &GameState::totalElectionsVotes},
    {.name = "AllianceGetElectionsVotes",
     .script = "alliance_get_elections_votes",
     .status = &GameState::AllianceGetElectionsVotesStatus,
     .form = {page},
     .outcomes = outcomes({successCode})});

// The header brings name, member count and flag along with the rows, so the list does not depend
// on AllianceGetData having run for this alliance.
const Request AllianceJointAttackList = listRequest<TblAllianceJointAttacks>(
    {.screen = ScreenId::showGameAllianceJointAttacks,
     .total = &GameState::totalJointAttacks,
     .header = {TALDRIS_KEY(allianceName), TALDRIS_KEY(allianceJoin), TALDRIS_KEY(allianceFlag)}},
    {.name = "AllianceJointAttackList",
     .script = "alliance_get_joint_attack_list",
     .status = &GameState::AllianceJointAttackListStatus,
     .form = {ownAlliance, page},
     .outcomes = outcomes({successCode})});

// The joint attack to show comes from jointAllianceAttackID, the field that the requests to join
// and leave one send too. Sender, target, message and times describe the attack as a whole and
// therefore sit in the header, not in the rows.
const Request AllianceJointMembers = listRequest<TblAllianceJointAttackMembers>(
    {.screen = ScreenId::showGameAllianceJointAttackMembers,
     .total = &GameState::totalJointAttackMembers,
     .header = {TALDRIS_KEY(jASenderID), TALDRIS_KEY(jASenderLeaderName), TALDRIS_KEY(jASenderLeaderTitle),
                TALDRIS_KEY(jASenderCountryName), TALDRIS_KEY(jATargetID), TALDRIS_KEY(jATargetName),
                TALDRIS_KEY(jAJointMessage), TALDRIS_KEY(jAJointTime), TALDRIS_KEY(jAJointMembers),
                TALDRIS_KEY(jAMessageTime)}},
    {.name = "AllianceJointMembers",
     .script = "alliance_get_joint_attack_members",
     .status = &GameState::AllianceJointMembersStatus,
     .form = {page, {"jointAttackID", &GameState::jointAllianceAttackID}},
     .outcomes = outcomes({successCode})});

}  // namespace taldris::requests
