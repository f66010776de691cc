/*
 * Follows the token block between its three places: the sealed comma text in the save file's
 * table, the fields of the game, and the form posted to the server. A full record holds 60 values,
 * and its position decides which field a value belongs to. Tests store a record, load it with
 * getTokensInformation, and then look at the fields, the saved row or the last post. The country
 * table, which is searched by player number, is tested at the end.
 */
#include "core/account_requests.h"
#include "core/comma_text.h"
#include "game_fixture.h"

namespace taldris {
namespace {

using testing::ElementsAre;

// "0,1,2,..." with that many values, so that each field shows where it was read.
std::string countingRecord(int length) {
    // The first value has no comma before it, so a length of 1 gives just "0".
    std::string record = "0";
    for (int index = 1; index < length; ++index) record += "," + std::to_string(index);
    return record;
}

// Each zero brings its own leading comma, so the result is appended to a text that already has a
// value: "0,1000" + zeros(58) makes 60 values.
std::string zeros(int count) {
    std::string text;
    while (count-- > 0) text += ",0";
    return text;
}

struct TokenLedgerTest : test::GameFixture {
    // Replaces the whole table with one row for account 42, sealed the way a load expects it.
    void store(const std::string& record) { game.db.getTokensData() = {{42, game.cipher.EncryptLocal(record)}}; }

    // The account number and the opened record of the one row in the save file.
    std::pair<int, std::string> savedRow() {
        const auto rows = savedFile()["tblTokens"];
        EXPECT_EQ(rows.size(), 1);
        // Both at() and value() throw when there is no row or the record does not open, so a
        // broken save ends the test here.
        return {rows.at(0)["_UserID"], game.cipher.DecryptedLocal(rows.at(0)["_BuyData"].get<std::string>()).value()};
    }

    // 1 + 26 + 1 + 32 values make the full 60, with the 5 at index 27.
    const std::pair<int, std::string> emptyRow{0, "0" + zeros(26) + ",5" + zeros(32)};
};

// As each value equals its own index, a field that reads 23 was taken from position 23. A shifted
// field shows at once which position it came from.
TEST_F(TokenLedgerTest, EachValueOfTheRecordHasItsField) {
    store(countingRecord(60));
    game.getTokensInformation();

    EXPECT_EQ(game.uID, 42);
    EXPECT_THAT((std::vector{game.tokensNum, game.gameOptions, game.spyOption1, game.warOption10, game.extraOption3,
                             game.multiplayerSpent, game.extraOption4, game.extraOption13, game.noAdsOption,
                             game.extraOption14, game.extraOption30}),
                ElementsAre(1, 3, 4, 23, 26, 30, 31, 40, 41, 42, 58));

    game.updateTokensInformation();
    // Writing back does not repeat the record as it was read: index 27 becomes 5 and index 59
    // becomes 0, while the other values return to their places.
    auto expected = Functions::convertStringToArray2(countingRecord(60));
    expected[27] = "5";
    expected[59] = "0";
    EXPECT_EQ(savedRow(), std::pair(42, Functions::convertArrayToString2(expected)));
}

TEST_F(TokenLedgerTest, AnEmptyTableZeroesTheBlockButForTheLastPrice) {
    // All start at 7, so that a field which was cleared can be told from one which was left alone;
    // tokensNeeded is the one that stays.
    game.uID = game.tokensNum = game.extraOption30 = game.tokensNeeded = 7;
    game.beforeDataPlayer = "proof";
    game.getTokensInformation();

    EXPECT_THAT((std::vector{game.uID, game.tokensNum, game.extraOption30, game.tokensNeeded}),
                ElementsAre(0, 0, 0, 7));
    EXPECT_EQ(game.beforeDataPlayer, "0");
    EXPECT_EQ(game.afterDataPlayer, "0");
}

TEST_F(TokenLedgerTest, AShortRecordLacksTheLastOptionsAndAsksForARebuild) {
    // 45 is the shortest length accepted and 59 is one short of full. In both cases index 44 is
    // still read into extraOption16, but extraOption17 stays 0, even though the longer record has
    // a value at index 45.
    for (const int length : {45, 59}) {
        // Set again on each pass, since the load changes it: from 10, the saved setting ends at 9
        // and the game's own field at 8.
        game.playerSettings().gameParametersAdded = 10;
        game.saveManager.Save();
        store(countingRecord(length));
        game.getTokensInformation();

        EXPECT_THAT((std::vector{game.extraOption16, game.extraOption17, game.gameParametersAdded}),
                    ElementsAre(44, 0, 8));
        EXPECT_EQ(savedFile()["playerSettings"]["gameParametersAdded"], 9);
    }
}

TEST_F(TokenLedgerTest, AnUnreadableRecordIsReplacedByTheEmptyOne) {
    // The records fail at different stages: opening the seal, the length (44 values, one too few),
    // and the content. The last one has the full 60 values but an x at index 2, and its 900 must
    // not reach tokensNum.
    for (const std::string& sealed : std::vector<std::string>{
             "", "not Base64!", "AAAA", game.cipher.Encrypt("no valid padding"),
             game.cipher.EncryptLocal(countingRecord(44)), game.cipher.EncryptLocal("1,900,x," + countingRecord(57))}) {
        SCOPED_TRACE(sealed);
        game.db.getTokensData() = {{42, sealed}};
        game.getTokensInformation();

        EXPECT_EQ(savedRow(), emptyRow);
        EXPECT_THAT((std::vector{game.uID, game.tokensNum, game.gameParametersAdded}), ElementsAre(0, 0, 5));
        EXPECT_EQ(game.DataBuyX.size(), 60);
    }
}

TEST_F(TokenLedgerTest, AnUpdateForAnotherAccountResetsTheTable) {
    store(countingRecord(60));
    // The stored row belongs to 42, so an update for 43 writes the empty row, and the 500 tokens
    // are not saved under either number.
    game.uID = 43;
    game.tokensNum = 500;
    game.updateTokensInformation();
    EXPECT_EQ(savedRow(), emptyRow);
}

TEST_F(TokenLedgerTest, AccountsBelowTwoAreTemporary) {
    game.db.getTokensData() = {{0}, {1}, {2}};
    EXPECT_EQ(game.db.checkTokensTable(), 3);
    EXPECT_EQ(game.db.checkTempTokensTable(), 2);
}

TEST_F(TokenLedgerTest, AnActionIsChargedStoredAndSynced) {
    store("0,1000" + zeros(58));
    game.getTokensInformation();

    std::vector<int> balances;
    // The prices follow from the balances: 100, 150, 150, 200, 100, 300 and 300, which add up to
    // the 1300 in tokensUsed. The last action starts from 0 and still goes through, leaving -300.
    for (int action = 1; action <= 7; ++action) {
        game.useTokensForActions(TokenAction{action});
        // Loading again after each action proves that the charge reached the stored record and not
        // just the field in memory.
        game.getTokensInformation();
        balances.push_back(game.tokensNum);
    }
    EXPECT_THAT(balances, ElementsAre(900, 750, 600, 400, 300, 0, -300));
    EXPECT_EQ(game.tokensUsed, 1300);
    EXPECT_EQ(http.count("tokens_update7"), 7);
}

TEST_F(TokenLedgerTest, TheSyncPostsTheBlockInItsOwnOrder) {
    store(countingRecord(60));
    game.getTokensInformation();
    game.boughtOptionNum = 101;
    game.selectedFreeOption = 102;
    game.afterDataPlayer = "proof";
    game.launch(requests::PostGameTokensUpdateData);

    // The order differs from the record's: the account number comes first, the two selected
    // options 101 and 102 stand between 23 and 24, and the values at 27 to 30 and at 59 are not
    // sent.
    const std::string text =
        "42,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,101,102,24,25,26,"
        "31,32,33,34,35,36,37,38,39,40,41,42,43,44,45,46,47,48,49,50,51,52,53,54,55,56,57,58";
    EXPECT_EQ(ownFields(http.last("tokens_update7"), 2), (Form{{"worldID", "100"},
                                                               {"cHashedKey", game.cipher.EncryptForServer(text)},
                                                               {"beforeData", "0"},
                                                               {"afterData", "proof"}}));
}

TEST_F(TokenLedgerTest, TheSyncIsOutUntilItEndsAndTellsOnlyItsCallback) {
    std::vector<bool> results;
    // Code 0 stands for a post that fails without a reply. Only that case sets
    // serverCallErrorCheck; a reply of 2 is a failure for the callback but not a server error.
    for (const int code : {1, 2, 0}) {
        game.launch(requests::PostGameTokensUpdateData, [&](bool succeeded) { results.push_back(succeeded); });
        EXPECT_TRUE(game.isOut(requests::PostGameTokensUpdateData));
        if (code == 0) http.posts.back().fail();
        if (code != 0) answerLast({{"success", code}});
        scene.runFrame(0);
        EXPECT_FALSE(game.isOut(requests::PostGameTokensUpdateData));
        EXPECT_EQ(game.serverCallErrorCheck, code == 0);
    }
    EXPECT_THAT(results, ElementsAre(true, false, false));
    EXPECT_THAT(log.lines, testing::IsEmpty());
}

using CountryTableTest = test::GameFixture;

TEST_F(CountryTableTest, RowsAreFoundReplacedAndCountedByPlayer) {
    game.db.addPlayerData({0, "nobody"});
    game.db.addPlayerData({7, "old"});
    game.db.updatePlayerData({7, "new"});
    // An update for a player without a row adds none, so the count below stays at 1. Player 0 is
    // not counted either.
    game.db.updatePlayerData({8, "unknown"});
    EXPECT_THAT(game.db.getPlayerDataID(7), ElementsAre(testing::Field(&TblCountry::playerData, "new")));
    EXPECT_EQ(game.db.verifyPlayingGame(), 1);

    game.db.deletePlayerCountryData();
    EXPECT_EQ(game.db.verifyPlayingGame(), 0);
}

}  // namespace
}  // namespace taldris
