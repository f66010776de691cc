/*
 * Describes the request that reports a technology purchase: it sends `actionID` and pairs the
 * refusal codes 5 and 6 with the reply texts that stand for them.
 */
#include "technology/technology_requests.h"

#include "core/code_of.h"
#include "economy/economy_requests.h"

namespace taldris::requests {

const Request TechnologyUpdateData{
    .name = "TechnologyUpdateData",
    .script = "technology_update_data",
    .status = &GameState::TechnologyUpdateDataStatus,
    .form = {{"actionID", &GameState::actionID}},
    .outcomes = actionOutcomes({{codeOf(ResearchRefusal::NotEnoughMoney), "Case do not have enough money"},
                                {codeOf(ResearchRefusal::AtCap), "Maximum technology levels"}}),
};

}  // namespace taldris::requests
