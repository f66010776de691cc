/*
 * Fights battles with the device's code and books them with the server's, to check that both reach
 * the same figures. War::WarOP leaves its outcome sealed in warDataFinal, and the server opens
 * that text to apply the losses. The fixture's attack joins the two halves: it fights on a copy of
 * the player's country and posts only the sealed text, so the stored countries change through the
 * server alone.
 */
#include <gmock/gmock.h>

#include <set>

#include "combat/combatant.h"
#include "combat/war.h"
#include "server/areas/war.h"
#include "server/areas/war_losses.h"
#include "server/countries.h"
#include "support/practice_world.h"
#include "war/operations.h"

namespace taldris::test {
namespace {

using combat::Side;
using server::Json;

// Troops and reserves count as one, as they do in a result.
Json figuresOf(GameState country) {
    // Works on its own copy and empties the reserves into the troops, so that 80 troops with 20
    // reserves compare equal to 100 troops with none.
    country.TroopsX += std::exchange(country.ReservesX, 0);
    return server::objectOf(country, ownCountryKeys());
}

GameState countryOfStrength(int strength) {
    GameState country;
    server::endowCountry(country, strength);
    return country;
}

struct PracticeWar : testing::Test {
    // Members are initialised in the order of their declaration, which matters here: the world
    // needs the services, and both the cipher and the player need the world.
    ScriptedServices services;
    PracticeWorld practice{services};
    const MCrypt cipher{practice.settings.secretKey, practice.settings.IV};
    const int player = practice.join();

    // The attacker's device after the battle.
    GameState fight(GameState device, const GameState& defender, WarOperation operation, int missiles) {
        // A device keeps its enemy in the target fields of its own state, so the defender's own
        // figures are copied there first. After WarOP that one state holds the outcome for both
        // sides.
        combat::writeCountry(device, Side::Target, combat::readCountry(defender, Side::Own));
        device.selectedMission = codeOf(operation);
        device.selectedQuantity = missiles;
        War::WarOP(device, services.random, cipher);
        return device;
    }

    // Accepts any text as the sealed result, so a test can also post one that no battle produced.
    Json post(int target, WarOperation operation, const std::string& sealed) {
        return practice.post("war_update_data", {{"targetCountry", std::to_string(target)},
                                                 {"selectedMission", std::to_string(codeOf(operation))},
                                                 {"warDataFinal", sealed}});
    }

    Json attack(int target, WarOperation operation, int missiles = 0) {
        return post(target, operation,
                    fight(practice.country(player), practice.country(target), operation, missiles).warDataFinal);
    }
};

TEST_F(PracticeWar, TheSealedResultAloneLeavesBothCountriesAsTheDeviceHasThem) {
    for (const OperationInfo& info : warOperations()) {
        // Pairs a much weaker, a much stronger and two closely matched attackers with their
        // defenders, so that each operation is tried from both sides of the balance.
        for (const auto& [own, other] : {std::pair{100, 400}, {400, 100}, {900, 800}, {800, 900}}) {
            GameState attacker = countryOfStrength(own);
            GameState defender = countryOfStrength(other);
            const GameState device = fight(attacker, defender, info.operation, 45);
            GameState target = defender;
            // Moves the enemy as the device sees it back into a country's own fields, the form in
            // which the server's defender can be compared with it.
            combat::writeCountry(target, Side::Own, combat::readCountry(device, Side::Target));

            // Both countries are still as they were before the battle, because fight changed only
            // its copy. Any loss that the sealed text does not carry therefore shows up as a
            // difference below.
            server::applyLosses(info.operation, *openWarNewsData(device.warDataFinal, cipher), attacker, defender);
            // The diff of equal objects is an empty array; comparing its dump makes a failure
            // print the fields that differ.
            EXPECT_EQ(Json::diff(figuresOf(attacker), figuresOf(device)).dump(), "[]") << info.code();
            EXPECT_EQ(Json::diff(figuresOf(defender), figuresOf(target)).dump(), "[]") << info.code();
        }
    }
}

TEST_F(PracticeWar, ABattleCostsItsTurnsAndStartsItsCooldown) {
    const GameState before = practice.country(player);
    EXPECT_EQ(attack(14, WarOperation::ConventionalMissiles, 30)["success"], 1);
    EXPECT_EQ(practice.country(player).TurnsX, before.TurnsX - 20);
    EXPECT_EQ(practice.country(player).BallisticMissilesX, before.BallisticMissilesX - 30);

    // One second short of a full day after the first battle. The refusal returns the time at which
    // that battle was fought, and the next second ends the wait.
    services.clock.now += 86'399;
    const Json refusal = attack(15, WarOperation::MissilesOnTroops, 5);
    EXPECT_EQ(refusal["success"], 2);
    EXPECT_EQ(refusal["user"], services.clock.now - 86'399);
    services.clock.now += 1;
    // This order is refused for another reason than the cooldown, and it starts none: the order
    // after it is accepted in the same second.
    EXPECT_EQ(attack(15, WarOperation::NuclearMissiles, 5)["success"], 16);
    EXPECT_EQ(attack(15, WarOperation::MissilesOnTroops, 5)["success"], 1);
}

TEST_F(PracticeWar, AnOrderThatNoClientGivesIsRejected) {
    // Three orders share the answer 5: a text that the cipher did not seal, an attack on oneself
    // and a fight against the rebels aimed at another country.
    EXPECT_EQ(post(14, WarOperation::TotalWar, "abcd")["success"], 5);
    EXPECT_EQ(attack(player, WarOperation::TotalWar)["success"], 5);
    EXPECT_EQ(attack(14, WarOperation::FightRebels)["success"], 5);
    EXPECT_EQ(attack(14, WarOperation::SwarmUAV)["success"], 8);
}

TEST_F(PracticeWar, APastAttackIsNewsForItsTargetButCostsItNothing) {
    practice.world.transact([&](server::Transaction& world) {
        const GameState before = world.described(player);
        // Country 20 is the attacker and the player its target, so the news counter that rises is
        // the player's.
        server::recordBattle(world, {20, player, WarOperation::BorderSkirmish}, 0);
        const auto sealed = world.sql.value<std::string>("SELECT missionData FROM war_news ORDER BY idNews DESC");
        // The entry must open with the same cipher that fight seals its results with.
        EXPECT_TRUE(openWarNewsData(sealed, cipher));
        EXPECT_EQ(world.described(player).WarNews, before.WarNews + 1);
        EXPECT_EQ(world.country(player).TroopsX, before.TroopsX);
    });
}

TEST_F(PracticeWar, RandomTargetsVaryAndAreWithinRange) {
    std::set<int> proposed;
    for (int attempt = 0; attempt < 10; ++attempt) {
        const Json target = practice.payloadOf("war_get_random_countries");
        EXPECT_EQ(target["allowToWar"], 1);
        proposed.insert(target["playerID"].get<int>());
    }
    // The set drops repeats, so ten requests must have brought at least three different countries.
    EXPECT_GT(proposed.size(), 2U);
    EXPECT_FALSE(proposed.contains(player));
}

}  // namespace
}  // namespace taldris::test
