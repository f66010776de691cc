/*
 * Runs spy missions on one GameState with scripted draws and compares result code, amount and
 * changed figures with worked numbers. Fields ending in X belong to the player, those ending in Y
 * to the target. State carries over from run to run within a test, so later expectations build on
 * what earlier runs left. The last test uses seeded random numbers instead, and checks that no
 * figure turns negative and that the sealed package opens to the same report.
 */
#include "espionage/spy_outcome.h"

#include <gmock/gmock.h>

#include "espionage/spy_admission.h"
#include "support/scripted_services.h"

namespace taldris::test {
namespace {

using enum SpyMission;
using Bounds = std::vector<std::pair<std::int64_t, std::int64_t>>;

struct SpyOutcome : testing::Test {
    SpyOutcome() {
        game.PlayerIDX = 1042;
        game.targetSelection = game.loadedTargetID = 7;
        game.MoneyX = 1000;
    }

    // Gives the result code and the amount. The first draw is the one against the chance.
    std::pair<int, int> run(SpyMission mission, std::deque<std::int64_t> draws) {
        random.draws = std::move(draws);
        random.bounds.clear();
        // Counted before the mission can use the draws up. Comparing it with the recorded bounds
        // makes a missing or an extra draw a failure, so a script of `{1}` also asserts that no
        // second draw took place.
        const std::size_t scripted = random.draws.size();
        game.selectedMission = codeOf(mission);
        Spy::prepareMission(game);
        Spy::resolveMission(game, *findSpyMission(mission), random);
        EXPECT_EQ(random.bounds.size(), scripted) << "draws of mission " << codeOf(mission);
        return {game.SpyIndex, game.DataHolder2};
    }

    GameState game;
    ScriptedRandom random;
};

TEST_F(SpyOutcome, EachMissionHasItsPriceAndItsChance) {
    struct Case {
        int mission, price, baseRate, perLevel, failure;
    };
    // Mission 1 as an example: levels 6 against 4 give 40 + 2 * 5 = 50, so 51 is the lowest draw
    // that fails. The result is code 2, and the price is still paid: 1000 - 25 = 975.
    const Case cases[] = {{1, 25, 40, 5, 2},   {2, 10, 60, 5, 4},    {3, 35, 35, 5, 6},   {4, 75, 15, 3, 8},
                          {5, 100, 10, 3, 10}, {6, 250, 17, 3, 12},  {7, 100, 13, 3, 14}, {8, 300, 8, 3, 16},
                          {9, 700, 5, 1, 18},  {10, 175, 7, 3, 20},  {11, 500, 1, 1, 22}, {13, 50, 18, 3, 27},
                          {16, 950, 3, 1, 33}, {17, 200, 10, 3, 35}, {18, 50, 5, 3, 37}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mission);
        game.MoneyX = 1000;
        game.TechEspionageX = 6;
        // Both sides get the same level because mission 17 is measured against the player's own
        // counter-espionage, not the target's.
        game.TechCounterEspionageX = game.TechCounterEspionageY = 4;
        const int rate = c.baseRate + 2 * c.perLevel;
        EXPECT_EQ(run(SpyMission{c.mission}, {rate + 1}), std::pair(c.failure, 0));
        EXPECT_EQ(std::tuple(game.DataHolder1, game.TechEspionageXSuccessRate, game.CompareSpyTech, game.MoneyX),
                  std::tuple(rate, 2 * c.perLevel, 2, 1000 - c.price));
    }
}

TEST_F(SpyOutcome, TheChanceIsNotClampedAndIncludesItsOwnDraw) {
    EXPECT_EQ(run(MilitaryIntelligence, {40}).first, 1);
    // Equal levels are recorded as a difference of 1, not 0.
    EXPECT_EQ(std::pair(game.TechEspionageXSuccessRate, game.CompareSpyTech), std::pair(0, 1));
    EXPECT_EQ(std::pair(game.attackerID, game.defenderID), std::pair(1042, 7));

    game.TechEspionageX = 20;
    EXPECT_EQ(run(MilitaryIntelligence, {100}).first, 1);
    EXPECT_EQ(game.DataHolder1, 140);

    // 40 + (20 - 30) * 5 = -10. The rate keeps its sign, while the 50 that the levels make up is
    // stored without one.
    game.TechCounterEspionageY = 30;
    EXPECT_EQ(run(MilitaryIntelligence, {1}).first, 2);
    EXPECT_EQ(std::pair(game.DataHolder1, game.TechEspionageXSuccessRate), std::pair(-10, 50));
}

TEST_F(SpyOutcome, JetsAndMissilesAreDestroyedWhileThereAreAny) {
    game.JetsY = 15;
    EXPECT_EQ(run(BombAirbase, {1, 12}), std::pair(7, 12));
    EXPECT_EQ(random.bounds, (Bounds{{1, 100}, {1, 12}}));
    // The scripted 9 exceeds the 3 jets left, so 3 is the amount. With none left, a passed chance
    // still ends in the failure code, without a second draw.
    EXPECT_EQ(run(BombAirbase, {1, 9}), std::pair(7, 3));
    EXPECT_EQ(run(BombAirbase, {1}), std::pair(8, 0));

    game.BallisticMissilesY = 40;
    EXPECT_EQ(run(SabotageMissiles, {1, 40}), std::pair(19, 40));
    EXPECT_EQ(random.bounds.back(), Bounds::value_type(1, 40));
    EXPECT_EQ(run(SabotageMissiles, {1}), std::pair(20, 0));
}

TEST_F(SpyOutcome, SabotageHitsTheDrawnWarheadOrElseTheFirstThatHasALevel) {
    struct Case {
        std::array<int, 3> before;
        int draw, hitType, amount;
        std::array<int, 3> after;
    };
    // In the fourth case the warhead has 2 levels, so a draw of 3 removes just 2. In the fifth,
    // the draw of 10 points to the third warhead, which has no level, and the first is hit
    // instead.
    const Case cases[] = {{{9, 9, 9}, 4, 1, 3, {6, 9, 9}},  {{9, 9, 9}, 5, 2, 3, {9, 6, 9}},
                          {{9, 9, 9}, 7, 2, 3, {9, 6, 9}},  {{9, 9, 2}, 8, 3, 2, {9, 9, 0}},
                          {{9, 9, 0}, 10, 1, 3, {6, 9, 0}}, {{0, 0, 4}, 1, 3, 3, {0, 0, 1}}};
    // A tuple of references: assigning to it writes the three levels into the game.
    auto levels = std::tie(game.TechNuclearWarHeadY, game.TechBiologicalWarHeadY, game.TechChemicalWarHeadY);
    EXPECT_EQ(run(SabotageTechnology, {1}), std::pair(10, 0));
    for (const Case& c : cases) {
        levels = std::tuple_cat(c.before);
        EXPECT_EQ(run(SabotageTechnology, {1, c.draw, 3}), std::pair(9, c.amount));
        EXPECT_EQ(random.bounds, (Bounds{{1, 100}, {1, 10}, {1, 5}}));
        EXPECT_EQ(game.spyHitTechType, c.hitType);
        EXPECT_EQ(levels, std::tuple_cat(c.after));
    }
}

TEST_F(SpyOutcome, ACyberAttackLeavesOneLevelButReportsThemAll) {
    const Field<int> byDraw[] = {&GameState::TechEducationY, &GameState::TechAgricultureY,
                                 &GameState::TechRoboticsY,  &GameState::TechSpaceY,
                                 &GameState::TechScienceY,   &GameState::TechUrbanizationY,
                                 &GameState::TechFactoriesY, &GameState::TechSearchY,
                                 &GameState::TechEspionageY, &GameState::TechCounterEspionageY};
    // Needed for the tenth draw, which attacks counter-espionage itself: 5 + (8 - 8) * 3 = 5 lets
    // the draw of 1 pass, whereas a spy without levels would have 5 - 24 = -19.
    game.TechEspionageX = 8;
    for (int draw = 1; draw <= 10; ++draw) {
        int& level = game.*byDraw[draw - 1];
        level = 8;
        // From level 8 a hit of 5 leaves 3. The next 5 reports the whole 3, yet one level stays.
        // At level 1 the mission fails with hit type 0, though its two further draws are still
        // made.
        EXPECT_EQ(run(CyberAttack, {1, draw, 5}), std::pair(36, 5));
        EXPECT_EQ(std::pair(level, game.spyHitTechType), std::pair(3, draw));
        EXPECT_EQ(run(CyberAttack, {1, draw, 5}), std::pair(36, 3));
        EXPECT_EQ(run(CyberAttack, {1, draw, 5}), std::pair(37, 0));
        EXPECT_EQ(std::pair(level, game.spyHitTechType), std::pair(1, 0));
    }
}

TEST_F(SpyOutcome, MoneyIsStolenUpToATenthOrDestroyedWhole) {
    game.MoneyY = 2599.5;
    EXPECT_EQ(run(StealMoney, {1, 259}), std::pair(13, 259));
    EXPECT_EQ(random.bounds.back(), Bounds::value_type(1, 259));
    EXPECT_EQ(std::pair(game.MoneyX, game.MoneyY), std::pair(1159.0, 2340.5));

    EXPECT_EQ(run(DamageEconomy, {1}), std::pair(11, 2340));
    EXPECT_EQ(game.MoneyY, 0);

    // A tenth of 5.5 is less than one unit, so the 5 whole units go without a second draw. The
    // remaining 0.5 is too little to steal.
    game.MoneyY = 5.5;
    EXPECT_EQ(run(StealMoney, {1}), std::pair(13, 5));
    EXPECT_EQ(run(StealMoney, {1}), std::pair(14, 0));
    EXPECT_EQ(game.MoneyY, 0.5);
}

TEST_F(SpyOutcome, AProtectionHoldsUntilTheTargetsClockReachesItsEnd) {
    game.MoneyY = 8;
    game.TurnsY = 33;
    game.TechSafeBankY = game.TechUzbekGuardsY = game.TechBlackOutY = 5000;
    game.serverTimeY = 4999;
    EXPECT_EQ(run(StealMoney, {1}), std::pair(14, 0));
    EXPECT_EQ(run(DamageEconomy, {1}), std::pair(12, 0));
    EXPECT_EQ(run(AssassinateLeader, {1}), std::pair(22, 0));
    EXPECT_EQ(run(Satellite, {}), std::pair(24, 0));
    EXPECT_EQ(game.MoneyY, 8);

    game.serverTimeY = 5000;
    EXPECT_EQ(run(AssassinateLeader, {1}), std::pair(21, 33));
    EXPECT_EQ(run(Satellite, {}), std::pair(23, 0));
}

TEST_F(SpyOutcome, TroopsDesertByWholeHundredsOfALargeEnoughArmy) {
    // 1001 holds ten whole hundreds, so a draw of 15 takes 15 * 10 = 150. An army of exactly 1000
    // is too small, but the second draw is made all the same.
    game.TroopsY = 1001;
    EXPECT_EQ(run(CauseDissension, {1, 15}), std::pair(15, 150));
    EXPECT_EQ(random.bounds.back(), Bounds::value_type(1, 15));
    EXPECT_EQ(game.TroopsY, 851);
    game.TroopsY = 1000;
    EXPECT_EQ(run(CauseDissension, {1, 15}), std::pair(16, 0));
}

TEST_F(SpyOutcome, ASmallCountryYieldsFewerRebels) {
    // Land of 550 or 500,000 civilians still makes a country small and halves the highest draw to
    // 2500. Land of 0 does not count as small.
    for (const auto& [land, civilians, most] : {std::tuple(550, 900'000, 2500), std::tuple(551, 500'000, 2500),
                                                std::tuple(551, 500'001, 5000), std::tuple(0, 500'001, 5000)}) {
        game.LandY = land;
        game.CiviliansY = civilians;
        run(SupportRebels, {1, 1000});
        EXPECT_EQ(random.bounds.back(), Bounds::value_type(1000, most));
    }
    // The four runs above moved 1000 civilians each. The 800 left cap the fifth: 4 * 1000 + 800 =
    // 4800 rebels.
    game.CiviliansY = 800;
    EXPECT_EQ(run(SupportRebels, {1, 1000}), std::pair(26, 800));
    EXPECT_EQ(std::tuple(game.CiviliansY, game.RebelsY), std::tuple(0, 4800));
}

TEST_F(SpyOutcome, InfiltrationWorksAtHomeAndDropsTheForeignTarget) {
    game.RebelsX = 1199;
    game.TechCounterEspionageX = 9;
    game.TechBlackOutY = 1;
    game.targetCountryFrame = 5;
    EXPECT_EQ(run(InfiltrateRebels, {10, 20}), std::pair(34, 220));
    EXPECT_EQ(random.bounds.back(), Bounds::value_type(5, 20));
    // The player's own counter-espionage is nine levels ahead. That is recorded as 9 * 3 = 27 but
    // not taken off the rate, which stays at 10, so the draw of 10 passes.
    EXPECT_EQ(std::tuple(game.DataHolder1, game.TechEspionageXSuccessRate, game.TargetBlackOut), std::tuple(10, 27, 0));
    EXPECT_EQ(std::tuple(game.targetSelection, game.loadedTargetID, game.targetCountryFrame, game.CountryNameF),
              std::tuple(1042, 0, 0, "x"));

    EXPECT_EQ(run(InfiltrateRebels, {10, 5}), std::pair(34, 979));
    EXPECT_EQ(run(InfiltrateRebels, {10, 5}), std::pair(35, 0));
    EXPECT_EQ(std::tuple(game.CiviliansX, game.RebelsX), std::tuple(1199, 0));
}

TEST_F(SpyOutcome, TheUavsChanceIsClampedBeforeTheGeneralAddsToIt) {
    struct Case {
        int uavLevel, antiAirLevel, antiAir, general, rate, difference;
    };
    // The rate is 20 plus 10 for each level of lead, held to 0..100; then general 21 adds 3 and
    // general 22 adds 5. Third case: 20 + 90 = 110 becomes 100, then 105. Fifth: 20 - 30 = -10
    // becomes 0, then 5. Without anti-air the rate is 100 even nine levels behind.
    const Case cases[] = {{3, 3, 1, 0, 20, 1},  {4, 3, 1, 0, 30, 1}, {12, 3, 1, 22, 105, 9},
                          {2, 3, 1, 21, 13, 1}, {0, 3, 1, 22, 5, 3}, {0, 9, 0, 0, 100, 9}};
    for (const Case& c : cases) {
        std::tie(game.TechUAVsX, game.TechAntiAirY, game.AntiAirY, game.GeneralsX) =
            std::tuple(c.uavLevel, c.antiAirLevel, c.antiAir, c.general);
        EXPECT_EQ(run(Uav, {std::min(c.rate, 100)}).first, 30);
        EXPECT_EQ(std::tuple(game.TechEspionageXSuccessRate, game.CompareSpyTech, game.DataHolder1, game.TechUAVsXCheck,
                             game.TechAntiAirYCheck),
                  std::tuple(c.rate, c.difference, 0, c.uavLevel, c.antiAirLevel));
    }
}

TEST_F(SpyOutcome, OnlyAntiAirWithTechnologyShootsAUavDown) {
    game.UAVsX = 3;
    game.AntiAirY = 1;
    EXPECT_EQ(run(Uav, {21}).first, 31);
    EXPECT_EQ(game.UAVsX, 3);

    game.TechAntiAirY = 1;
    EXPECT_EQ(run(Uav, {11}).first, 31);
    EXPECT_EQ(game.UAVsX, 2);

    // A blackout fails the flight with no draw and no loss, but its price of 1 is still due.
    game.TechBlackOutY = 1;
    EXPECT_EQ(run(Uav, {}).first, 31);
    EXPECT_EQ(std::pair(game.UAVsX, game.MoneyX), std::pair(2, 997.0));
}

TEST(SpyMissionsAtRandom, LeaveNoNegativeCountAndAPackageThatOpensAgain) {
    const MCrypt cipher("0123456789abcdef", "fedcba9876543210");
    SeededRandom random(7);
    for (int round = 0; round < 300; ++round) {
        const auto figure = [&](std::int64_t largest = INT_MAX) {
            return std::array{std::int64_t{0}, random.between(0, 20), random.between(0, largest),
                              largest}[random.between(0, 3)];
        };
        GameState game;
        const auto keys = joined({countryBlockKeys(CountrySide::Own), countryBlockKeys(CountrySide::Target)});
        forEachKey(game, keys, [&]<typename T>(const std::string&, T& value) {
            if constexpr (std::is_arithmetic_v<T>) value = static_cast<T>(figure(sizeof(T) == 8 ? INT64_MAX : INT_MAX));
        });
        // The missions of a round share one state, and the prices in the first test alone add up
        // to 3520. Without this, a poor player's money could drop below zero just by paying.
        game.MoneyX += 5000;
        game.CountryNameY = "Upper-Volga 2";
        for (const SpyMissionInfo& mission : spyMissions) {
            game.selectedMission = codeOf(mission.id);
            Spy::prepareMission(game);
            Spy::resolveMission(game, mission, random);
            forEachKey(game, keys, [&]<typename T>(const std::string& name, const T& value) {
                if constexpr (std::is_arithmetic_v<T>) {
                    ASSERT_GE(value, 0) << name;
                }
            });
            createDataPackage(game, cipher);
            ASSERT_EQ(openSpyNewsData(game.dataPackage, cipher), latestSpyReport(game));
        }
    }
}

}  // namespace
}  // namespace taldris::test
