/*
 * Checks the build limits on a bare GameState, with no screen or server: the room for Troops case
 * by case, then a weapon's resource limit and what building one consumes.
 */
#include "weapons/build_rules.h"

#include <gmock/gmock.h>

namespace taldris {
namespace {

using testing::FieldsAre;

TEST(BuildRules, TroopsAreLimitedByTheArmyShareThePeopleAndTheIndustry) {
    struct Case {
        std::int64_t civilians;
        int government, upkeep;
        std::int64_t troops, room;
    };
    // 500 troops and room for 1500 make 2000, so 2001 troops leave 0, not -1. The second row
    // changes only the government.
    const Case cases[] = {
        {10'099, 2, 1, 500, 1500},    {10'099, 9, 1, 500, 500}, {10'099, 2, 1, 2001, 0}, {0, 2, 5, 0, 0},
        {300, 2, 5, 0, 300},           // never more than there are civilians
        {INT64_MAX, 8, 0, 0, 10'000},  // the cap
    };
    for (const Case& c : cases) {
        GameState game;
        game.TechMilitaryIndustryX = 2;
        game.CiviliansX = c.civilians;
        game.GovernmentTypeX = c.government;
        game.TechArmyUpkeepX = c.upkeep;
        game.TroopsX = c.troops;
        EXPECT_THAT(Factories::canBuildUnits(game, unitInfo(UnitId::Troops)), FieldsAre(c.room, 10'000));
    }
}

TEST(BuildRules, AWeaponIsLimitedByItsScarcestResourceAndConsumesItsRecipe) {
    GameState game;
    game.TechMilitaryIndustryX = 1;
    // With plenty of everything else, 7 gas holds APCs to 3, and negative gold holds Jets to 0.
    for (const ResourceInfo& resource : resources) game.*resource.stock = 1000;
    game.rGoldX = -5;
    game.rGasX = 7;
    EXPECT_THAT(Factories::canBuildUnits(game, unitInfo(UnitId::APCs)), FieldsAre(3, 350));
    EXPECT_THAT(Factories::canBuildUnits(game, unitInfo(UnitId::Jets)), FieldsAre(0, 24));

    Factories::useResourcesToBuild(game, unitInfo(UnitId::UAVs), 1);
    // One UAV takes 12 wood, 1 titanium and 6 gas.
    EXPECT_EQ(std::tuple(game.UAVsX, game.rWoodX, game.rIronX, game.rTitaniumX, game.rGoldX, game.rGasX),
              std::tuple(1, 988, 1000, 999, -5, 1));
}

}  // namespace
}  // namespace taldris
