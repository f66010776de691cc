/*
 * Checks missile strikes, cyber attacks and the weather weapon with every random draw fixed. The
 * tests follow a strike through its defenses, the limits on its damage and what it costs the
 * attacker. Fights in one test share game, so a later one meets the damage of those before it.
 */
#include "combat/battlefield.h"

namespace taldris::test {
namespace {

using RemoteStrikes = Battlefield;

TEST_F(RemoteStrikes, MissilesPassLasersThenInterceptors) {
    game.BallisticMissilesX = 120;
    game.selectedQuantity = 105;
    game.TechEnergyY = 2;
    game.AntiBallisticMissilesY = 30;
    game.CiviliansY = 80'000;

    // Lasers stop 17 of the 105 missiles, so 88 are posted as launched, and 30 interceptors leave
    // 58. The victims per missile are drawn once for the whole strike: 58 * 1000 = 58,000. All 105
    // leave the stock.
    fight(NuclearMissiles, {{25, 17, 10}, {1'000'000, 1000}});

    expectPosted({{&R::BallisticWarHead, 5},
                  {&R::InterceptedByLasers, 17},
                  {&R::HowManyBallisticMissilesLaunched, 88},
                  {&R::HowManyAntiBallisticMissilesUsed, 30},
                  {&R::HowManyBallisticMissilesHit, 58},
                  {&R::VarCanHitCiviliansY, 1'000'000},
                  {&R::RandomCiviliansY, 1000},
                  {&R::CiviliansLostY, 58'000},
                  {&R::CiviliansYBefore, 80'000},
                  {&R::WarWin, 1}});
    EXPECT_EQ(game.BallisticMissilesX, 15);
    EXPECT_EQ(game.AntiBallisticMissilesY, 0);
    EXPECT_EQ(game.CiviliansY, 22'000);
}

TEST_F(RemoteStrikes, InterceptorsCanStopEveryMissile) {
    game.BallisticMissilesX = 3;
    game.selectedQuantity = 5;
    game.TechEnergyY = 1;
    game.AntiBallisticMissilesY = 7;

    // Lasers at level 1 make no draw, and as every missile is stopped, there is none for victims
    // either.
    fight(ChemicalMissiles, {});

    expectPosted({{&R::BallisticWarHead, 2},
                  {&R::HowManyBallisticMissilesLaunched, 5},
                  {&R::HowManyAntiBallisticMissilesUsed, 5}});
    EXPECT_EQ(game.AntiBallisticMissilesY, 2);
    EXPECT_EQ(game.BallisticMissilesX, 0);
}

TEST_F(RemoteStrikes, EachWarheadHasItsVictims) {
    struct Case {
        WarOperation operation;
        int warhead, perMissile, civilians, troops;
    };
    // Each draw takes its highest value, times 5000 missiles: 100 * 5000 = 500,000. The nuclear
    // product of five billion stops at two billion, although nine billion civilians are there. The
    // case on troops must stay last, as the check after the loop needs TroopsY at 0.
    for (const auto& [operation, warhead, perMissile, civilians, troops] :
         {Case{ConventionalMissiles, 1, 100, 500'000, 0}, Case{ChemicalMissiles, 2, 1000, 5'000'000, 0},
          Case{BiologicalMissiles, 3, 50'000, 250'000'000, 0}, Case{NuclearMissiles, 5, 1'000'000, 2'000'000'000, 0},
          Case{MissilesOnTroops, 1, 200, 0, 700}}) {
        game.selectedQuantity = 5000;
        game.CiviliansY = 9'000'000'000;
        game.TroopsY = 700;
        const WarResult result = fight(operation, {{perMissile, perMissile}});
        EXPECT_EQ(result.BallisticWarHead, warhead);
        EXPECT_EQ(result.CiviliansLostY, civilians);
        EXPECT_EQ(result.TroopsLostY, troops);
        EXPECT_EQ(result.RandomCiviliansY, troops > 0 ? 0 : perMissile);
    }
    EXPECT_EQ(fight(MissilesOnTroops, {{200, 1}}).WarWin, 0) << "no troops are left";
}

TEST_F(RemoteStrikes, ACyberAttackNeverTakesTheFirstLevel) {
    game.TechEducationX = 250;
    game.GeneralsX = 10;  // makes it 270
    game.TechEducationY = 260;
    game.TechShipsY = 3;

    fight(CyberAttack, {{100, 16}});
    expectPosted({{&R::DataHolder1, 15}});

    // A roll equal to the chance of 15 succeeds, where 16 failed. Ships at level 3 can lose 2 at
    // most, so the next attack finds them at level 1 and fails without a third draw.
    fight(CyberAttack, {{100, 15}, {13, 9}, {2, 2}});
    expectPosted({{&R::DataHolder1, 15},
                  {&R::RandomIndustrialTarget, 9},
                  {&R::IndustryLostY, 2},
                  {&R::TypeIndustryLostY, 21},
                  {&R::WarWin, 1}});
    EXPECT_EQ(game.TechShipsY, 1);

    fight(CyberAttack, {{100, 15}, {13, 9}});
    expectPosted({{&R::DataHolder1, 15}, {&R::RandomIndustrialTarget, 9}});

    EXPECT_EQ(fight(CyberAttack, {{100, 1}, {13, 13}, {5, 5}}).TypeIndustryLostY, 10);
    EXPECT_EQ(game.TechMilitaryIndustryY, 5);
}

TEST_F(RemoteStrikes, TheWeatherWeaponReachesFurtherInALargerCountry) {
    // The pairs 1000 and 1001, and 10,000 and 10,001, lie on either side of a step. No land at all
    // gets the highest limit.
    for (const auto& [land, limit] : std::vector<std::pair<int, int>>{
             {0, 250'000}, {1000, 10'000}, {1001, 25'000}, {7500, 150'000}, {10'000, 200'000}, {10'001, 250'000}}) {
        game.LandY = land;
        game.CiviliansY = 4000;
        game.MoneyX = 600;
        game.MoneyY = 1099.5;
        fight(WeatherControl, {{limit, 5000, 100}, {50, 20}});
        expectPosted({{&R::CiviliansYBefore, 4000},
                      {&R::RandomCiviliansY, 5000},
                      {&R::CiviliansLostY, 4000},
                      {&R::MoneyLostY, 20},
                      {&R::WarWin, 1}});
        EXPECT_EQ(game.MoneyX, 100);
        EXPECT_EQ(game.MoneyY, 1079.5);
    }
    game.MoneyY = 1.5;
    // Money this low goes without a draw. The reported loss drops the fraction, 1 and then 0, yet
    // nothing of the 1.5 is left.
    EXPECT_EQ(fight(WeatherControl, {{250'000, 100, 100}}).MoneyLostY, 1);
    EXPECT_EQ(fight(WeatherControl, {{250'000, 100, 100}}).MoneyLostY, 0);
    EXPECT_EQ(game.MoneyY, 0);
}

}  // namespace
}  // namespace taldris::test
