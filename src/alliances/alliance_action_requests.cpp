/*
 * Defines the requests that change something in an alliance, as constant tables: a server script,
 * the GameState field for the status, the state fields sent as the form, if any, and a log text
 * for each reply code. Nothing is sent here; a screen passes one of these objects to send and maps
 * the same codes to its own messages. A code follows from the position of its text in the list
 * given to refusedWith, so the order of those texts has to match the codes the server answers
 * with.
 */
#include "alliances/alliance_requests.h"

namespace taldris::requests {
namespace {

// The player's own alliance. AllianceJoin uses the same form name but fills it from
// GameState::allianceID, because a player who joins is not yet in that alliance. These fields
// stand above the requests since objects of one source file are initialised in the order of their
// definition.
const FormField ownAlliance{"allianceID", &GameState::PlayerAllianceX};
const FormField newPassword{"selectedAlliancePassword", &GameState::selectedAlliancePassword};
const FormField amount{"moneyAmount", &GameState::moneyAmount};
const FormField message{"mMessage", &GameState::mMessage};
const FormField target{"targetID", &GameState::targetID};
// AllianceJointMembers sends this same state field as "jointAttackID", so the form names of the
// two scripts are not interchangeable.
const FormField jointAttack{"jointAllianceAttackID", &GameState::jointAllianceAttackID};

constexpr std::string_view unknownPlayer = "Case did not find the uID";
constexpr std::string_view unknownPlayerAtBank = "Case did not find the playerID";
constexpr std::string_view badClientKey = "Case security code not good";
constexpr std::string_view badPassword = "Alliance Password check";
constexpr std::string_view notInside = "You are not inside alliance please check again";
constexpr std::string_view notInAlliance = "Case not in alliance";
constexpr std::string_view noElection = "Elections not running";
constexpr std::string_view noMoney = "Case do not have enough money or not in alliance";
constexpr std::string_view noTokens = "Case did not have enough tokens";

// The log texts of the codes 2, 3 and so on.
std::vector<Outcome> refusedWith(std::initializer_list<std::string_view> refusals,
                                 std::string_view nameEnding = "Request") {
    // The success entry has to stand first, because the loop takes each new code from the entry
    // before it.
    std::vector<Outcome> outcomes{{successCode, "Success", nameEnding}};
    // Three refusals get the codes 2, 3 and 4. A text inserted in the middle moves every later one
    // up by a code, so new texts belong where the server's numbering puts them.
    for (const std::string_view refusal : refusals) outcomes.push_back({outcomes.back().code + 1, refusal, nameEnding});
    // Added after the loop, because a refusal placed behind it would be numbered from
    // anyOtherCode.
    outcomes.push_back({anyOtherCode, "Problem with data", nameEnding});
    return outcomes;
}

// Joining and leaving a joint attack share the codes 2 to 5; the caller chooses just the ending
// that follows the request's name in the log.
std::vector<Outcome> jointAttackOutcomes(std::string_view nameEnding) {
    return refusedWith(
        {badClientKey, unknownPlayer, "Case not member in the alliance", "Case joined before to the joint attack"},
        nameEnding);
}

}  // namespace

// The user value of the reply becomes PlayerAllianceX, so the founder counts as a member without
// another load. The seven refusals take the codes 2 to 8: the name checks are 3, 5 and 6, with the
// password check between them at 4.
const Request AllianceCreate{
    .name = "AllianceCreate",
    .script = "alliance_create",
    .status = &GameState::AllianceCreateStatus,
    .form = {{"selectedFlag", &GameState::selectedFlag},
             {"selectedAllianceName", &GameState::selectedAllianceName},
             newPassword},
    .read = [](Vek_Handler& game, const Reply& reply) { game.PlayerAllianceX = reply.user().asInt(); },
    .outcomes =
        refusedWith({unknownPlayer, "Alliance name must be qualify 1", badPassword, "Alliance name must be qualify 2",
                     "Alliance name must be qualify 3", "Check if inside alliance", "Check if have enough tokens"}),
};

// The password comes from the state field that AllianceCreate and AllianceUpdate send as
// "selectedAlliancePassword", but this script gets it as "alliancePassword". For an alliance
// without a password the hub first sets that field to noPassword, so an older entry does not go
// out.
const Request AllianceJoin{
    .name = "AllianceJoin",
    .script = "alliance_join",
    .status = &GameState::AllianceJoinStatus,
    .form = {{"allianceID", &GameState::allianceID}, {"alliancePassword", &GameState::selectedAlliancePassword}},
    .outcomes = refusedWith({unknownPlayer, "Case password not valid",
                             "You are in alliance now please leave first and after join again",
                             "You cannot join the alliance for 72 hours from the time you kicked",
                             "You cannot join the alliance for 72 hours from the time you got war news"}),
};

// Has no read step: the hub clears PlayerAllianceX itself when the success code arrives.
const Request AllianceLeave{
    .name = "AllianceLeave",
    .script = "alliance_leave",
    .status = &GameState::AllianceLeaveStatus,
    .form = {ownAlliance},
    .outcomes = refusedWith({unknownPlayer, notInside, "You cannot leave the alliance for 72 hours"}),
};

const Request AllianceKickPlayer{
    .name = "AllianceKickPlayer",
    .script = "alliance_kick_player",
    .status = &GameState::AllianceKickPlayerStatus,
    .form = {ownAlliance, {"kickPlayerID", &GameState::kickPlayerID}},
    .outcomes = refusedWith({unknownPlayer, notInside, "You are not alliance leader",
                             "You are allowed to kick max 5 players from alliance per day"}),
};

const Request AllianceUpdate{
    .name = "AllianceUpdate",
    .script = "alliance_update",
    .status = &GameState::AllianceUpdateStatus,
    .form = {ownAlliance, {"selectedAllianceDescription", &GameState::selectedAllianceDescription}, newPassword},
    .outcomes = refusedWith({unknownPlayer, badPassword, "Alliance description qualify 1",
                             "Alliance description qualify 2", "Check if alliance leader"}),
};

const Request AllianceDepositMoneyInBank{
    .name = "AllianceDepositMoneyInBank",
    .script = "alliance_deposit_money",
    .status = &GameState::AllianceDepositMoneyInBankStatus,
    .form = {ownAlliance, amount},
    .outcomes = refusedWith({badClientKey, unknownPlayerAtBank, noMoney, "Allow once a day"}),
};

// The codes 5 and 6 share one text, so noMoney is listed twice. Dropping one would move the
// 24-hour refusal from 7 to 6.
const Request AllianceWithdrawMoneyFromBank{
    .name = "AllianceWithdrawMoneyFromBank",
    .script = "alliance_withdraw_money",
    .status = &GameState::AllianceWithdrawMoneyFromBankStatus,
    .form = {ownAlliance, amount, target},
    .outcomes = refusedWith({badClientKey, unknownPlayerAtBank, "Case not leader of the alliance", noMoney, noMoney,
                             "Case got alliance donation in the last 24 hours"}),
};

// Sends no form fields. The hub maps the codes 2 to 5 to its messages, so a change of order here
// needs the same change there.
const Request AllianceStartElections{
    .name = "AllianceStartElections",
    .script = "alliance_elections_start",
    .status = &GameState::AllianceStartElectionsStatus,
    .outcomes = refusedWith({unknownPlayer, notInAlliance, "Elections running already", "Do not have enough tokens"}),
};

// The read step ignores the reply's content and marks the vote as used in the local state. The
// refusals 5 and 6 are what the hub shows as VoterCannotStand and AlreadyNominee.
const Request AllianceElectionsNominee{
    .name = "AllianceElectionsNominee",
    .script = "alliance_elections_nominee",
    .status = &GameState::AllianceElectionsNomineeStatus,
    // A nominee has no vote.
    .read = [](Vek_Handler& game, const Reply& /*reply*/) { game.allianceElectionVote = 1; },
    .outcomes = refusedWith({unknownPlayer, notInAlliance, noElection,
                             "You voted and because of this cannot join as nominee", "You already join as nominee"}),
};

const Request AllianceElectionsVote{
    .name = "AllianceElectionsVote",
    .script = "alliance_elections_vote",
    .status = &GameState::AllianceElectionsVoteStatus,
    .form = {{"voteForLeaderID", &GameState::voteForLeaderID}},
    .outcomes = refusedWith({unknownPlayer, notInAlliance, noElection, "Case connected player voted to leader",
                             "You voted already", "The nominee you selected is not running"}),
};

const Request AllianceSendJointAttack{
    .name = "AllianceSendJointAttack",
    .script = "alliance_send_joint_alliance_attack",
    .status = &GameState::AllianceSendJointAttackStatus,
    .form = {ownAlliance, message, target, {"timeFrame", &GameState::attackTime}},
    .outcomes = refusedWith({badClientKey, unknownPlayer, noTokens}),
};

const Request AllianceJoinJointAttack{
    .name = "AllianceJoinJointAttack",
    .script = "alliance_join_joint_alliance_attack",
    .status = &GameState::AllianceJoinJointAttackStatus,
    .form = {ownAlliance, jointAttack},
    .outcomes = jointAttackOutcomes("Request"),
};

const Request AllianceLeaveJointAttack{
    .name = "AllianceLeaveJointAttack",
    .script = "alliance_leave_joint_alliance_attack",
    .status = &GameState::AllianceLeaveJointAttackStatus,
    .form = {ownAlliance, jointAttack},
    .outcomes = jointAttackOutcomes("Status"),
};

// The first text is written out here, yet it gets code 2 just as badClientKey does in the two
// requests below.
const Request AllianceUseRedPhone{
    .name = "AllianceUseRedPhone",
    .script = "alliance_use_red_phone",
    .status = &GameState::AllianceUseRedPhoneStatus,
    .form = {ownAlliance, message, target},
    .outcomes = refusedWith({"security code not good", unknownPlayer, noTokens}),
};

const Request AllianceSendMessageToAllLeaders{
    .name = "AllianceSendMessageToAllLeaders",
    .script = "alliance_send_message_to_all_alliances_leaders",
    .status = &GameState::AllianceSendMessageToAllLeadersStatus,
    .form = {ownAlliance, message, target},
    .outcomes = refusedWith({badClientKey, unknownPlayer, noTokens}),
};

const Request AllianceSendOffersToAll{
    .name = "AllianceSendOffersToAll",
    .script = "alliance_send_offers_to_all",
    .status = &GameState::AllianceSendOffersToAllStatus,
    .form = {ownAlliance, {"mOffer", &GameState::mOffer}},
    .outcomes = refusedWith({badClientKey, unknownPlayer, noTokens}),
};

}  // namespace taldris::requests
