/*
 * Guards the stored form of a battle's result: the position of each figure, how large values are
 * narrowed, and which records are refused. Records are sealed with the fixture's cipher and opened
 * again through openWarNewsData, which yields no result for a malformed one. Two broader tests run
 * many operations from fixed seeds, one for surviving extreme countries and one for unchanged
 * output. The last test covers the texts and pictures chosen by operation code.
 */
#include <bit>

#include "combat/battlefield.h"
#include "combat/operation_texts.h"
#include "core/units.h"
#include "support/armed_countries.h"
#include "support/language_scene.h"

namespace taldris::test {
namespace {

// Turns a result into something that can be compared whole. Figures inside BattleState are covered
// without being named here; a figure stored outside it must be added to the tuple, or a difference
// in it goes unnoticed.
auto contentsOf(const WarResult& result) {
    using Figures = std::array<int, sizeof(BattleState) / sizeof(int)>;
    // Naming BattleState as the source type makes the cast read just that base part of the result.
    // The cast compiles only while BattleState is trivially copyable and its size is a multiple of
    // int.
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

    // Takes the values through sealing and opening, so a test can hand over a record of any length
    // or content. The optional is empty when the record is refused.
    std::optional<WarResult> open(const std::vector<std::string>& values) const {
        return openWarNewsData(cipher.sealRecord(values), cipher);
    }
};

TEST_F(WarResults, KeepTheirStoredPositions) {
    // Since a value equals its position, the numbers below are the storage layout itself. Moving a
    // field would make stored records read wrongly.
    const WarResult result = open(numbered(145)).value();
    EXPECT_THAT(
        (std::vector{result.TroopsLostY, result.ArtilleryLostX, result.CiviliansLostY, result.LandLostY,
                     result.TypeIndustryLostY, result.WarWin, result.InterceptedByLasers, result.JetsSent,
                     result.RandomIndustrialTarget, result.RebelsJoin, result.LevelWinning, result.howMuchLandCanLose}),
        testing::ElementsAre(1, 8, 23, 27, 37, 44, 51, 90, 102, 123, 136, 142));
    EXPECT_EQ(result.CapitalNameY, "143");
    // In a record of 146 values RandomIndustrialTarget is read from position 144 instead of 102,
    // so both lengths have to stay readable.
    EXPECT_EQ(open(numbered(146))->RandomIndustrialTarget, 144);
}

TEST_F(WarResults, RejectAnythingElse) {
    // The accepted lengths are 145 and 146; these are the nearest on either side.
    EXPECT_FALSE(open(numbered(144)));
    EXPECT_FALSE(open(numbered(147)));
    for (const char* text : {"", "zz", "abcd"}) EXPECT_FALSE(openWarNewsData(text, cipher)) << text;
    for (const char* value : {"", "1.5", "x", "2147483648"}) {
        auto values = numbered(145);
        // Position 142 holds an int, so 2147483648, one above INT32_MAX, must be refused rather
        // than wrapped or capped.
        values[142] = value;
        EXPECT_FALSE(open(values)) << value;
    }
}

TEST_F(WarResults, NarrowEachPositionInItsOwnWay) {
    // Too large for 32 bits, and treated in three ways: the troop losses are stored in full, the
    // APC losses are capped at INT32_MAX, and the civilians wrap around to 3,000,000,000 - 2^32 =
    // -1,294,967,296.
    constexpr std::int64_t huge = 3'000'000'000;
    combat::WarResultList list;
    list.write({{&R::TroopsLostX, huge},
                {&R::APCsLostX, huge},
                {&R::CiviliansYBefore, huge},
                {&R::RandomIndustrialTarget, 7}});
    const std::string sealed = list.seal("Washington, D.C.", cipher);

    const auto values = cipher.openRecord(sealed).value();
    ASSERT_EQ(values.size(), 145);
    // RandomIndustrialTarget is written twice, at 102 and 144. The comma in the capital's name
    // becomes a space, which leaves two spaces in a row.
    EXPECT_THAT((std::vector{values[0], values[2], values[119], values[102], values[143], values[144]}),
                testing::ElementsAre("3000000000", "2147483647", "-1294967296", "7", "Washington  D.C.", "7"));
    // The full troop figure is capped only on the way into a result, and the direct path and the
    // one through the sealed record must agree.
    EXPECT_EQ(list.result("").TroopsLostX, INT32_MAX);
    EXPECT_EQ(openWarNewsData(sealed, cipher)->TroopsLostX, INT32_MAX);
}

TEST_F(WarResults, AnUnknownOperationLeavesNothingOfTheLastBattle) {
    // These stand for figures from an earlier battle; an operation without a handler must clear
    // them, not report them again.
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
        // Five shares no factor with the 21 codes, so each code gets 200 rounds, 40 of them
        // faulty.
        const bool faulty = round % 5 == 0;
        const auto figure = [&](std::int64_t largest) {
            // Shifting by a random number of bits spreads the values over all magnitudes; a plain
            // draw up to the maximum would hardly ever be small. The widest shift, 63 or 31, gives
            // 0.
            const std::int64_t highest = largest >> random.between(0, largest > INT32_MAX ? 63 : 31);
            const std::int64_t value = random.between(0, 3) == 0 ? highest : random.between(0, highest);
            // Subtracting 1 after the negation reaches the lowest integer without overflow, and
            // turns 0 into -1.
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
        // The factor takes money beyond the range of a 64-bit integer and can leave a half.
        for (auto* money : {&game.MoneyX, &game.MoneyY}) *money = static_cast<double>(figure(INT64_MAX)) * 1.5;
        for (auto* general : {&game.GeneralsX, &game.GeneralsY}) *general = saturate(random.between(0, 24));
        game.allowToBombY = round % 2;
        constexpr std::array codes{5,   6,   7,   9,   10,  71,  72,  103, 104, 105, 106,
                                   108, 109, 110, 111, 112, 113, 120, 121, 122, 130};
        game.selectedMission = codes[round % codes.size()];
        SCOPED_TRACE(fmt::format("round {}, operation {}", round, game.selectedMission));

        const WarResult fought = War::WarOP(game, random, cipher);

        // The returned result, the sealed record and the result kept in the game must tell the
        // same story, even for faulty input.
        ASSERT_EQ(contentsOf(openWarNewsData(game.warDataFinal, cipher).value()), contentsOf(fought));
        ASSERT_EQ(contentsOf(War::lastResult(game)), contentsOf(fought));
        // Negative input may leave negative figures, so faulty rounds need only run through and
        // agree with their records.
        if (faulty) continue;
        for (const auto count : counts) ASSERT_GE(game.*count, 0);
        for (const auto* count : people) ASSERT_GE(*count, 0);
        ASSERT_GE(game.MoneyY, 0);
    }
}

// Between two large, equal countries: the sealed records and the draws after them were taken once; a change that makes
// the wars cheaper must leave every byte of them.
TEST_F(WarResults, AreSealedAndDrawnAsEverForTheSameSeed) {
    // One generator serves the whole loop, so a changed number of draws in one operation also
    // alters the ones after it, and the order of the codes is part of the expected digest.
    SeededRandom random(1);
    std::uint64_t digest = 14'695'981'039'346'656'037U;  // FNV-1a over every record and the draw after it
    std::string totalWar;
    for (const int code : {5, 6, 7, 9, 10, 71, 72, 103, 104, 105, 106, 108, 109, 110, 111, 112, 113, 120, 121, 122}) {
        test::armBothSides(game);
        game.selectedQuantity = 1000;
        game.selectedMission = code;
        War::WarOP(game, random, cipher);
        if (code == codeOf(TotalWar)) totalWar = game.warDataFinal;
        // The extra draw exposes a change in the number of draws even when the record stays the
        // same.
        for (const char byte : game.warDataFinal + std::to_string(random.between(0, INT32_MAX))) {
            // FNV-1a applies the exclusive or before the multiplication. Without the cast a
            // negative char would be sign-extended and flip the upper bits too.
            digest = (digest ^ static_cast<unsigned char>(byte)) * 1'099'511'628'211U;
        }
    }
    EXPECT_EQ(totalWar,
              "1e857ed58cbc9247094df8f6ff7869edc495652e1b03344e8339e915b6c56254a03b761faa92a6dc7375818d4df39cb05a80bc46"
              "c75ded41d330d35356b4328fc42660e150db594697871116f98d4056e4e4fcb0eda21738f52070ee4142ef87219b773752b32823"
              "8658c6a24efe976dbf5ddc3bd38ce4879f87385b54db7c71102dbfb31509595e32c73821260feb1ce7dc6f848e28e9a4ecb49723"
              "650dbfd482200d03a9b61b91b171b7283438bfc2d68d4eecda7d64c012e50d381453e6a5684716bbe1924a06e6d0792866793b93"
              "9752f36be3f025d06b8c3f81c696e4f0c82b2bbb0b7b6b8723b53aedf7ffc56813f6ee38447e034d6e353f67bd6a6f3b5349f793"
              "9d75c46d135ea7820a79addd6e21f6cd55c741f2fad19510f451ce022a74e7974d35b0ce9745da04725f6d965b6906e3f00860cd"
              "f4745143baa1c749b55851d3243a1a3bfc7fe0f4d96bb3d24cdbefc8be198e8b97109ea8643d87236cc8830b6bb603675b9e4287"
              "f9fa68494b3a1cf0e9024fec9638043a22f689b071929722c46cc2143d50c3185ffe89d0c15e4bd62cb7930881591cab918c59f8"
              "432762244a3d8ce2fc4a52fc308493acac6e6f86172dad8a303d770f1f97c39d6fefed846b2ce9da697034e0000eba47");
    EXPECT_EQ(digest, 14'206'606'847'225'410'301U);
}

TEST(OperationTexts, DescribeAndPictureAnyCode) {
    const LanguageScene scene;
    EXPECT_EQ(War::warOperationType(9), "Missile Attack Nuclear Warhead");
    EXPECT_EQ(War::warOperationType(111), "Deep Sea Attack");
    EXPECT_EQ(War::warOperationType(71), "Total War");
    // A code without an operation gets a neutral text or picture instead of an error.
    EXPECT_EQ(War::warOperationType(140), "Select");
    EXPECT_EQ(War::CheckWarImage(72), "war101");
    EXPECT_EQ(War::CheckWarImage(101), "icon_war");
    EXPECT_EQ(War::CheckWarImage(140), "icon_war");
    // The argument here is a small number of its own, not one of the operation codes used above.
    EXPECT_EQ(War::sendWarImage(1), "war102");
    EXPECT_EQ(War::sendWarImage(2), "war5");
}

}  // namespace
}  // namespace taldris::test
