#include <bit>

#include "combat/battlefield.h"
#include "combat/operation_texts.h"
#include "core/units.h"
#include "support/language_scene.h"

namespace taldris::test {
namespace {

auto contentsOf(const WarResult& result) {
    using Figures = std::array<int, sizeof(BattleState) / sizeof(int)>;
    return std::tuple{std::bit_cast<Figures, BattleState>(result), result.DataHolder1, result.RandomIndustrialTarget,
                      result.CapitalNameY};
}

struct WarResults : Battlefield {
    // Each value is its own position.
    static std::vector<std::string> numbered(int length) {
        std::vector<std::string> values;
        for (int position = 0; position < length; ++position) values.push_back(std::to_string(position));
        return values;
    }

    std::optional<WarResult> open(const std::vector<std::string>& values) const {
        return openWarNewsData(cipher.sealRecord(values), cipher);
    }
};

TEST_F(WarResults, KeepTheirStoredPositions) {
    const WarResult result = open(numbered(145)).value();
    EXPECT_THAT(
        (std::vector{result.TroopsLostY, result.ArtilleryLostX, result.CiviliansLostY, result.LandLostY,
                     result.TypeIndustryLostY, result.WarWin, result.InterceptedByLasers, result.JetsSent,
                     result.RandomIndustrialTarget, result.RebelsJoin, result.LevelWinning, result.howMuchLandCanLose}),
        testing::ElementsAre(1, 8, 23, 27, 37, 44, 51, 90, 102, 123, 136, 142));
    EXPECT_EQ(result.CapitalNameY, "143");
    EXPECT_EQ(open(numbered(146))->RandomIndustrialTarget, 144);
}

TEST_F(WarResults, RejectAnythingElse) {
    EXPECT_FALSE(open(numbered(144)));
    EXPECT_FALSE(open(numbered(147)));
    for (const char* text : {"", "zz", "abcd"}) EXPECT_FALSE(openWarNewsData(text, cipher)) << text;
    for (const char* value : {"", "1.5", "x", "2147483648"}) {
        auto values = numbered(145);
        values[142] = value;
        EXPECT_FALSE(open(values)) << value;
    }
}

TEST_F(WarResults, NarrowEachPositionInItsOwnWay) {
    constexpr std::int64_t huge = 3'000'000'000;
    combat::WarResultList list;
    list.write({{&R::TroopsLostX, huge},
                {&R::APCsLostX, huge},
                {&R::CiviliansYBefore, huge},
                {&R::RandomIndustrialTarget, 7}});
    const std::string sealed = list.seal("Washington, D.C.", cipher);

    const auto values = cipher.openRecord(sealed).value();
    ASSERT_EQ(values.size(), 145);
    EXPECT_THAT((std::vector{values[0], values[2], values[119], values[102], values[143], values[144]}),
                testing::ElementsAre("3000000000", "2147483647", "-1294967296", "7", "Washington  D.C.", "7"));
    EXPECT_EQ(list.result("").TroopsLostX, INT32_MAX);
    EXPECT_EQ(openWarNewsData(sealed, cipher)->TroopsLostX, INT32_MAX);
}

TEST_F(WarResults, AnUnknownOperationLeavesNothingOfTheLastBattle) {
    game.TroopsLostX = game.WarWin = game.DataHolder1 = 5;

    fight(WarOperation{140}, {});

    expectPosted({});
    EXPECT_EQ(game.CapitalNameY, "X");
    EXPECT_EQ(game.TroopsLostX + game.WarWin + game.DataHolder1, 0);
}

// From empty to the largest that the fields can hold, and below zero as a faulty server might send.
TEST_F(WarResults, SurviveEveryOperationBetweenRandomCountries) {
    SeededRandom random(7);
    for (int round = 0; round < 4200; ++round) {
        const bool faulty = round % 5 == 0;
        const auto figure = [&](std::int64_t largest) {
            const std::int64_t highest = largest >> random.between(0, largest > INT32_MAX ? 63 : 31);
            const std::int64_t value = random.between(0, 3) == 0 ? highest : random.between(0, highest);
            return faulty && random.between(0, 3) == 0 ? -value - 1 : value;
        };
        std::vector<Field<int>> counts{&GameState::LandX,           &GameState::LandY,
                                       &GameState::ReservesX,       &GameState::ReservesY,
                                       &GameState::totalFactoriesX, &GameState::totalFactoriesY,
                                       &GameState::selectedQuantity};
        for (const auto& unit : weapons) counts.insert(counts.end(), {unit.count, unit.targetCount});
        for (const auto& tech : technologies) counts.insert(counts.end(), {tech.level, tech.targetLevel});
        for (const auto& kind : resources) counts.insert(counts.end(), {kind.factories, kind.targetFactories});
        const std::array people{&game.TroopsX, &game.TroopsY, &game.CiviliansX, &game.CiviliansY, &game.RebelsX};

        for (const auto count : counts) game.*count = saturate(figure(INT32_MAX));
        for (auto* count : people) *count = figure(INT64_MAX);
        for (auto* money : {&game.MoneyX, &game.MoneyY}) *money = static_cast<double>(figure(INT64_MAX)) * 1.5;
        for (auto* general : {&game.GeneralsX, &game.GeneralsY}) *general = saturate(random.between(0, 24));
        game.allowToBombY = round % 2;
        constexpr std::array codes{5,   6,   7,   9,   10,  71,  72,  103, 104, 105, 106,
                                   108, 109, 110, 111, 112, 113, 120, 121, 122, 130};
        game.selectedMission = codes[round % codes.size()];
        SCOPED_TRACE(fmt::format("round {}, operation {}", round, game.selectedMission));

        const WarResult fought = War::WarOP(game, random, cipher);

        ASSERT_EQ(contentsOf(openWarNewsData(game.warDataFinal, cipher).value()), contentsOf(fought));
        ASSERT_EQ(contentsOf(War::lastResult(game)), contentsOf(fought));
        if (faulty) continue;
        for (const auto count : counts) ASSERT_GE(game.*count, 0);
        for (const auto* count : people) ASSERT_GE(*count, 0);
        ASSERT_GE(game.MoneyY, 0);
    }
}

TEST(OperationTexts, DescribeAndPictureAnyCode) {
    const LanguageScene scene;
    EXPECT_EQ(War::warOperationType(9), "Missile Attack Nuclear Warhead");
    EXPECT_EQ(War::warOperationType(111), "Deep Sea Attack");
    EXPECT_EQ(War::warOperationType(71), "Total War");
    EXPECT_EQ(War::warOperationType(140), "Select");
    EXPECT_EQ(War::CheckWarImage(72), "war101");
    EXPECT_EQ(War::CheckWarImage(101), "icon_war");
    EXPECT_EQ(War::CheckWarImage(140), "icon_war");
    EXPECT_EQ(War::sendWarImage(1), "war102");
    EXPECT_EQ(War::sendWarImage(2), "war5");
}

}  // namespace
}  // namespace taldris::test
