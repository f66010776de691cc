/*
 * Checks artillery barrages, fights with rebels and border skirmishes with every random draw
 * fixed. Losses are drawn before the success roll, and what the outcome moves, such as land or
 * people changing sides, is drawn after it. A second fight in a test starts from what the first
 * left in game.
 */
#include "combat/battlefield.h"

namespace taldris::test {
namespace {

using LandBattles = Battlefield;

TEST_F(LandBattles, ArtilleryShellsTheReservesWhenTheyFarOutnumberTheTroops) {
    // The switch lies just above three times the troops: at 3 * 9000 = 27,000 the troops are still
    // the target.
    for (const int reserves : {27'000, 27'001}) {
        const bool onTroops = reserves == 27'000;
        // For the troops 9000 / 5 = 1800 holds. A fifth of 27,001 would be 5400, so the reserves
        // get 4 * 1000 = 4000.
        const int limit = onTroops ? 1800 : 4000;  // a fifth, and at most four times the power
        game.ArtilleryX = 100;
        game.ArtilleryY = 30;
        game.TroopsY = 9000;
        game.ReservesY = reserves;

        fight(ArtilleryBarrage, {{limit, 1000}, {10, 8}, {6, 2}, {100, 100}});

        // Losses of the reserves are posted under the troops' names, so only the limit differs
        // between the two passes.
        expectPosted({{&R::VarArtilleryX, 1000},
                      {&R::VarArtilleryY, 300},
                      {&R::DataHolder1, 3},
                      {&R::VarWinning, 100},
                      {&R::VarCanHitTroopsY, limit},
                      {&R::RandomTroopsY, 1000},
                      {&R::TroopsLostY, 1000},
                      {&R::VarCanHitArtilleryY, 10},
                      {&R::RandomArtilleryY, 8},
                      {&R::ArtilleryLostY, 8},
                      {&R::VarCanHitArtilleryX, 6},
                      {&R::RandomArtilleryX, 2},
                      {&R::ArtilleryLostX, 2},
                      {&R::RandomWin, 100},
                      {&R::WarWin, 1}});
        EXPECT_EQ(game.TroopsY, onTroops ? 8000 : 9000);
        EXPECT_EQ(game.ReservesY, onTroops ? 27'000 : 26'001);
    }
}

TEST_F(LandBattles, ABarrageWithLimitsOfOneDoesNothing) {
    game.ArtilleryX = game.ArtilleryY = 9;
    game.TroopsY = 19;
    // A limit of one brings no draw, so the script holds the success roll alone. VarWinning is 55
    // although the roll was 1, and the barrage still fails.
    const WarResult result = fight(ArtilleryBarrage, {{100, 1}});
    EXPECT_EQ(result.VarWinning, 55);
    EXPECT_EQ(result.ArtilleryLostX + result.ArtilleryLostY + result.TroopsLostY, 0);
    EXPECT_EQ(result.WarWin, 0);
}

TEST_F(LandBattles, BeatenRebelsGoHome) {
    game.GeneralsX = 4;
    game.TechTroopsX = 20;
    game.TroopsX = game.RebelsX = 50'000;
    game.CiviliansX = 100;

    // The first draw sets the rebels' level, 20 - 9 = 11. The next two are percentages of the
    // 20,000 who fight on each side: 10 costs 2000 troops, 25 costs 5000 rebels. The 60,000 drawn
    // to leave stop at the 45,000 rebels remaining, who become civilians.
    fight(FightRebels, {{15, 9}, {20, 10}, {40, 25}, {100, 85}, {2'500'000, 60'000}});

    expectPosted({{&R::VarTroopsFightX, 20'000},
                  {&R::VarRebelsFightY, 20'000},
                  {&R::TroopsTechRandom, 9},
                  {&R::RebelsTech, 11},
                  {&R::VarTroopsX, 440'000},
                  {&R::VarTroopsY, 220'000},
                  {&R::DataHolder1, 2},
                  {&R::VarWinning, 85},
                  {&R::VarCanHitTroopsX, 20},
                  {&R::VarCanHitTroopsY, 40},
                  {&R::TroopsLostX, 2000},
                  {&R::TroopsLostY, 5000},
                  {&R::RebelsLeaving, 45'000},
                  {&R::RandomWin, 85},
                  {&R::WarWin, 1}});
    EXPECT_EQ(game.TroopsX, 48'000);
    EXPECT_EQ(game.RebelsX, 0);
    EXPECT_EQ(game.CiviliansX, 45'100);
}

TEST_F(LandBattles, UnopposedRebelsRecruitCivilians) {
    game.TechTroopsX = 15;
    game.RebelsX = 10;
    game.CiviliansX = 500;

    // With no troops there are no losses to draw. The rebels are posted at level 1, not at 15 - 3
    // = 12, and the last draw moves 200 civilians over to them.
    fight(FightRebels, {{15, 3}, {100, 1}, {100'000, 200}});

    expectPosted({{&R::VarRebelsFightY, 10},
                  {&R::TroopsTechRandom, 3},
                  {&R::RebelsTech, 1},
                  {&R::VarTroopsY, 10},
                  {&R::RandomWin, 1},
                  {&R::RebelsJoin, 200}});
    EXPECT_EQ(game.RebelsX, 210);
    EXPECT_EQ(game.CiviliansX, 300);
}

TEST_F(LandBattles, ASkirmishIsFoughtByPartOfTheArmyForLandThatNobodyUses) {
    game.GeneralsX = 21;
    game.TroopsX = 20'000;
    game.APCsX = 500;
    game.TroopsY = 3000;
    game.APCsY = 100;
    game.LandX = 50;
    game.LandY = 1100;
    game.fIronY = 10;
    game.CiviliansY = 199'000;  // on 100 of the land

    // Half of the 20,000 troops attack. Power adds troops and APCs: 110,000 + 500 * 40 = 130,000
    // against 30,000 + 100 * 40 = 34,000, which rounds down to a ratio of 3. The last draw is the
    // land that changes hands.
    fight(BorderSkirmish, {{285, 200}, {1500, 900}, {14, 4}, {50, 30}, {100, 70}, {27, 21}});

    expectPosted({{&R::TroopsXAttack, 10'000}, {&R::TroopsYDefend, 3000},    {&R::APCsXAttack, 500},
                  {&R::APCsYDefend, 100},      {&R::VarTroopsX, 110'000},    {&R::VarTroopsY, 30'000},
                  {&R::LandPowerX, 130'000},   {&R::LandPowerY, 34'000},     {&R::DataHolder1, 3},
                  {&R::VarWinning, 70},        {&R::VarCanHitTroopsX, 285},  {&R::RandomTroopsX, 200},
                  {&R::TroopsLostX, 200},      {&R::VarCanHitTroopsY, 1500}, {&R::RandomTroopsY, 900},
                  {&R::TroopsLostY, 900},      {&R::VarCanHitAPCsX, 14},     {&R::RandomAPCsX, 4},
                  {&R::APCsLostX, 4},          {&R::VarCanHitAPCsY, 50},     {&R::RandomAPCsY, 30},
                  {&R::APCsLostY, 30},         {&R::RandomWin, 70},          {&R::WarWin, 1},
                  {&R::LevelWinning, 3},       {&R::totalFreeLandHave, 950}, {&R::howMuchLandCanLose, 27},
                  {&R::LandLostY, 21}});
    EXPECT_EQ(game.TroopsX, 19'800);
    EXPECT_EQ(game.LandX, 71);
    EXPECT_EQ(game.LandY, 1079);
}

TEST_F(LandBattles, ALostSkirmishCostsTheAttackersLand) {
    game.TroopsX = game.TroopsY = 50'000;
    game.LandX = 7;
    // The attacker loses 900 troops and the defender 100, and the difference of 800 stands in
    // CheckTroopsLost.
    const WarResult result = fight(BorderSkirmish, {{2500, 900}, {2000, 100}, {100, 36}, {7, 7}});
    EXPECT_EQ(result.LevelWinning, 1);
    EXPECT_EQ(result.CheckTroopsLost, 800);
    EXPECT_EQ(result.LandLostX, 7);
    EXPECT_EQ(game.LandY, 7);

    game.LandX = 99;
    // Losses of 1 on each side leave no difference, and no land draw follows although the attacker
    // has 99 to lose.
    EXPECT_EQ(fight(BorderSkirmish, {{2500, 1}, {2000, 1}, {100, 36}}).LandLostX, 0);
}

}  // namespace
}  // namespace taldris::test
