/*
 * Describes the requests of the own leader's profile as constant data: the server script, the game
 * field for the status, the fields to post and the reply codes with their log texts. Only
 * LeaderGetData has a read step, which takes its keys from leaderKeys; the others post a change or
 * a reset and are judged by their code alone.
 */
#include "screens/base/leader_requests.h"

#include "core/country_keys.h"

namespace taldris {
namespace {

constexpr Outcome success{successCode, "Success"};
constexpr Outcome unknownPlayer{2, "Case did not find the uID"};
constexpr Outcome problem{anyOtherCode, "Problem with data"};
constexpr Outcome problemB{anyOtherCode, "Problem with data B"};

}  // namespace

// A local static is built on first use, so the keys are ready even while the constants below are
// still being initialised.
const ReplyKeys& leaderKeys() {
    static const ReplyKeys keys = joined({cooldownKeys(), {TALDRIS_KEY(contactAllow), TALDRIS_KEY(contactOption)}});
    return keys;
}

// Code 2 has a meaning of its own here, so the unknown player comes under code 3 and only the
// shared text is reused.
const Request requests::LeaderGetData{
    .name = "LeaderGetData",
    .script = "leader_information_get",
    .status = &Vek_Handler::LeaderGetDataStatus,
    .read = payloadInto(leaderKeys()),
    .outcomes = {success,
                 {2, "Case did not get player data"},
                 {3, unknownPlayer.logText},
                 {4, "Case security code not good"},
                 problem},
};

const Request requests::LeaderUpdateTitle{
    .name = "LeaderUpdateTitle",
    .script = "leader_information_title_update",
    .status = &Vek_Handler::LeaderUpdateTitleStatus,
    .form = {{"selectedLeaderTitle", &Vek_Handler::selectedLeaderTitle}},
    .outcomes = {success, unknownPlayer, problemB},
};

// The posted name and the game field differ: selectedLeaderFlag carries the value of selectedFlag.
const Request requests::LeaderFlagUpdate{
    .name = "LeaderFlagUpdate",
    .script = "leader_information_flag_update",
    .status = &Vek_Handler::LeaderFlagUpdateStatus,
    .form = {{"selectedLeaderFlag", &Vek_Handler::selectedFlag}},
    .outcomes = {success, unknownPlayer, problem},
};

const Request requests::LeaderInformationUpdate{
    .name = "LeaderInformationUpdate",
    .script = "leader_information_contact_update",
    .status = &Vek_Handler::LeaderInformationUpdateStatus,
    .form = {{"enterContactData", &Vek_Handler::enterContactData},
             {"contactAllowSelect", &Vek_Handler::contactAllowSelect}},
    .outcomes = {success, unknownPlayer, problem},
};

const Request requests::LeaderResetData{
    .name = "LeaderResetData",
    .script = "leader_information_reset",
    .status = &Vek_Handler::LeaderResetDataStatus,
    .outcomes = {success, unknownPlayer, {3, "Case security code not good"}, problemB},
};

}  // namespace taldris
