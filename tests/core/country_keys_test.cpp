/*
 * Checks how the replies describing the player's own country and a target country are read into
 * the game-state object. Payloads give each key its position in its table, so an expected number
 * tells which key a field was filled from. Own loads go through a launched request and the
 * scripted server, and report a bad reply by a flag. Target loads call readWholeTarget directly,
 * where a bad reply shows as a thrown MalformedReply.
 */
#include "core/country_keys.h"

#include "core/account_requests.h"
#include "game_fixture.h"

namespace taldris {
namespace {

using nlohmann::json;
using testing::ElementsAre;

struct CountryKeysTest : test::GameFixture {
    // Each value is its key's position, but for the changes. A null takes its key away.
    static json changed(const ReplyKeys& keys, const json& changes) {
        json payload = numberedPayload(keys);
        // Adds or replaces keys as well as removing them, so one argument can describe a missing,
        // mistyped or oversized value.
        payload.merge_patch(changes);
        return payload;
    }
    void loadOwn(const json& changes = json::object()) {
        exchange(requests::CountryGetData, successWith(changed(ownCountryKeys(), changes)));
    }
    void loadTarget(TargetLoad load, const json& changes = json::object()) {
        readWholeTarget(game, JsonValue::parse(changed(targetKeys(load), changes).dump()), load);
    }
};

TEST_F(CountryKeysTest, TheOwnLoadFillsEachFieldFromItsKey) {
    loadOwn();
    EXPECT_EQ(game.CountryGetDataStatus, 1);
    // These positions are spread over the table, so a key inserted or removed shifts the later
    // numbers and fails here.
    EXPECT_THAT((std::vector<std::int64_t>{game.PlayerIDX, game.TroopsX, game.ReservesX, game.AntiBallisticMissilesX,
                                           game.TechEducationX, game.TechSafeBankX, game.JoinTimeX, game.FromCountryX,
                                           game.rRareMineralsX, game.serverTimeX, game.alliesX, game.coolDownType26,
                                           game.coolDownTime26, game.resolutionType10X, game.totalPlayers, game.eWoodX,
                                           game.GeneralsX, game.missionStatus1, game.missionSuccessRate12}),
                ElementsAre(1, 13, 14, 27, 28, 61, 71, 72, 87, 93, 114, 140, 166, 176, 186, 189, 205, 206, 229));

    // No two keys share a name or a field, so the table writes back exactly what it read.
    json written;
    // Fields differ in type, and streaming turns each into text, the form numberedPayload uses.
    // Two keys sharing a field would both write the later position; two sharing a name would leave
    // fewer than 229 entries.
    forEachKey(game, ownCountryKeys(), [&](const std::string& name, const auto& value) {
        written[name] = (std::ostringstream() << value).str();
    });
    EXPECT_EQ(written, numberedPayload(ownCountryKeys()));
    EXPECT_EQ(written.size(), 229);
}

TEST_F(CountryKeysTest, WideFiguresAreReadWholeAndMissingMoneyKeepsTheBalance) {
    game.MoneyX = 12.5;
    game.RankMilitaryX = 9;
    // Both large figures exceed 32 bits, one sent as text and one as a number. A missing rank
    // becomes 0 although 9 stood there, while missing money keeps 12.5.
    loadOwn({{"money", nullptr}, {"rankMilitary", nullptr}, {"troops", "5000000000"}, {"coolDownTime3", 4000000000}});

    EXPECT_EQ(game.MoneyX, 12.5);
    EXPECT_THAT((std::vector{game.RankMilitaryX, game.TroopsX, game.coolDownTime3}),
                ElementsAre(0, 5'000'000'000, 4'000'000'000));
}

TEST_F(CountryKeysTest, AMalformedOwnLoadChangesNothing) {
    for (const json& changes : {json{{"reserves", nullptr}}, json{{"leaderTitle", 7.9}}, json{{"turns", 2147483648}},
                                json{{"coolDownTime1", nullptr}}, json{{"successRate12", "high"}}}) {
        SCOPED_TRACE(changes.dump());
        // The same game serves every round, so a flag left from the previous one would hide a
        // reply that was wrongly accepted.
        game.serverCallErrorCheck = false;
        loadOwn(changes);
        EXPECT_TRUE(game.serverCallErrorCheck);
        // The player's ID has position 1, so fields filled before the bad key was found would show
        // here as 1 instead of 0.
        EXPECT_EQ(std::pair(game.CountryGetDataStatus, game.PlayerIDX), std::pair(0, 0));
    }
}

TEST_F(CountryKeysTest, EachTargetLoadHasItsKeysAndLeavesTheOwnCountryAlone) {
    loadTarget(TargetLoad::ChosenPlayer);
    EXPECT_THAT((std::vector{game.rRareMineralsY, game.areAlliesY, game.allowToBombY, game.GeneralsY}),
                ElementsAre(86, 116, 119, 132));
    loadTarget(TargetLoad::RandomForWar);
    EXPECT_THAT((std::vector{game.fWoodY, game.allowToWarY, game.GeneralsY}), ElementsAre(90, 111, 124));
    // A target's title of 7.9 is cut to 7, whereas the own load refuses the same value.
    loadTarget(TargetLoad::RandomForSpying, {{"leaderTitle", 7.9}});
    EXPECT_THAT((std::vector{game.LeaderTitleY, game.allowToSpyY, game.connectedNotAllowSpy}),
                ElementsAre(7, 111, 122));

    forEachKey(game, ownCountryKeys(),
               []<class Value>(const std::string& name, const Value& value) { EXPECT_EQ(value, Value{}) << name; });
}

TEST_F(CountryKeysTest, NothingOfAnEarlierTargetStaysWithTheNext) {
    loadTarget(TargetLoad::ChosenPlayer);
    // The first load left 116, 119 and 132 in the alliance, bombing and generals fields, which
    // this one must clear. Missing money gives a target 0 instead of keeping the old amount.
    loadTarget(TargetLoad::RandomForSpying, {{"playerID", 55}, {"money", nullptr}, {"allowToSpy", nullptr}});

    EXPECT_EQ(game.loadedTargetID, 55);
    EXPECT_EQ(game.MoneyY, 0);
    EXPECT_THAT((std::vector{game.areTradePartnersY, game.areAlliesY, game.allowToSpyY, game.allowToWarY,
                             game.allowToBombY, game.connectedNotAllowWar, game.GeneralsY}),
                testing::Each(0));
    // A missing permission reads as 0, but one that is not a number refuses the reply.
    EXPECT_THROW(loadTarget(TargetLoad::RandomForWar, {{"allowToWar", "yes"}}), MalformedReply);
}

}  // namespace
}  // namespace taldris
