/*
 * Posts sealed mission results to the practice server and checks its reply codes and what it books
 * in its database. The device reports an outcome, and the server holds it against the countries as
 * they stand before it accepts it with code 1. A mission sent for its effect also unlocks a later
 * request, such as the list of last actions or of shipments. Cooldowns follow the scripted clock,
 * which moves only when a test moves it.
 */
#include <gmock/gmock.h>

#include "espionage/spy_report.h"
#include "support/practice_world.h"

namespace taldris::test {
namespace {

constexpr int targetId = 20;

struct SpyWorld : testing::Test {
    // The cipher belongs to the server's world and is reached through a transaction, hence the
    // detour. Just the four fields set here differ from a fresh GameState.
    Form package(SpyMission mission, int result, int amount = 0, int target = targetId) {
        GameState device;
        std::tie(device.selectedMission, device.SpyIndex, device.DataHolder2, device.targetSelection) =
            std::tuple(static_cast<int>(mission), result, amount, target);
        practice.world.transact([&](server::Transaction& world) { createDataPackage(device, world.cipher); });
        return {{"dataPackage", device.dataPackage}};
    }

    int send(const Form& form) { return practice.codeOf("spy_update_data", form); }

    void change(int playerId, const std::function<void(GameState&)>& edit) {
        practice.world.transact([&](server::Transaction& world) { edit(world.country(playerId)); });
    }

    ScriptedServices services;
    PracticeWorld practice{services};
    // Joining needs the world, so this member has to stay below `practice`, which in turn is built
    // on `services`.
    const int player = practice.join();
    const Form aboutTarget{{"targetID", std::to_string(targetId)}};
};

TEST_F(SpyWorld, AMissionIsBookedOnBothCountriesAndStartsItsCooldown) {
    const GameState before = practice.country(targetId);
    const int turns = practice.country(player).TurnsX;
    const Form bombing = package(SpyMission::BombAirbase, 7, 12);
    EXPECT_EQ(send(bombing), 1);
    EXPECT_EQ(practice.country(targetId).JetsX, before.JetsX - 12);
    EXPECT_EQ(practice.country(player).TurnsX, turns - 5);
    practice.world.transact([&](server::Transaction& world) {
        EXPECT_EQ(world.sql.value<std::string>("SELECT missionData FROM spy_news WHERE attackerID = ?", player),
                  bombing[0].second);
    });

    const auto start = services.clock.now;
    // The cooldown lasts 300 seconds: at 299 the mission is refused with code 2 and the time the
    // cooldown began, and one second later the same package is accepted again.
    services.clock.now += 299;
    const auto refusal = practice.post("spy_update_data", bombing);
    EXPECT_EQ(refusal["success"], 2);
    EXPECT_EQ(refusal["user"], std::to_string(start));
    ++services.clock.now;
    EXPECT_EQ(send(bombing), 1);
}

TEST_F(SpyWorld, NoMoreIsStolenThanTheTargetHas) {
    change(targetId, [](GameState& target) { target.MoneyX = 40.5; });
    change(player, [](GameState& spy) { spy.MoneyX = 100; });
    // The claimed million is cut to the 40 whole units that the target has, so 0.5 stays behind.
    EXPECT_EQ(send(package(SpyMission::StealMoney, 13, 1'000'000)), 1);
    EXPECT_EQ(practice.country(targetId).MoneyX, 0.5);
    EXPECT_LT(practice.country(player).MoneyX, 100'000);
}

TEST_F(SpyWorld, ForgedAndOutdatedMissionsAreRefused) {
    // Code 13 is a result of StealMoney and does not fit EconomicIntelligence. The next two name
    // the player themselves and a country that does not exist.
    EXPECT_EQ(send(package(SpyMission::EconomicIntelligence, 13, 5)), 3);
    EXPECT_EQ(send(package(SpyMission::StealMoney, 13, 5, player)), 3);
    EXPECT_EQ(send(package(SpyMission::StealMoney, 13, 5, 9999)), 3);

    change(targetId, [&](GameState& target) { target.TechBlackOutX = services.clock.now + 1; });
    // Success is impossible while the target's blackout lasts, so 23 is refused. The failure code
    // 24 gets past that check and reaches the ones for turns and money.
    EXPECT_EQ(send(package(SpyMission::Satellite, 23)), 9);
    change(player, [](GameState& spy) { spy.TurnsX = 4; });
    EXPECT_EQ(send(package(SpyMission::Satellite, 24)), 8);
    // The turns are still 4 here, so the answer 7 shows that money is checked before turns.
    change(player, [](GameState& spy) { spy.MoneyX = 99; });
    EXPECT_EQ(send(package(SpyMission::Satellite, 24)), 7);
}

TEST_F(SpyWorld, LastActionsAreShownOnlyToWhoHasRiggedTheElections) {
    EXPECT_EQ(practice.codeOf("spy_get_last_actions", aboutTarget), 4);
    send(package(SpyMission::RigElections, 32));
    const auto actions = practice.payloadOf("spy_get_last_actions", aboutTarget)["PackageData"];
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(actions.empty());
    practice.world.transact([&](server::Transaction& world) {
        for (const auto& action : actions) {
            const auto report = openSpyNewsData(action["missionData"].get<std::string>(), world.cipher);
            EXPECT_EQ(action["attackerID"], targetId);
            EXPECT_EQ(action["defenderCountryName"], report.value().CountryNameY);
        }
    });
}

TEST_F(SpyWorld, AShipmentThatAUavHasSeenCanBeAttackedOnce) {
    EXPECT_EQ(practice.codeOf("spy_send_uav", aboutTarget), 4);
    EXPECT_EQ(practice.codeOf("spy_commando_attack", {{"shipmentID", "1"}}), 3);
    send(package(SpyMission::Uav, 30));
    const auto shipment = practice.payloadOf("spy_send_uav", aboutTarget)["PackageData"][0];
    const Form order{{"shipmentID", shipment["idShipment"].dump()}};

    const GameState before = practice.country(player);
    const auto outcome = practice.payloadOf("spy_commando_attack", order);
    EXPECT_EQ(outcome["troops"], before.TroopsX - outcome["TroopsLostX"].get<int>());
    EXPECT_EQ(outcome["SenderCountryName"], shipment["senderCountryName"]);
    EXPECT_EQ(practice.country(player).TurnsX, before.TurnsX - 7);

    const auto list = practice.payloadOf("spy_send_uav", aboutTarget);
    // The attack may be won or lost, and both endings are accepted: the shipment's status becomes
    // 2 after a victory and stays 0 after a defeat.
    EXPECT_EQ(list["PackageData"][0]["shipmentStatus"], outcome["WarWin"] == 1 ? 2 : 0);
    EXPECT_EQ(list["coolDownTime"], services.clock.now);
    EXPECT_EQ(practice.codeOf("spy_commando_attack", order), 2);
}

}  // namespace
}  // namespace taldris::test
