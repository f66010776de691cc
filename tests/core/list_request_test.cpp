/*
 * Checks the requests that listRequest builds from a row type and a description of its list, from
 * launch to the handing over of rows. An accepted reply fills a table in memory and parallel
 * arrays on the game object, such as timeSentX. takeRowsToPlace then hands out the rows that still
 * wait to be placed, using marks such as addedNewsToList. Most tests use the paged news list,
 * while loadAddressed builds an unpaged one for other row types.
 */
#include "core/list_request.h"

#include "game_fixture.h"

namespace taldris {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::IsEmpty;

// A reply must carry worldSeason besides its total and rows, or it is refused as a whole. The text
// given to listOutcomes is what a reply with success 4 logs.
const Request newsList = listRequest<TblGeneralNews>(
    {.screen = ScreenId::showGameNewsGeneral, .total = &Vek_Handler::totalNews, .header = {TALDRIS_KEY(worldSeason)}},
    {.name = "News",
     .script = "news",
     .status = &Vek_Handler::NewsGetGeneralStatus,
     .outcomes = listOutcomes("Case no news")});

// The time follows from the ID, so 1005 in an array can only have come from news 5.
json news(int id) {
    return {{"idNews", id}, {"newsType", "3"}, {"newsData", "figure"}, {"timeSent", 1000 + id}};
}

// The total and the rows are free JSON values, so a test can make them disagree or give either one
// a wrong type.
json page(json total, json rows) {
    return {{"totalData", total}, {"howManyShowingNow", rows.size()}, {"worldSeason", 6}, {"PackageData", rows}};
}

std::vector<int> idsOf(const std::vector<TblGeneralNews>& rows) {
    std::vector<int> ids;
    for (const auto& row : rows) ids.push_back(row.idNews);
    return ids;
}

struct ListRequestTest : test::GameFixture {
    void load(const json& payload) { exchange(newsList, successWith(payload)); }
    std::vector<int> stored() { return idsOf(game.db.tables().tblGeneralNews.rows); }
    // Asking changes the state: rows handed out here are marked as placed, and a second call does
    // not return them.
    std::vector<int> placed() { return idsOf(takeRowsToPlace<TblGeneralNews>(game)); }

    // Loads a list of one row that has the given keys besides those of a sender and a receiver.
    template <class Row>
    Row loadAddressed(json row) {
        row.update({{"senderID", 2}, {"senderLeaderTitle", 1}, {"receiverID", 3}, {"receiverLeaderTitle", 1}});
        // Being unpaged, this list needs no howManyShowingNow in its reply, and its total comes
        // under a key of its own.
        const Request request = listRequest<Row>({.screen = ScreenId::showGameDiplomacyOffers,
                                                  .total = &Vek_Handler::totalOffers,
                                                  .totalKey = "totalOffers",
                                                  .paged = false},
                                                 {});
        exchange(request, successWith({{"totalOffers", 1}, {"PackageData", json::array({row})}}));
        // Throws when the row was not accepted, so a refused reply fails the test here.
        return takeRowsToPlace<Row>(game).at(0);
    }
};

TEST_F(ListRequestTest, TheLaunchZeroesTheTotalAndTellsTheScreen) {
    game.totalNews = 9;
    game.launch(newsList);
    // No answer has come yet. A launch whose reply is later refused therefore leaves the total at
    // 0.
    EXPECT_EQ(game.totalNews, 0);
    EXPECT_TRUE(game.signalsOf(ScreenId::showGameNewsGeneral).updateData);
    EXPECT_TRUE(game.signalsOf(ScreenId::showGameNewsGeneral).clearData);
}

TEST_F(ListRequestTest, AReplyReplacesTheRowsAndTheArraysWithoutSaving) {
    load(page(1, {news(99)}));
    // The null row is left out of the table but takes an empty place in the arrays. News 7 thus
    // has index 2 in the table and index 3 in timeSentX, so one index must not be used for both.
    load(page(2'000'000'000, {news(5), nullptr, news(0), news(7)}));

    EXPECT_EQ(game.NewsGetGeneralStatus, 1);
    EXPECT_EQ(game.totalNews, 2'000'000'000);
    EXPECT_EQ(game.howManyShowingNow, 4);
    EXPECT_EQ(game.worldSeason, 6);
    EXPECT_THAT(stored(), ElementsAre(5, 0, 7));
    EXPECT_THAT(game.timeSentX, ElementsAre(1005, 0, 1000, 1007));
    EXPECT_THAT(game.newsDataX, ElementsAre("figure", "", "figure", "figure"));
    // The rows live only in memory; receiving a list does not write the save file.
    EXPECT_THAT(savedFile()["gameState"]["tblGeneralNews"].size(), 0);
}

TEST_F(ListRequestTest, TheTotalCutsAPageShortAndZeroEmptiesOnlyTheTable) {
    // With a total of 2 the third entry is not looked at. Within the total, an entry that is
    // neither an object nor null would refuse the whole reply.
    load(page(2, {news(1), news(2), "beyond the total"}));
    EXPECT_THAT(stored(), ElementsAre(1, 2));

    // Rows may be null when the total is 0, though not when it is 1. The arrays keep the IDs of
    // the previous page, so their size does not tell how many rows there are.
    load(page(0, nullptr));
    EXPECT_EQ(game.NewsGetGeneralStatus, 1);
    EXPECT_THAT(stored(), IsEmpty());
    EXPECT_THAT(game.idNewsX, ElementsAre(1, 2));
}

TEST_F(ListRequestTest, EachReplysRowsArePlacedOnce) {
    // A row with a negative ID is stored but not handed out for placing.
    load(page(30, {news(5), news(-1), news(7)}));
    EXPECT_THAT(placed(), ElementsAre(5, 7));
    EXPECT_THAT(placed(), IsEmpty());

    // This answer brings no rows, so the table and its marks stay as they were and nothing is
    // placed twice.
    exchange(newsList, {{"success", 4}});
    EXPECT_EQ(log.lines.back(), "NewsRequest - Case no news");
    EXPECT_THAT(stored(), ElementsAre(5, -1, 7));
    EXPECT_THAT(placed(), IsEmpty());

    // A new reply starts with fresh marks, so news 5 is placed again although it was placed
    // before.
    load(page(30, {news(5)}));
    EXPECT_THAT(placed(), ElementsAre(5));
}

TEST_F(ListRequestTest, RowsBeyondTheLastMarkAreNotPlaced) {
    game.db.tables().tblGeneralNews.rows = {{.idNews = 1}, {.idNews = 2}, {.idNews = 3}};
    EXPECT_THAT(placed(), IsEmpty());
    // A mark of 0 means that the row at the same index still waits. Two marks for three rows leave
    // the third row out.
    game.addedNewsToList = {0, 0};
    EXPECT_THAT(placed(), ElementsAre(1, 2));
}

TEST_F(ListRequestTest, AMalformedReplyChangesNothing) {
    load(page(1, {news(5)}));
    placed();

    json noHeader = page(1, {news(6)});
    noHeader.erase("worldSeason");
    // In turn: a total that is no number, rows that are null or a text, a missing header, a row
    // lacking columns, a row that is a number, and a payload that is no object. Two cases begin
    // with a good row 6, which must not be stored before the whole page has been read.
    for (const json& payload : {page("many", {news(6)}), page(1, nullptr), page(1, "rows"), noHeader,
                                page(2, {news(6), {{"idNews", 7}}}), page(2, {news(6), 7}), json::array()}) {
        SCOPED_TRACE(payload.dump());
        game.serverCallErrorCheck = false;
        load(payload);

        EXPECT_TRUE(game.serverCallErrorCheck);
        EXPECT_EQ(game.NewsGetGeneralStatus, 0);
        EXPECT_EQ(game.totalNews, 0);
        EXPECT_EQ(game.howManyShowingNow, 1);
        EXPECT_THAT(stored(), ElementsAre(5));
        // Placing replaced the waiting mark 0 with the row's ID, 5, and the refused reply must not
        // reset it.
        EXPECT_THAT(game.addedNewsToList, ElementsAre(5));
    }
}

TEST_F(ListRequestTest, SomeColumnsHaveReplyKeysAndReadingsOfTheirOwn) {
    // The ID and the time arrive under other names than their columns. For these flags "1.0"
    // counts as 1, while "yes" and a missing key give 0 instead of refusing the reply.
    const auto partners = loadAddressed<TblPartners>(
        {{"idPartner", 8}, {"tradePartners", "1.0"}, {"friendship", "yes"}, {"allies", 1}, {"partnersTime", 50}});
    EXPECT_EQ(std::tuple(partners.mID, partners.mTradePartners, partners.mFriendship, partners.mUNPartners,
                         partners.mAllies, partners.mNewsTime),
              std::tuple(8, 1, 0, 0, 1, 50));

    const auto request = loadAddressed<TblFriendsRequests>({{"idRequest", 9}, {"requestTime", 60}});
    EXPECT_EQ(std::tuple(request.idOffer, request.offerTime, request.senderLeaderName), std::tuple(9, 60, ""));

    loadAddressed<TblShipments>({{"idShipment", 4},
                                 {"shipmentType", 30},
                                 {"shipmentQuantity", 5},
                                 {"shipmentStatus", 1},
                                 {"shipmentTime", 70},
                                 {"shipmentTroops", 0}});
    EXPECT_THAT(game.mNewsTimeX, ElementsAre(70));
}

TEST_F(ListRequestTest, TheHallOfFameIsListedByPlayerAndKeepsLargeFigures) {
    const Request fame = listRequest<TblHallOfFame>(
        {.screen = ScreenId::showGameHallOfFame, .total = &Vek_Handler::totalPlayers}, {.script = "fame"});
    // The power needs more than 32 bits and must stay whole, while a rank that is no number
    // becomes 0.
    json player{{"uIDZ", 7}, {"rankTotalPowerZ", "3000000000"}, {"rankEconomyZ", "much"}};
    for (const char* key : {"hallOfFameIDZ", "leaderTitleZ", "governmentTypeZ", "landZ", "langIDZ", "allianceIDZ",
                            "fromCountryZ", "timeEnterZ", "gameSeasonZ", "rewardStatusZ"}) {
        player[key] = 0;
    }
    json nobody = player;
    // The player's ID decides whether a row is placed, not the ID of the entry. This row has entry
    // 1 but player 0 and is dropped; the other has entry 0 and player 7 and is kept.
    nobody.update({{"uIDZ", 0}, {"hallOfFameIDZ", 1}});
    exchange(fame, successWith(page(2, {nobody, player})));

    const auto rows = takeRowsToPlace<TblHallOfFame>(game);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(std::tuple(rows[0].uIDZ, rows[0].rankTotalPowerZ, rows[0].rankEconomyZ), std::tuple(7, 3'000'000'000, 0));
}

}  // namespace
}  // namespace taldris
