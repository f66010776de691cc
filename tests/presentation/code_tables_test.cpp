/*
 * Checks the functions that turn a numeric code into a text, a picture name or a share, along with
 * those that work out and write remaining times and rate a lost country. Whole tables are walked
 * by valuesOf, which proves that each code has a value of its own and that numbers outside the
 * table get the fallback. The other tests pin single values at the borders, where an off-by-one or
 * an overflow would show.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <climits>
#include <set>

#include "core/units.h"
#include "presentation/map.h"
#include "presentation/player.h"
#include "presentation/text.h"
#include "support/language_scene.h"

namespace taldris {
namespace {

struct CodeTables : testing::Test, test::LanguageScene {};

// A table whose codes run from 1 to `count`.
struct Table {
    std::string (*lookUp)(int);
    int count;
    std::string fallback;
};

// Every code has a value of its own, and every other number has the fallback.
std::set<std::string> valuesOf(const Table& table) {
    // Probes the numbers just outside the table and the limits of int, where an index worked out
    // as code - 1 could overflow.
    for (const int code : {INT_MIN, 0, table.count + 1, INT_MAX}) EXPECT_EQ(table.lookUp(code), table.fallback);
    // The fallback goes in first, so a code within the table that yields it fails as a duplicate
    // too.
    std::set<std::string> values{table.fallback};
    for (int code = 1; code <= table.count; ++code) {
        EXPECT_TRUE(values.insert(table.lookUp(code)).second) << table.lookUp(code) << " serves twice";
    }
    return values;
}

// The pattern has to match the whole text, so an empty text fails as well as one with a digit.
TEST_F(CodeTables, EveryCodeHasItsOwnEnglishText) {
    const Table tables[] = {
        {Map::CountryText, 208, text(Key::GAMEDETX3)},          {Map::leaderTitleText, 35, text(Key::multiplayer10)},
        {Map::governmentTypeText, 8, text(Key::multiplayer12)}, {Map::factoryTypeText, 15, text(Key::resource1)},
        {Map::weaponTypeText, 13, text(Key::GAMEDETX48)},       {Map::weaponBuildTypeText, 14, text(Key::GAMEDETX48)},
        {Player::getContactAllowText, 4, text(Key::none)},
    };
    for (const Table& table : tables) {
        // A key without English shows its name, and in these families that holds a digit.
        for (const auto& name : valuesOf(table)) EXPECT_THAT(name, testing::MatchesRegex("[^0-9]+"));
    }
}

TEST_F(CodeTables, EveryCodeHasItsOwnPicture) {
    const Table tables[] = {
        {Map::CountryLeaderImage, 208, "leader_unknown"}, {Map::CountryImage, 208, "flag_unknown"},
        {Map::resourceImage, 15, "icons_resources"},      {Map::factoryImage, 15, "icons_factories"},
        {Map::weaponImage, 13, "m_buyweapons"},           {Map::weaponBuildImage, 14, "m_buyweapons"},
    };
    // Added by hand, because valuesOf returns only the fallback and the values of codes 1 to
    // count.
    std::set<std::string> sprites{Map::CountryImage(Map::whiteFlagId)};
    // Values need to differ only within one table: merge leaves out what the set already holds,
    // such as the m_buyweapons that two tables share as their fallback.
    for (const Table& table : tables) sprites.merge(valuesOf(table));
    for (const auto& sprite : sprites) {
        EXPECT_TRUE(device.assets.exists(fmt::format("Sprites/drawable-xxxhdpi/{}.png", sprite))) << sprite;
    }
}

// Codes 180 and 181 are the border between pictures named after a country and numbered ones, whose
// number is the code less 180: 208 gives 28. Code 777 has a flag of its own but the fallback name
// and leader.
TEST_F(CodeTables, ACountrysNameAndPicturesBelongTogether) {
    const std::tuple<int, std::string, std::string, std::string> countries[] = {
        {1, "Afghanistan", "leader_afghanistan", "flag_afghanistan"},
        {118, "North Korea", "leader_northkorea", "flag_northkorea"},
        {149, "South Korea", "leader_southkorea", "flag_southkorea"},
        {180, "Zimbabwe", "leader_zimbabwe", "flag_zimbabwe"},
        {181, text(Key::MULTIPL51), "multi_leader_1", "multi_flag1"},
        {208, text(Key::MULTIPL78), "multi_leader_28", "multi_flag28"},
        {777, text(Key::GAMEDETX3), "leader_unknown", "flag_white"},
    };
    for (const auto& [id, name, emblem, flag] : countries) {
        EXPECT_EQ(Map::CountryText(id), name);
        EXPECT_EQ(Map::CountryLeaderImage(id), emblem);
        EXPECT_EQ(Map::CountryImage(id), flag);
    }
}

TEST_F(CodeTables, GoodsAreNumberedAsInTheGameState) {
    EXPECT_EQ(Map::factoryTypeText(resourceInfo(ResourceId::Titanium).number()), "Titanium");
    EXPECT_EQ(Map::resourceImage(resourceInfo(ResourceId::Gold).number()), "icon_resource_gold");
    // A weapon has one number for the market and another for building, and both must lead to the
    // same name. Troops are checked apart, as their build text is a key of its own.
    for (const UnitInfo& weapon : weapons) {
        EXPECT_EQ(Map::weaponBuildTypeText(weapon.buildNumber()),
                  "Build " + Map::weaponTypeText(weapon.marketNumber()));
    }
    EXPECT_EQ(Map::weaponTypeText(unitInfo(UnitId::AntiAir).marketNumber()), "Anti-Air");
    EXPECT_EQ(Map::weaponBuildTypeText(unitInfo(UnitId::Troops).buildNumber()), text(Key::GAMEDETX24));
}

TEST_F(CodeTables, TheGovernmentDecidesHowManyMayJoinTheArmy) {
    // The index is the government's code; 0 and 9 lie outside the codes 1 to 8 and give a share of
    // 0.
    const int shares[] = {0, 5, 10, 15, 20, 35, 60, 70, 90, 0};
    for (int type = 0; type < std::ssize(shares); ++type) EXPECT_EQ(Map::governmentTypeCanJoinArmy(type), shares[type]);
    EXPECT_EQ(Map::governmentTypeText(1), "Democracy+");

    // 90% of 1'000'050 is 900'045, of which 900'000 count, and the last argument adds 1'000 for
    // each of its 2. That part does not depend on the share, as government 0 shows with 3'000.
    EXPECT_EQ(Map::governmentTypeTroopsJoinArmy(8, 1'000'050, 2), 902'000);
    EXPECT_EQ(Map::governmentTypeTroopsJoinArmy(8, 99, 0), 0);
    EXPECT_EQ(Map::governmentTypeTroopsJoinArmy(0, 5'000'000, 3), 3'000);
    // The result does not fit into 32 bits, so the whole sum has to be done in 64.
    EXPECT_EQ(Map::governmentTypeTroopsJoinArmy(8, 10'000'000'000, 0), 9'000'000'000);
}

TEST_F(CodeTables, TimeLeftCountsDownToZeroAndNeverOverflows) {
    device.clock.now = 2'000'000'000;
    // Start and duration are in seconds, the result in milliseconds: 1'199 of 1'200 seconds have
    // passed, which leaves 1'000.
    EXPECT_EQ(Map::getTurnTimeLeft(device.clock, 2'000'000'000 - 1'199, 1'200), 1'000);
    EXPECT_EQ(Map::getTurnTimeLeft(device.clock, 2'000'000'000 - 1'200, 1'200), 0);
    EXPECT_EQ(Map::getTurnTimeLeft(device.clock, 2'000'000'000, 200'000'000), 200'000'000'000);
    EXPECT_EQ(Map::getCoolDownTimeLeft(device.clock, 0, 3'600), 0);
    // A start at the end of the range would overflow once the duration is added or the seconds are
    // turned into milliseconds; the result stops at INT64_MAX instead.
    EXPECT_EQ(Map::getCoolDownTimeLeft(device.clock, INT64_MAX, 3'600), INT64_MAX);
}

// Parts of a minute are dropped, not rounded: 59'999 ms is still 0 minutes. Hours run on past a
// day, so 91'800'000 ms gives 25 hours, and the turn time writes its 7 seconds without a leading
// zero.
TEST_F(CodeTables, TimeIsWrittenInHoursAndMinutes) {
    EXPECT_EQ(Map::setShipmentTimeText(59'999), "Minutes: 0");
    EXPECT_EQ(Map::setShipmentTimeText(3'599'999), "Minutes: 59");
    EXPECT_EQ(Map::setShipmentTimeText(3'600'000), "Hours: 1 + Minutes: 0");
    EXPECT_EQ(Map::setShipmentTimeText(91'800'000), "Hours: 25 + Minutes: 30");
    EXPECT_EQ(Map::setTurnTimeText(5'407'000), "1:30:7");
}

TEST_F(CodeTables, ALostCountryIsRatedByItsPower) {
    const std::pair<std::int64_t, Key> bandStarts[] = {
        {-5, Key::GAMEDETX460},          {1, Key::GAMEDETX459},           {50'001, Key::GAMEDETX460},
        {250'001, Key::GAMEDETX464},     {500'001, Key::GAMEDETX461},     {1'000'001, Key::GAMEDETX462},
        {2'000'001, Key::GAMEDETX463},   {10'000'001, Key::GAMEDETX464},  {50'000'001, Key::GAMEDETX465},
        {100'000'001, Key::GAMEDETX466}, {250'000'001, Key::GAMEDETX467}, {500'000'001, Key::GAMEDETX468},
    };
    // Holds the rating of the band before, so each start is tested from both sides: 50'000 still
    // has the rating that began at 1, and 50'001 has the next.
    Key below = Key::GAMEDETX460;
    for (const auto& [power, rating] : bandStarts) {
        EXPECT_EQ(Player::GameScoreText(power - 1, 0, 0), text(below)) << power;
        EXPECT_EQ(Player::GameScoreText(power, 0, 0), text(rating)) << power;
        below = rating;
    }
    // A second argument above zero overrides the power: 50'000 would otherwise rate as
    // GAMEDETX459. The third argument alone, here 9, changes nothing.
    EXPECT_EQ(Player::GameScoreText(50'000, 5, 0), text(Key::GAMEDETX460));
    EXPECT_EQ(Player::GameScoreText(500'000'001, 0, 9), text(Key::GAMEDETX468));
    EXPECT_EQ(Player::GameScoreText(500'000'001, 1, 1), text(Key::GAMEDETX460));
}

}  // namespace
}  // namespace taldris
