/*
 * Describes the request as data: the form names the game's members that are sent, so a caller
 * fills them before sending. The last outcome covers each code that the others don't name.
 */
#include "screens/base/cooldown_request.h"

#include "core/vek_handler.h"

namespace taldris {

const Request requests::activateCoolDown{
    .name = "activateCoolDown",
    .script = "leader_activate_cooldown",
    .status = &Vek_Handler::activateCoolDownStatus,
    .form = {{"coolDownType", &Vek_Handler::activateCoolDownType},
             {"dataSent1", &Vek_Handler::dataSent1},
             {"dataSent2", &Vek_Handler::dataSent2},
             {"dataSent3", &Vek_Handler::dataSent3}},
    .outcomes = {{successCode, "Success"}, {2, "Case did not find the uID"}, {anyOtherCode, "Problem with data B"}},
};

}  // namespace taldris
