/*
 * Describes the four espionage requests as data: what each posts, what it reads back and which
 * words go with each code. A mission is resolved on the client before SpyUpdateData posts it, so
 * what is read back is a balance or, on a cooldown refusal, a start time. SpyCommandoAttack works
 * the other way round: it posts a shipment and takes the outcome from the reply. The two list
 * requests bring the rows and the totals that their screens show.
 */
#include "espionage/espionage_requests.h"

#include "core/list_request.h"
#include "espionage/spy_missions.h"
#include "espionage/spy_report.h"

namespace taldris {
namespace {

// Takes over the server's start for the cooldown that refused the mission; other codes change
// nothing. The slot is looked up from `selectedMission` when the reply comes, so the selection
// must still be the mission that was sent.
void readCooldownStart(Vek_Handler& game, const Reply& reply) {
    if (reply.code != codeOf(SpyRefusal::CooldownActive)) return;
    int start = 0;
    readValue(reply.user(), Reading::Required, start);
    const SpyMissionInfo* mission = findSpyMission(SpyMission{game.selectedMission});
    // A mission that is not found falls back to the SpyMission slot, so the start is stored either
    // way.
    game.*cooldownInfo(mission ? mission->cooldown : CooldownSlot::SpyMission).startTime() = start;
}

// Built on the first call and shared by later ones. "troops" and "money" are written out because
// the reply's names differ from the fields they fill.
const ReplyKeys& commandoKeys() {
    static const ReplyKeys keys{
        {"troops", &GameState::TroopsX, Reading::Required},
        TALDRIS_KEY(WarWin),
        TALDRIS_KEY(TroopsLostX),
        TALDRIS_KEY(TroopsLostY),
        TALDRIS_KEY(SenderID),
        TALDRIS_KEY(SenderLeaderName),
        TALDRIS_KEY(SenderLeaderTitle),
        TALDRIS_KEY(SenderCountryName),
        TALDRIS_KEY(ReceiverID),
        TALDRIS_KEY(ReceiverLeaderName),
        TALDRIS_KEY(ReceiverLeaderTitle),
        TALDRIS_KEY(ReceiverCountryName),
        TALDRIS_KEY(shipmentType),
        TALDRIS_KEY(shipmentQuantity),
        {"money", &GameState::MoneyX, Reading::KeepsOld},
    };
    return keys;
}

// The keys go in first, because `WarWin` decides the result; a value other than 1 counts as a
// failed attack. `SpyIndex` also holds the result of a resolved mission, so both kinds of action
// report through one field.
void readCommandoOutcome(Vek_Handler& game, const Reply& reply) {
    readKeys(game, reply.payload(), commandoKeys());
    game.SpyIndex = codeOf(game.WarWin == 1 ? SpyResult::CommandoSucceeded : SpyResult::CommandoFailed);
}

}  // namespace

// `prepare` packs the mission from the game state, so the mission must be resolved before the
// send. The refusal codes count up from 2 in the order of SpyRefusal: NoWorldData is 3 and
// ProtectionActive is 9. A value put in between would shift the ones after it.
const Request requests::SpyUpdateData{
    .name = "SpyUpdateData",
    .script = "spy_update_data",
    .status = &GameState::SpyUpdateDataStatus,
    .form = {{"playerID", &GameState::PlayerIDX}, {"dataPackage", &GameState::dataPackage}},
    .prepare = [](Vek_Handler& game) { createDataPackage(game, game.cipher); },
    .read = newBalanceUnder("spyMData"),
    .onReply = readCooldownStart,
    .outcomes = {{successCode, "Success"},
                 {codeOf(SpyRefusal::CooldownActive), "Cooldown is active"},
                 {codeOf(SpyRefusal::NoWorldData), "Case did not got world data"},
                 {codeOf(SpyRefusal::UnknownPlayer), "Case did not find the uID"},
                 {codeOf(SpyRefusal::BadSecurityCode), "Case security code not good"},
                 {codeOf(SpyRefusal::CountryLost), "Update as lost"},
                 {codeOf(SpyRefusal::NotEnoughMoney), "Case not enough money"},
                 {codeOf(SpyRefusal::NotEnoughTurns), "Case not enough turns"},
                 {codeOf(SpyRefusal::ProtectionActive), "Case protection active"},
                 {anyOtherCode, "Problem with data"}},
};

// The header's cooldown time lands in `coolDownTimeLeft`, from which `findCommandoRefusal`
// measures the wait before an attack on one of these shipments.
const Request requests::SpyGetUAVResults =
    listRequest<TblShipments>({.screen = ScreenId::showGameSpyCenteGetUAVResults,
                               .total = &GameState::totalShipments,
                               .header = {{"coolDownTime", &GameState::coolDownTimeLeft, Reading::Required}}},
                              {.name = "SpyGetUAVResults",
                               .script = "spy_send_uav",
                               .status = &GameState::SpyGetUAVResultsStatus,
                               .form = {{"targetID", &GameState::targetSelection}},
                               .outcomes = listOutcomes("Case did not find shipments")});

// `targetSelection` must name the country before the send; after rigged elections the spy center
// sets it to `defenderID`.
const Request requests::SpyGetLastActions =
    listRequest<TblSpyNews>({.screen = ScreenId::showGameSpyCenterRigElectionsResults, .total = &GameState::totalNews},
                            {.name = "SpyGetLastActions",
                             .script = "spy_get_last_actions",
                             .status = &GameState::SpyGetLastActionsStatus,
                             .form = {{"targetID", &GameState::targetSelection}},
                             // The news lists share the table and the total, so they must load afresh.
                             .prepare = [](Vek_Handler& game) { game.wasNewsScreen = 0; },
                             .outcomes = listOutcomes("Case did not find spy actions")});

// These codes need their own enum, because the same number differs between the two requests: 5 is
// CountryLost here but BadSecurityCode for SpyUpdateData.
const Request requests::SpyCommandoAttack{
    .name = "SpyCommandoAttack",
    .script = "spy_commando_attack",
    .status = &GameState::SpyCommandoAttackStatus,
    .form = {{"shipmentID", &GameState::commandoShipmentID}},
    .read = readCommandoOutcome,
    .outcomes = {{successCode, "Success"},
                 {codeOf(CommandoRefusal::CooldownActive), "Cooldown is active"},
                 {codeOf(CommandoRefusal::NoShipment), "Case did not got world or shipment data"},
                 {codeOf(CommandoRefusal::UnknownPlayer), "Case did not find the uID"},
                 {codeOf(CommandoRefusal::CountryLost), "Update as lost"},
                 {codeOf(CommandoRefusal::NotEnoughTurns), "Case not enough turns"},
                 {codeOf(CommandoRefusal::BadSecurityCode), "Case security code not good"},
                 {anyOtherCode, "Problem with data"}},
};

}  // namespace taldris
