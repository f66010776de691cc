/*
 * Pins down the arithmetic of land use and the wording of search results and tax rates, without
 * screens or a server.
 */
#include "economy/land_rules.h"

#include <gmock/gmock.h>

#include "support/language_scene.h"

namespace taldris {
namespace {

TEST(LandRules, CiviliansTakeLandByUrbanization) {
    // Urbanization 0 gives 0 instead of a division by zero.
    EXPECT_EQ(Factories::calcUsedLandCivilians(1'000'000, 0), 0);
    // One land holds 199 civilians per urbanization level, 1990 at level 10. 1989 therefore take
    // none and 3980 take 2.
    EXPECT_EQ(Factories::calcUsedLandCivilians(1989, 10), 0);
    EXPECT_EQ(Factories::calcUsedLandCivilians(3980, 10), 2);
    EXPECT_EQ(Factories::calcUsedLandCivilians(-3980, 10), 0);
    EXPECT_EQ(Factories::calcUsedLandCivilians(INT64_MAX, 1), INT32_MAX);
}

TEST(LandRules, FreeLandIsWhatFactoriesAndCiviliansLeave) {
    GameState game;
    game.fWoodX = 2;
    game.fIronX = -1;
    game.fRareMineralsX = 10;
    game.CiviliansX = 99'500;
    game.TechUrbanizationX = 10;
    game.LandX = 150;
    // Iron's -1 counts as none, so 12 factories x 5 = 60, civilians take 50, together 110, and 150
    // - 110 = 40 is free.
    EXPECT_THAT(Factories::landUse(game), testing::FieldsAre(60, 50, 110, 40));
    game.LandX = 100;
    EXPECT_EQ(Factories::landUse(game).free, 0);
    game.fGoldX = INT32_MAX;
    // Sums beyond an int stop at INT32_MAX instead of wrapping round.
    EXPECT_THAT(Factories::landUse(game), testing::FieldsAre(INT32_MAX, 50, INT32_MAX, 0));
}

TEST(LandRules, WordsASearchAndTheIncome) {
    const test::LanguageScene scene;
    EXPECT_EQ(Factories::exploreLandResultsText(7), "Your surveyors found a new deposit: Titanium");
    EXPECT_EQ(Factories::exploreLandResultsText(0), "Your surveyors found no deposit this time.");
    EXPECT_EQ(Factories::exploreLandResultsText(16), Factories::exploreLandResultsText(0));
    // Each point of the second argument adds 0.000001 to the government's rate: 0.000100 +
    // 0.000025.
    EXPECT_EQ(Economy::GovernmentTaxByCivilian(4, 25), "0.000125");
    EXPECT_EQ(Economy::GovernmentTaxByCivilian(1, 0), "0.000120");
    EXPECT_EQ(Economy::GovernmentTaxByCivilian(9, 3), "0.000003");
}

}  // namespace
}  // namespace taldris
