/*
 * Replaces chance with scripts to pin down naval and underwater battles. A test arms side X, the
 * attacker, and side Y, then runs one operation through fight; a pair such as {2000, 1500} gives a
 * draw's upper bound and the number it yields, so the script also fixes the order of the draws.
 * The figures the battle reports are then compared. Losses stay in the game, so a second fight in
 * a test starts from what the first one left.
 */
#include "combat/sea_battles.h"

#include "combat/battlefield.h"

namespace taldris::test {
namespace {

using SeaBattles = Battlefield;

TEST_F(SeaBattles, ShipsShellTheTroopsBeforeTheFleetsTakeLosses) {
    game.ShipsX = 100;
    game.ShipsY = 40;
    game.TroopsY = 10'000;

    fight(NavalAttack, {{2000, 1500}, {10, 9}, {14, 3}, {100, 75}});

    // The last roll of 75 equals the chance in VarWinning and still wins, so that limit is
    // inclusive. Here 100 ships weigh 1000 and 40 weigh 400.
    expectPosted({{&R::VarShipsX, 1000},
                  {&R::VarShipsY, 400},
                  {&R::DataHolder1, 2},
                  {&R::VarWinning, 75},
                  {&R::VarCanHitTroopsY, 2000},
                  {&R::RandomTroopsY, 1500},
                  {&R::TroopsLostY, 1500},
                  {&R::VarCanHitShipsY, 10},
                  {&R::RandomShipsY, 9},
                  {&R::ShipsLostY, 9},
                  {&R::VarCanHitShipsX, 14},
                  {&R::RandomShipsX, 3},
                  {&R::ShipsLostX, 3},
                  {&R::RandomWin, 75},
                  {&R::WarWin, 1}});
}

TEST_F(SeaBattles, ALoneShipDoesLimitedDamageAndSinksWithoutADraw) {
    game.ShipsX = 1;
    game.TroopsY = 10'000;
    EXPECT_EQ(fight(NavalAttack, {{500, 1}, {100, 100}}).WarWin, 1);
    // Against a single soldier the script has no draw for troops, just the final roll, and even
    // its lowest value, 1, ends in defeat.
    game.TroopsY = 1;
    EXPECT_EQ(fight(NavalAttack, {{100, 1}}).WarWin, 0);
    game.ShipsY = 3;
    EXPECT_EQ(fight(NavalAttack, {{100, 1}}).ShipsLostX, 1);
}

TEST_F(SeaBattles, OnlyTheSmallerNavalBonusIsExact) {
    game.TechShipsY = 1;
    // This is 2^24 + 1, the first whole number a float cannot hold, so without a bonus the power
    // comes out one lower. With general 12 it is 16,777,217 * 1.05 = 17,616,077.85, cut to an odd
    // number that no float of this size can hold. With general 15 it stays below the exact
    // 18,454,938.7.
    game.ShipsY = 16'777'217;
    for (const auto& [general, power] :
         std::vector<std::pair<int, int>>{{0, 16'777'216}, {12, 17'616'077}, {15, 18'454'936}}) {
        game.GeneralsY = general;
        EXPECT_EQ(fight(NavalAttack, {{100, 1}}).VarShipsY, power);
    }
}

TEST_F(SeaBattles, DiversFightByTheirLevelAlone) {
    game.GeneralsX = 18;
    game.TroopsX = 60;
    game.TroopsY = 1'000'000;
    game.ShipsY = 2;

    // The powers ignore the head counts of 60 and 1,000,000: both sides stand at 500, and general
    // 18 adds a tenth to make 550. The last draw yields 3, but ShipsLostY is held to the 2 ships
    // there are.
    fight(DeepSeaAttack, {{30, 12}, {25, 20}, {100, 40}, {3, 3}});

    expectPosted({{&R::VarTroopsX, 550},
                  {&R::VarTroopsY, 500},
                  {&R::DataHolder1, 1},
                  {&R::VarWinning, 40},
                  {&R::VarCanHitTroopsX, 30},
                  {&R::VarCanHitTroopsY, 25},
                  {&R::TroopsLostX, 12},
                  {&R::TroopsLostY, 20},
                  {&R::RandomWin, 40},
                  {&R::ShipsLostY, 2},
                  {&R::WarWin, 1}});
    EXPECT_EQ(fight(DeepSeaAttack, {{30, 1}, {25, 1}, {100, 1}, {3, 1}}).WarWin, 0) << "no ships are left";
}

TEST_F(SeaBattles, AStealthAttackNeedsSurvivors) {
    game.SubmarinesX = 10;
    game.SubmarinesY = 4;
    game.AntiBallisticMissilesY = 70;

    // SubmarinesX can lose at most 1, so that loss takes no draw. The 9 survivors do 90 damage,
    // which bounds the last draw; its 80 is cut to the 70 missiles in stock.
    fight(StealthAttack, {{4, 3}, {100, 75}, {90, 80}});

    expectPosted({{&R::VarSubmarinesX, 100},
                  {&R::VarSubmarinesY, 40},
                  {&R::DataHolder1, 2},
                  {&R::VarWinning, 75},
                  {&R::VarCanHitSubmarinesX, 1},
                  {&R::RandomSubmarinesX, 1},
                  {&R::SubmarinesLostX, 1},
                  {&R::VarCanHitSubmarinesY, 4},
                  {&R::RandomSubmarinesY, 3},
                  {&R::SubmarinesLostY, 3},
                  {&R::TotalSubmarinesDamage, 90},
                  {&R::AntiBallisticMissilesRandomY, 80},
                  {&R::AntiBallisticMissilesLostY, 70},
                  {&R::RandomWin, 75},
                  {&R::WarWin, 1}});

    // The first draw sinks all 3 attacking submarines, so a final roll of 1 cannot win and no
    // missile draw follows.
    game.SubmarinesX = game.SubmarinesY = game.AntiBallisticMissilesY = 3;
    EXPECT_EQ(fight(StealthAttack, {{3, 3}, {3, 1}, {100, 1}}).WarWin, 0);
}

TEST(SubmarinesAttack, SinksAsManyCarriersAsItDraws) {
    for (const auto& [draw, left] : std::vector<std::pair<int, int>>{{0, 2}, {1, 1}, {3, 0}}) {
        combat::Combatant attacker{.submarines = {4}};
        attacker.level(TechnologyId::Submarines) = 1;
        combat::Combatant defender{.ships = {20}, .carriers = {2}};
        ScriptedRandom random;
        // The roll of 100 still succeeds. The carrier draw may be 0 and may exceed the 2 carriers
        // present; a draw of 3 must leave 0, not -1.
        random.draws = {100, 5, draw};

        EXPECT_TRUE(combat::WarAttackByUnit::SubmarinesAttack(attacker, defender, random).success);

        EXPECT_EQ(random.bounds, (decltype(random.bounds){{1, 100}, {1, 8}, {0, 3}}));
        EXPECT_EQ(defender.ships.count, 15);
        EXPECT_EQ(defender.carriers.count, left);
    }
}

TEST_F(SeaBattles, AStormQuartersOnlyTheAttacker) {
    game.GeneralsX = 12;
    game.ShipsX = 100;           // 2,200
    game.SubmarinesX = 7;        // 210
    game.AircraftCarriersX = 3;  // 450, and a quarter of the sum is 715
    game.ShipsY = 20;            // 400
    game.SubmarinesY = 10;       // 300
    game.AircraftCarriersY = 5;  // 750

    // The attacker's 2200 + 210 + 450 = 2860 shrinks to 715 against an undivided 1450, which
    // leaves a chance of 15. The first three bounds are thirds of its fleets, rounded down: 33, 2
    // and 1.
    fight(StormAtSea, {{33, 30}, {2, 2}, {1, 1}, {100, 15}});

    expectPosted({{&R::VarShipsX, 2200},
                  {&R::VarSubmarinesX, 210},
                  {&R::VarShipsY, 400},
                  {&R::VarSubmarinesY, 300},
                  {&R::VarWinning, 15},
                  {&R::VarCanHitShipsX, 33},
                  {&R::RandomShipsX, 30},
                  {&R::ShipsLostX, 30},
                  {&R::VarCanHitSubmarinesX, 2},
                  {&R::RandomSubmarinesX, 2},
                  {&R::SubmarinesLostX, 2},
                  {&R::AircraftCarriersLostX, 1},
                  {&R::RandomWin, 15},
                  {&R::WarWin, 1}});
}

TEST_F(SeaBattles, AStormRoundsAHalfToEvenAndCanEndInABlockade) {
    game.TechShipsX = game.TechShipsY = 1;
    game.ShipsY = 1;  // a power of 2
    game.ShipsX = 5;  // 2.5 becomes 2
    EXPECT_EQ(fight(StormAtSea, {{1, 1}, {100, 100}}).VarWinning, 35);
    game.ShipsX = 7;  // 3.5 becomes 4
    EXPECT_EQ(fight(StormAtSea, {{100, 1}}).VarWinning, 60);
    // The roll of 1 was within the chance of 60, yet a win of this size imposes no blockade; the
    // 44 ships below do.
    EXPECT_EQ(game.BlockadeY, 0);

    game.ShipsX = 44;
    fight(StormAtSea, {{1, 1}, {100, 100}});
    EXPECT_EQ(game.BlockadeY, 1);
}

}  // namespace
}  // namespace taldris::test
