/*
 * Checks raids by jets, helicopter attacks and Blackjack with every random draw fixed. A test
 * fills game, calls fight with the draws in the order the rules must ask for them, and compares
 * the returned figures, the posted record or what is left in game. Losses and levels carry over
 * from one fight to the next within a test, unless the test sets them again.
 */
#include "combat/battlefield.h"

namespace taldris::test {
namespace {

using AirBattles = Battlefield;

TEST_F(AirBattles, ARaidOnTheMilitaryUsesTheAttackersGeneralOnBothSides) {
    game.GeneralsX = 14;
    game.GeneralsY = 7;
    game.JetsX = 100;
    game.AntiAirY = 50;
    game.TroopsY = 5000;
    game.APCsY = 120;
    game.TanksY = 300;

    // After the roll of 75 comes a factor: 3 times the jets' power of 1100 gives the limit of 3300
    // for troops. The draw of 150 APCs stops at the 120 there. The batteries come last, as their
    // limit of 93 is the 100 jets less the 7 just lost.
    fight(BombMilitary, {{100, 75}, {5, 3}, {3300, 2000}, {200, 150}, {100, 40}, {11, 7}, {93, 20}});

    expectPosted(
        {{&R::JetsSent, 100},         {&R::VarJetsX, 1100},     {&R::AntiAirRange, 515}, {&R::DataHolder1, 2},
         {&R::VarBombing, 75},        {&R::RandomWin, 75},      {&R::WarWin, 1},         {&R::RandomTroopsY, 2000},
         {&R::TroopsLostY, 2000},     {&R::RandomAPCsY, 150},   {&R::APCsLostY, 120},    {&R::RandomTanksY, 40},
         {&R::TanksLostY, 40},        {&R::VarCanHitJetsX, 11}, {&R::RandomJetsX, 7},    {&R::JetsLostX, 7},
         {&R::VarCanHitAntiAirY, 12}, {&R::RandomAntiAirY, 20}, {&R::AntiAirLostY, 20},  {&R::TotalJetsDamage, 93}});
    EXPECT_THAT((std::vector<std::int64_t>{game.JetsX, game.AntiAirY, game.TroopsY, game.APCsY, game.TanksY}),
                testing::ElementsAre(93, 30, 3000, 0, 260));
}

TEST_F(AirBattles, AntiAirAloneIsASuccessOnlyForARaidOnTheMilitary) {
    for (const auto operation : {BombMilitary, BombWarheadPrograms}) {
        game.JetsX = game.AntiAirY = 4;  // equal powers
        game.TanksY = 1;                 // too few to find
        // Neither raid finds a target, as the fixture leaves the warhead programs at 0. All four
        // jets fall, so the batteries' loss needs no draw.
        const WarResult result = fight(operation, {{100, 40}, {4, 4}});
        EXPECT_EQ(result.JetsLostX, 4);
        EXPECT_EQ(result.AntiAirLostY, 1) << "even the last jet takes one with it";
        EXPECT_EQ(result.WarWin, operation == BombMilitary);
    }
}

TEST_F(AirBattles, ARaidOnIndustryFallsBackOnTheFirstTechnologyWorthBombing) {
    game.JetsX = 50;
    game.TechEducationY = game.TechJetsY = 5;
    for (const auto& [draw, type] : std::vector<std::pair<int, int>>{{41, 2}, {45, 11}, {73, 2}, {91, 22}, {98, 25}}) {
        const WarResult result = fight(BombIndustry, {{100, 100}, {100, draw}, {4, 2}});
        EXPECT_EQ(result.TypeIndustryLostY, type) << draw;
        EXPECT_EQ(result.RandomIndustrialTarget, draw);
        EXPECT_EQ(result.IndustryLostY, 2);
        EXPECT_EQ(result.TotalJetsDamage, 4);
    }
    // The draws 41 and 73 both hit type 2, so agriculture falls from 10 to 8 to 6, while
    // submarines are hit once.
    EXPECT_EQ(game.TechAgricultureY, 6);
    EXPECT_EQ(game.TechSubmarinesY, 8);

    // With everything at level 5 a target is still drawn, but no draw for the damage follows and
    // the raid fails.
    for (const auto& technology : technologies) game.*technology.targetLevel = 5;
    EXPECT_EQ(fight(BombIndustry, {{100, 100}, {100, 1}}).WarWin, 0);
}

TEST_F(AirBattles, ARaidDestroysOneWarheadProgram) {
    game.JetsX = 100;
    game.TechNuclearWarHeadY = game.TechChemicalWarHeadY = 20;

    // A raid takes the whole program, from 20 to 0: nuclear first, then chemical, and the third
    // raid finds none.
    const WarResult first = fight(BombWarheadPrograms, {{100, 1}});
    EXPECT_EQ(first.NuclearLostY, 1);
    EXPECT_EQ(first.ChemicalLostY, 0);
    EXPECT_EQ(game.TechNuclearWarHeadY, 0);
    EXPECT_EQ(game.TechChemicalWarHeadY, 20);
    EXPECT_EQ(fight(BombWarheadPrograms, {{100, 1}}).ChemicalLostY, 1);
    EXPECT_EQ(fight(BombWarheadPrograms, {{100, 1}}).WarWin, 0);
}

TEST_F(AirBattles, CarriersLimitTheJetsWhereThereIsNoBase) {
    game.allowToBombY = 1;
    game.JetsX = 100;
    game.AircraftCarriersX = 2;
    game.TechAircraftCarriersX = 3;
    game.CiviliansY = 1000;

    // Two carriers at level 3 take 2 * 3 * 10 = 60 jets. The factor of 2 then gives 60 * 2 = 120
    // as the limit for civilians, from the jets sent and not from their power.
    fight(BombCivilians, {{100, 100}, {5, 2}, {120, 90}});
    expectPosted({{&R::CanDeployJets, 60},
                  {&R::JetsSent, 60},
                  {&R::JetLeftInBases, 40},
                  {&R::VarJetsX, 600},
                  {&R::VarBombing, 100},
                  {&R::RandomWin, 100},
                  {&R::TotalJetsDamage, 120},
                  {&R::CiviliansLostY, 90},
                  {&R::WarWin, 1}});

    game.JetsY = 6;
    EXPECT_EQ(fight(Blackjack, {{6, 5}, {6, 1}, {100, 100}}).JetsSent, 6);
    EXPECT_EQ(game.JetsX, 95);

    // Without carriers a raid on the warhead programs still sends all 95 jets, but a Blackjack
    // sends none until allowToWarY is set.
    game.JetsY = game.AircraftCarriersX = 0;
    EXPECT_EQ(fight(BombWarheadPrograms, {{100, 1}}).JetsSent, 95);
    EXPECT_EQ(fight(Blackjack, {{100, 1}}).JetsSent, 0);
    game.allowToWarY = 1;
    EXPECT_EQ(fight(Blackjack, {{100, 1}}).JetsSent, 95);
}

TEST_F(AirBattles, AirDefenseThinsOutOverVastLandAndOnlyARaidRoundsIt) {
    struct Case {
        int batteries, land, againstJets, againstHelicopters;
    };
    game.TechAntiAirY = 1;
    // The last case is 2^24 + 1, the first whole number that a float cannot hold: against jets it
    // comes out as 2^24, against helicopters it stays exact.
    for (const Case& c : {Case{1'000'000, 10'000'999, 1'000'000, 1'000'000},
                          Case{1'000'000, 16'000'000, 88'913, 88'913}, Case{16'777'217, 1, 16'777'216, 16'777'217}}) {
        game.AntiAirY = c.batteries;
        game.LandY = c.land;
        EXPECT_EQ(fight(BombCivilians, {{100, 1}}).AntiAirRange, c.againstJets);
        EXPECT_EQ(fight(SeekAndDestroy, {{100, 1}}).AntiAirRange, c.againstHelicopters);
    }
}

TEST_F(AirBattles, HelicoptersRollFirstAndLoseNoMoreThanThereAreBatteries) {
    game.HelicoptersX = 40;
    game.AntiAirY = 1;
    game.TechAntiAirY = 300;
    game.APCsY = game.ArtilleryY = game.RobotsY = 50;
    game.TanksY = 1;

    // The single battery can bring down only one helicopter, whatever its level. The 39 left set
    // the later limits: 2 * 39 = 78 for APCs, then 39 each for artillery and robots. The 60 APCs
    // drawn stop at the 50 there.
    fight(SeekAndDestroy, {{100, 50}, {1, 1}, {78, 60}, {39, 5}, {39, 6}});

    expectPosted({{&R::VarHelicoptersX, 400},
                  {&R::AntiAirRange, 300},
                  {&R::DataHolder1, 1},
                  {&R::VarBombing, 50},
                  {&R::RandomWin, 50},
                  {&R::WarWin, 1},
                  {&R::VarCanHitHelicoptersX, 1},
                  {&R::RandomHelicoptersX, 1},
                  {&R::HelicoptersLostX, 1},
                  {&R::RandomAPCsY, 60},
                  {&R::APCsLostY, 50},
                  {&R::RandomArtilleryY, 5},
                  {&R::ArtilleryLostY, 5},
                  {&R::RobotsLostY, 6}});

    game.ArtilleryY = game.RobotsY = 0;
    EXPECT_EQ(fight(SeekAndDestroy, {{100, 1}, {1, 1}}).WarWin, 0) << "nothing is left to hit";
}

TEST_F(AirBattles, ABlackjackDestroysMissilesByTheSizeOfTheArsenal) {
    game.GeneralsY = 17;
    // The loss rises in steps, and 100 and 101 lie on either side of one: 10 against 50. A stock
    // of 7 loses all 7, and with no missiles the operation fails in spite of the same roll.
    for (const auto& [missiles, destroyed] :
         std::vector<std::pair<int, int>>{{250, 100}, {101, 50}, {100, 10}, {7, 7}, {0, 0}}) {
        game.JetsX = 23;  // a loss limit of 1
        game.JetsY = 10;
        game.BallisticMissilesY = missiles;
        fight(Blackjack, {{2, 2}, {100, 75}});
        expectPosted({{&R::JetsSent, 23},
                      {&R::VarJetsX, 230},
                      {&R::VarJetsY, 110},
                      {&R::DataHolder1, 2},
                      {&R::VarWinning, 75},
                      {&R::VarCanHitJetsX, 1},
                      {&R::VarCanHitJetsY, 2},
                      {&R::JetsLostY, 2},
                      {&R::RandomWin, 75},
                      {&R::BallisticMissilesLostY, destroyed},
                      {&R::WarWin, destroyed > 0}});
        EXPECT_EQ(game.BallisticMissilesY, missiles - destroyed);
    }
}

}  // namespace
}  // namespace taldris::test
