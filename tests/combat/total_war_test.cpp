/*
 * Checks total war from the opening strikes through the land battle to the spoils. The ten strikes
 * run first and shrink the armies that later strikes and the land battle meet, so one draw more or
 * fewer early on shifts the rest of a script. The land battle then settles the winner, and the
 * loser pays in factories, land and money. The Spoils tests call the judging and payment functions
 * directly, with combatants instead of a whole game.
 */
#include "combat/battlefield.h"
#include "combat/spoils.h"
#include "core/units.h"

namespace taldris::test {
namespace {

struct TotalWarTest : Battlefield {
    // A war without aircraft, guns or fleets: each of the ten strikes only rolls.
    WarResult fightOnLand(const std::vector<Draw>& landDraws) {
        // With nothing to fight with, a strike uses up just its success roll, so ten entries bring
        // the script to the first land draw. A test that adds weapons able to strike cannot use
        // this helper, because their extra draws would come in between.
        std::vector<Draw> script(10, {100, 100});
        script.insert(script.end(), landDraws.begin(), landDraws.end());
        return fight(TotalWar, script);
    }
};

TEST_F(TotalWarTest, EachStrikeMeetsWhatTheEarlierOnesLeft) {
    struct Army {
        UnitId unit;
        int own, target, ownAfter, targetAfter;
    };
    // The last two numbers are what remains after strikes and land battle together. For APCs on
    // side Y, draws of 100 and 50 in the strikes and 25 on land add up to 175, which takes 300
    // down to 125.
    const Army armies[] = {
        {UnitId::APCs, 1000, 300, 992, 125},   {UnitId::Tanks, 500, 200, 496, 100},
        {UnitId::Robots, 100, 50, 98, 35},     {UnitId::AntiAir, 20, 50, 15, 40},
        {UnitId::Artillery, 100, 60, 95, 25},  {UnitId::Jets, 100, 30, 90, 24},
        {UnitId::Helicopters, 40, 12, 36, 10}, {UnitId::Ships, 60, 10, 60, 0},
        {UnitId::Submarines, 30, 6, 30, 2},    {UnitId::AircraftCarriers, 5, 4, 5, 2},
    };
    for (const Army& army : armies) {
        // unitInfo yields pointers to members of the game state, so one loop can arm both sides
        // with each kind of unit.
        game.*unitInfo(army.unit).count = army.own;
        game.*unitInfo(army.unit).targetCount = army.target;
    }
    game.TroopsX = 100'000;
    game.TroopsY = 40'000;
    game.LandY = 1500;
    // The odd half shows that money is taken in whole units and the fraction stays with the loser:
    // 12,345.5 - 615 = 11,730.5.
    game.MoneyY = 12'345.5;
    game.fGoldY = game.totalFactoriesY = 4;

    // clang-format off
    fight(TotalWar, {
        {100, 1}, {5, 2}, {2000, 1000}, {200, 100}, {100, 50}, {11, 10}, {90, 10},  // jets
        {100, 51}, {6, 6}, {24, 5},
        {100, 40}, {10, 4}, {72, 50}, {72, 30}, {36, 20}, {36, 10},                 // helicopters
        {100, 41}, {3, 2},
        {4000, 3000}, {10, 10}, {12, 4}, {100, 75},                                 // artillery
        {400, 400}, {3, 1}, {10, 5}, {100, 1},
        {3, 3}, {100, 100}, {10, 10}, {3, 2, 0},                                    // submarines
        {100, 1},
        {9000, 6000}, {100, 100},                                                   // ships
        {100, 1},
        {2845, 600}, {15'000, 12'000}, {28, 8}, {75, 25}, {14, 4}, {60, 20}, {2, 2}, {20, 5}, {100, 70},  // land
        {150, 65}, {5, 3},                                                          // factories
    });

    // The land figures show what the strikes left. Side Y loses 1000, 3000 and 6000 troops before
    // the land battle, so 30,000 remain, weighing 300,000, and half of them can be hit. Side X has
    // lost 400, hence 996,000. Level 5 takes five for each full hundred: 14 * 5 = 70 of 1495 free
    // land and 123 * 5 = 615 of the money. CheckTroopsLost is the difference in losses, 22,000 -
    // 1000.
    expectPosted({
        {&R::TroopsLostX, 1000}, {&R::TroopsLostY, 22'000}, {&R::APCsLostX, 8}, {&R::APCsLostY, 175},
        {&R::TanksLostX, 4}, {&R::TanksLostY, 100}, {&R::RobotsLostX, 2}, {&R::RobotsLostY, 15},
        {&R::ArtilleryLostX, 5}, {&R::ArtilleryLostY, 35}, {&R::AntiAirLostX, 5}, {&R::AntiAirLostY, 10},
        {&R::HelicoptersLostX, 4}, {&R::HelicoptersLostY, 2}, {&R::JetsLostX, 10}, {&R::JetsLostY, 6},
        {&R::ShipsLostY, 10}, {&R::SubmarinesLostY, 4}, {&R::AircraftCarriersLostY, 2},

        {&R::VarJetsX, 1000}, {&R::VarCanHitJetsX, 11}, {&R::RandomJetsX, 10},
        {&R::AntiAirRangeY, 500}, {&R::VarCanHitAntiAirY, 12}, {&R::RandomAntiAirY, 10},
        {&R::VarJetsY, 300}, {&R::VarCanHitJetsY, 6}, {&R::RandomJetsY, 6}, {&R::VarBombing, 50},
        {&R::AntiAirRangeX, 200}, {&R::VarCanHitAntiAirX, 2}, {&R::RandomAntiAirX, 5},
        {&R::WarWinPlayerXBombingRaid, 1}, {&R::WarWinPlayerXSeekAndDestroy, 1}, {&R::WarWinPlayerXArtilleryBarrage, 1},
        {&R::WarWinPlayerXSubmarinesAttack, 1}, {&R::WarWinPlayerXNavalAttack, 1},

        {&R::VarTroopsX, 996'000}, {&R::VarTroopsY, 300'000}, {&R::LandPowerX, 1'131'000}, {&R::LandPowerY, 333'600},
        {&R::DataHolder1, 3}, {&R::VarWinning, 70}, {&R::RandomWin, 70},
        {&R::VarCanHitTroopsX, 2845}, {&R::RandomTroopsX, 600}, {&R::VarCanHitTroopsY, 15'000},
        {&R::RandomTroopsY, 12'000}, {&R::VarCanHitAPCsX, 28}, {&R::RandomAPCsX, 8}, {&R::VarCanHitAPCsY, 75},
        {&R::RandomAPCsY, 25}, {&R::RandomTanksX, 4}, {&R::VarCanHitTanksY, 60}, {&R::RandomTanksY, 20},

        {&R::WarWin, 1}, {&R::winnerPlayer, 1}, {&R::CheckTroopsLost, 21'000}, {&R::LevelWinning, 5},
        {&R::randomDestroyedFactoriesY, 65}, {&R::DestroyedFactoriesTypeY, 8}, {&R::DestroyedFactoriesY, 3},
        {&R::totalFreeLandCanConquer, 1495}, {&R::LandLostY, 70}, {&R::MoneyLostY, 615},
    });
    // clang-format on
    for (const Army& army : armies) {
        EXPECT_EQ(game.*unitInfo(army.unit).count, army.ownAfter) << unitInfo(army.unit).stem;
        EXPECT_EQ(game.*unitInfo(army.unit).targetCount, army.targetAfter) << unitInfo(army.unit).stem;
    }
    // What the loser pays goes to the winner in full: side X started with no land or money and
    // ends with 70 and 615.
    EXPECT_THAT((std::tuple{game.TroopsX, game.LandX, game.MoneyX}), testing::FieldsAre(99'000, 70, 615));
    EXPECT_THAT((std::tuple{game.TroopsY, game.LandY, game.MoneyY, game.fGoldY, game.totalFactoriesY}),
                testing::FieldsAre(18'000, 1430, 11'730.5, 1, 1));
}

TEST_F(TotalWarTest, WinningTheRollWithoutTroopsIsADefeat) {
    game.TroopsX = 4;
    game.TanksX = game.TanksY = 1000;
    game.LandX = 1000;
    game.MoneyX = 300;

    // The draw of 4 kills the last attacking troops. The final 1 would win the roll, but without
    // troops the victory passes to side Y, and X pays at level 1: 10 of 1000 land and 3 of 300
    // money.
    const WarResult result = fightOnLand({{4, 4}, {200, 1}, {250, 1}, {100, 1}});

    EXPECT_THAT((std::tuple{result.winnerPlayer, result.WarWin, game.WarWin}), testing::FieldsAre(2, 0, 0));
    EXPECT_THAT((std::tuple{result.LandLostX, result.MoneyLostX, game.LandY}), testing::FieldsAre(10, 3, 10));
}

TEST_F(TotalWarTest, TheOnlyNavyLeftImposesABlockade) {
    // At technology level 0 the ships and submarines exist but take no part in the strikes, so the
    // script of fightOnLand still fits while both navies survive to the end.
    game.TechShipsX = game.TechSubmarinesY = 0;  // the fleets cannot fight
    for (const auto& [ships, submarines] : std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
        game.ShipsX = ships;
        game.SubmarinesY = submarines;
        const WarResult result = fightOnLand({{100, 1}});
        // A side is blockaded when the enemy alone still has a navy; with a vessel on both sides
        // or on neither, nobody is.
        EXPECT_EQ(result.BlockadeX, submarines > ships);
        EXPECT_EQ(result.BlockadeY, ships > submarines);
    }
}

TEST_F(TotalWarTest, PowersBeyond32BitsAreComparedAsTheyAre) {
    game.GeneralsY = 20;
    game.TechRobotsX = game.TechRobotsY = 1000;
    game.RobotsX = 100'000;  // 3,000 million
    game.RobotsY = 200'000;  // 6,300 million with the general

    const WarResult result = fightOnLand({{33'333, 1}, {18'181, 1}, {100, 100}});

    // The reported powers are capped at INT32_MAX and look equal, but the chance of 15 comes from
    // the uncapped 3,000 against 6,300 million. Capping before the comparison would make the sides
    // even.
    EXPECT_THAT((std::tuple{result.VarWinning, result.LandPowerX, result.LandPowerY}),
                testing::FieldsAre(15, INT32_MAX, INT32_MAX));
}

TEST(Spoils, TheLevelOfAVictoryFollowsTheLosersArmy) {
    struct Case {
        int troops, reserves, margin, totalWar, skirmish;
    };
    // The margin is the loser's troop losses minus the winner's. A loser with at most 10,000
    // troops and 100,000 reserves gives the top level whatever the margin; one reservist more and
    // the margin decides. Further cases sit on both sides of a limit, such as 5000 for level 2 and
    // 5001 for level 3.
    for (const Case& c :
         {Case{10'000, 100'000, 0, 10, 3}, Case{10'000, 100'001, 0, 1, 0}, Case{10'001, 0, -5, 1, 1},
          Case{10'001, 0, 1, 2, 1}, Case{10'001, 0, 5000, 2, 1}, Case{10'001, 0, 5001, 3, 1},
          Case{10'001, 0, 20'001, 5, 2}, Case{10'001, 0, 100'000, 8, 3}, Case{10'001, 0, 100'001, 9, 3}}) {
        const combat::Combatant winner{.troops = {1, 100}};
        const combat::Combatant loser{.troops = {c.troops, 100 + c.margin}, .reserves = {c.reserves}};
        EXPECT_EQ(combat::judgeTotalWar(true, winner, loser).level, c.totalWar) << c.margin;
        // The flag tells whether the first combatant won, so swapping flag and combatants together
        // must give the same level.
        EXPECT_EQ(combat::judgeTotalWar(false, loser, winner).level, c.totalWar) << c.margin;
        EXPECT_EQ(combat::judgeSkirmish(true, winner, loser).level, c.skirmish) << c.margin;
    }
}

TEST(Spoils, LittleFreeLandIsLostInFixedSteps) {
    ScriptedRandom random;
    // Below 100 the loss is a fixed step: 7 is lost whole, 10 to 49 cost 10, and 50 to 99 cost 25.
    // From 100 on, the level counts for each full hundred, so at level 2 an area of 1099 costs 10
    // * 2 = 20. Money follows the hundreds too, and 99.99 costs nothing.
    for (const auto& [land, lost] :
         std::vector<std::pair<int, int>>{{7, 7}, {10, 10}, {49, 10}, {50, 25}, {99, 25}, {100, 2}, {1099, 20}}) {
        combat::Combatant winner;
        combat::Combatant loser{.land = land, .money = 99.99, .civilians = {1'000'000'000}};
        loser.level(TechnologyId::Urbanization) = 1;
        const auto paid = combat::calcLostForLoser(2, winner, loser, random);
        EXPECT_EQ(paid.land, lost) << land;
        EXPECT_EQ(paid.money, 0);
    }
    // Without factories the loser's payment must not touch the random source, or later draws would
    // shift.
    EXPECT_THAT(random.bounds, testing::IsEmpty());
}

TEST_F(TotalWarTest, FactoriesAreDrawnByResourceNumber) {
    // Gold is number 8 and titanium 7, so titanium comes before gold although its field is set
    // after it here, and the draw of 70 falls on titanium.
    game.fWoodX = game.fGoldX = game.fTitaniumX = 1;
    game.totalFactoriesX = 3;
    EXPECT_EQ(fightOnLand({{100, 1}, {150, 70}, {1, 1}}).DestroyedFactoriesTypeX, 7);
    EXPECT_EQ(game.fTitaniumX, 0);

    // The last titanium factory is gone and the total is not reset, so the draw up to 150 still
    // happens. With no kind left to hit, the type is 0 and no draw for a number follows.
    game.fWoodX = game.fGoldX = 0;
    EXPECT_EQ(fightOnLand({{100, 1}, {150, 150}}).DestroyedFactoriesTypeX, 0);
}

}  // namespace
}  // namespace taldris::test
