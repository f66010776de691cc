#pragma once

#include <gmock/gmock.h>

#include "combat/war.h"
#include "combat/war_result_list.h"
#include "core/code_of.h"
#include "core/technologies.h"
#include "core/war_operation.h"
#include "support/scripted_services.h"

namespace taldris::test {

using R = WarResult;
using enum WarOperation;

// A draw that the rules must ask for, and its answer.
struct Draw {
    std::int64_t highest;
    std::int64_t value;
    std::int64_t lowest = 1;
};

// Two empty countries with every technology at level 10, but without lasers and warheads.
struct Battlefield : testing::Test {
    Battlefield() { reset(); }

    void reset() {
        game = {};
        for (const auto& technology : technologies) game.*technology.level = game.*technology.targetLevel = 10;
        game.TechEnergyY = game.TechNuclearWarHeadY = game.TechBiologicalWarHeadY = game.TechChemicalWarHeadY = 0;
    }

    // Fails unless the operation makes exactly these draws.
    WarResult fight(WarOperation operation, const std::vector<Draw>& script) {
        ScriptedRandom random;
        decltype(random.bounds) expected;
        for (const Draw& draw : script) {
            random.draws.push_back(draw.value);
            expected.emplace_back(draw.lowest, draw.highest);
        }
        game.selectedMission = codeOf(operation);
        const WarResult result = War::WarOP(game, random, cipher);
        EXPECT_EQ(random.bounds, expected);
        return result;
    }

    std::vector<std::string> posted() const { return cipher.openRecord(game.warDataFinal).value(); }

    // The posted list holds these figures and zeros otherwise.
    void expectPosted(std::initializer_list<combat::WarResultList::Figure> figures) const {
        combat::WarResultList list;
        list.write(figures);
        EXPECT_THAT(posted(), testing::ElementsAreArray(cipher.openRecord(list.seal("X", cipher)).value()));
    }

    const MCrypt cipher{"0123456789abcdef", "fedcba9876543210"};
    GameState game;
};

}  // namespace taldris::test
