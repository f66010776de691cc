/*
 * Pins the text inside a sealed spy report, field by field, and shows which damage to that text is
 * tolerated and which makes the report unreadable.
 */
#include "espionage/spy_report.h"

#include <gmock/gmock.h>

#include "core/comma_text.h"

namespace taldris::test {
namespace {

const MCrypt cipher("0123456789abcdef", "fedcba9876543210");

// Seals any text with the cipher that opens it again, so the tests can feed the reader contents
// that createDataPackage would not write.
std::optional<SpyReport> opened(std::string_view plainText) {
    return openSpyNewsData(cipher.sealRecord(Functions::convertStringToArray2(plainText)), cipher);
}

TEST(SpyDataPackage, KeepsItsOrderItsHyphensAndItsNegativeRates) {
    GameState game;
    std::tie(game.selectedMission, game.targetSelection, game.LeaderNameY, game.LeaderTitleY, game.CountryNameY) =
        std::tuple(9, 7, "Ana-Maria", 3, "Far,Land");
    std::tie(game.targetCountryFrame, game.LeaderNameF, game.LeaderTitleF, game.CountryNameF) =
        std::tuple(8, "Bo", 4, "Near Land");
    std::tie(game.SpyIndex, game.DataHolder1, game.DataHolder2, game.TechEspionageXSuccessRate, game.CompareSpyTech,
             game.spyHitTechType, game.TechEspionageX, game.TechCounterEspionageY, game.TechUAVsXCheck,
             game.TechAntiAirYCheck, game.TargetBlackOut, game.TargetUzbekGuards, game.TargetSafeBank) =
        std::tuple(18, -10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21);
    createDataPackage(game, cipher);

    EXPECT_EQ(Functions::convertArrayToString2(*cipher.openRecord(game.dataPackage)),
              "9,7,Ana-Maria,3,Far Land,8,Bo,4,Near Land,18,-10,11,12,13,14,15,16,17,18,19,20,21");
    EXPECT_EQ(cipher.openProof(game.cHashedKey), cipher.openRecord(game.dataPackage));
    // The comma in the name was written as a space, since a comma separates fields. The game's own
    // name must match that before the reports can be equal.
    game.CountryNameY = "Far Land";
    EXPECT_EQ(openSpyNewsData(game.dataPackage, cipher), latestSpyReport(game));
}

TEST(SpyDataPackage, ForgivesValuesButNotCharacters) {
    // A word where a number belongs leaves the field at its default, blanks around a number are
    // dropped, and absent fields keep their defaults.
    EXPECT_EQ(opened("4,seven,Ada, 2 "), (SpyReport{.selectedMission = 4, .LeaderNameY = "Ada", .LeaderTitleY = 2}));
    // After 21 commas comes the 22nd and last field; the two fives beyond it are ignored.
    EXPECT_EQ(opened("1" + std::string(21, ',') + "1,5,5")->TargetSafeBank, 1);
    EXPECT_FALSE(opened("4,7,A.da"));
    EXPECT_FALSE(openSpyNewsData("not hex", cipher));
    EXPECT_FALSE(openSpyNewsData("abcd", cipher));
}

}  // namespace
}  // namespace taldris::test
