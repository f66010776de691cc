/*
 * Checks the rules of a practice world by calling its scripts directly, without a server in
 * between. The fixture joins one player, and tests then post forms as that player's device or as a
 * second one, edit the stored country through a transaction where a situation has to be forced,
 * and compare the answer codes and payloads. Time is the scripted clock, so turns, cooldowns and
 * expiry are tested to the second. A code of 1 means success, and other numbers name the reason
 * for a refusal. Three areas are tested without posting a form: name drawing, list paging and the
 * payload for a target.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/cooldowns.h"
#include "server/areas.h"
#include "server/names.h"
#include "support/practice_world.h"

namespace taldris::server {
namespace {

// The services come first because the practice world is built on them, and the player joins last,
// so a test starts with a founded country.
struct WorldTest : testing::Test {
    test::ScriptedServices services;
    test::PracticeWorld practice{services};
    const int player = practice.join();

    // Edits the stored country inside a transaction, past the scripts and their checks.
    void change(const std::function<void(GameState&)>& edit) {
        practice.world.transact([&](Transaction& world) { edit(world.country(player)); });
    }
    Json load() { return practice.payloadOf("country_get_data"); }
    // Returns the last word of the newest letter, which is where letters carry a code or a
    // password: "Your code is 1234" would give "1234". At least one letter must have been sent,
    // since back() on an empty list is undefined.
    std::string mailedSecret() {
        const std::string body = practice.world.sentMail().back().body;
        return body.substr(body.rfind(' ') + 1);
    }
};

TEST_F(WorldTest, ALoadCarriesEveryKeyAndRanksTheNewcomerAmongTheComputers) {
    const Json country = load();
    EXPECT_EQ(country.size(), 229U);
    EXPECT_EQ(country["totalPlayers"], 41);
    EXPECT_EQ(country["serverTime"], services.clock.now);
    // A rank from 11 to 30 among 41 players puts the newcomer in the middle of the field.
    EXPECT_THAT(country["worldRank"].get<int>(), testing::AllOf(testing::Gt(10), testing::Lt(31)));

    // Just the money is changed, so the new rank shows that loading works the ranking out again.
    // The computer country that led before moves to second place.
    change([](GameState& own) { own.MoneyX = 1e12; });
    EXPECT_EQ(load()["worldRank"], 1);
    EXPECT_EQ(practice.country(lastComputerId).WorldRankX, 2);
}

TEST_F(WorldTest, TimeGrantsWholeTurnsAndEndsCooldowns) {
    const auto start = services.clock.now;
    change([&](GameState& own) {
        own.TurnsX = 0;
        startCooldown(own, CooldownSlot::Satellite, start);  // an hour
    });
    // Each row gives seconds since the start, turns, and whether the cooldown still runs. A turn
    // takes 1200 seconds, and lastPlayTime moves by whole turns, so the rest is kept. After the
    // load at 3599 it stands at 2400, which leaves 1200 seconds at 3600 for the third turn; had it
    // been set to 3599, that turn would be missing.
    for (const auto [elapsed, turns, cooling] : {std::array{1199, 0, 1}, {1200, 1, 1}, {3599, 2, 1}, {3600, 3, 0}}) {
        services.clock.now = start + elapsed;
        const Json country = load();
        EXPECT_EQ(country["turns"], turns) << elapsed;
        EXPECT_EQ(country["lastPlayTime"], start + turns * 1200) << elapsed;
        EXPECT_EQ(country["coolDownType1"], cooling) << elapsed;
    }
}

TEST_F(WorldTest, JoiningNamesTheFirstFault) {
    const Form good{{"selectedLeaderName", "Ada"},
                    {"selectedCountryName", "Adaland"},
                    {"selectedCapitalName", "Adaton"},
                    {"selectedLeaderTitle", "35"},
                    {"selectedGovernmentType", "8"}};
    // Each row gives the index of a field in the good form, the value put there and the code
    // expected. Malformed values answer with the index plus 2, so a capital of 21 letters, index
    // 2, gives 4. Taken names answer with the index plus 10. The title 36 lies just past the 35
    // that the good form uses.
    const std::tuple<int, std::string, int> faults[] = {
        {0, "Al", 2},      {1, "x'); DROP--", 3}, {2, std::string(21, 'a'), 4}, {3, "36", 5},   {4, "0", 6},
        {0, "TESTER", 10}, {1, "testerland", 11}, {2, "Testerton", 12},         {3, "many", 13}};
    // Gives the second device an account, which has to exist before it can join.
    practice.post("user_load_data", {}, "other");
    for (const auto& [field, value, code] : faults) {
        // Starts from the good form each time, so that a row has one fault and its code cannot
        // come from another.
        Form form = good;
        form[field].second = value;
        EXPECT_EQ(practice.codeOf("user_join_world", form, "other"), code) << value;
    }
    EXPECT_EQ(practice.codeOf("country_get_data", {}, "other"), 3);
    // Joining still works after the refusals, so none of them left a half-founded country behind;
    // a second join is refused with 14.
    EXPECT_EQ(practice.codeOf("user_join_world", good, "other"), 1);
    EXPECT_EQ(practice.codeOf("user_join_world", good, "other"), 14);
}

TEST_F(WorldTest, RandomNamesAreFreeEvenInACrowdedWorld) {
    // A hundred newcomers would meet taken names some fifteen times, were the names drawn blindly.
    for (int newcomer = 0; newcomer < 100; ++newcomer) {
        const std::string device = fmt::format("newcomer{}", newcomer);
        practice.post("user_load_data", {}, device);
        // The names offered are used to found a country at once, so they are taken for the
        // newcomers that follow.
        const Json names = practice.post("user_generate_name", {}, device);
        const Form founding{{"selectedLeaderName", names.at("randomLeader")},
                            {"selectedCountryName", names.at("randomCountry")},
                            {"selectedCapitalName", names.at("randomCapital")},
                            {"selectedLeaderTitle", "1"},
                            {"selectedGovernmentType", "1"}};
        ASSERT_EQ(practice.codeOf("user_join_world", founding, device), 1) << names.dump();
    }
}

TEST(RandomNames, InAFullWorldANumberSetsTheLastDrawApart) {
    SeededRandom random(1);
    // The function tells whether a name is taken. It says so for names that do not end in a digit:
    // "Norland" is taken and "Norland2" is free. The cast is needed because isdigit is undefined
    // for negative characters.
    const std::string name = randomCountryName(random, [](const std::string& candidate) {
        return !std::isdigit(static_cast<unsigned char>(candidate.back()));
    });
    EXPECT_THAT(name, testing::MatchesRegex("[A-Z][a-z]+2"));
}

TEST_F(WorldTest, OnlyAFinishedCountryStartsAgainAndItsNewsGoesWithIt) {
    EXPECT_NE(practice.codeOf("restart_as_new_player"), 1);
    practice.world.transact([&](Transaction& world) { world.addGeneralNews(player, NewsType::LandLost, 2500); });
    const int news = load()["GeneralNews"];
    // A country without land is finished, which the load reports with code 2 and which allows the
    // restart that was refused above.
    change([](GameState& own) { own.LandX = 0; });
    EXPECT_EQ(practice.codeOf("country_get_data"), 2);

    EXPECT_EQ(practice.codeOf("restart_as_new_player"), 1);
    EXPECT_EQ(practice.payloadOf("user_load_data")["isJoinedTheGame"], 0);
    // Joining again gives the same player number, so the account survives and just its country is
    // replaced.
    EXPECT_EQ(practice.join(), player);
    // Compared with the earlier count and not with zero, which leaves room for news that comes
    // with the new country.
    EXPECT_LT(load()["GeneralNews"], news);
}

TEST_F(WorldTest, EveryScriptRefusesAWrongKeyAndAnEmptyForm) {
    for (const Area& area : allAreas()) {
        for (const Script& script : area.scripts) {
            // One form has the right device but a wrong key, the other has no fields at all. Both
            // must get a code above 1 from each script in each area.
            const Form wrongKey{{"deviceUniqueID", services.device.id}, {"cSecretKey", "00"}};
            for (const Form& form : {wrongKey, Form{}}) {
                EXPECT_GT(Json::parse(*practice.world.handle(script.action, form))["success"], 1) << script.action;
            }
        }
    }
    // An unknown script gives an empty result, not an answer with an error code.
    EXPECT_FALSE(practice.world.handle("no_such_script", {}));
}

TEST_F(WorldTest, ASyncThatIsMalformedAnywhereChangesNothing) {
    const MCrypt cipher(practice.settings.secretKey, practice.settings.IV);
    // Builds a sync of the account number, a token balance of 7 and the given number of zeros, and
    // encrypts it. With 55 zeros it has 57 values, the length that is accepted; 54 is one short.
    const auto sync = [&](int account, int zeros, const std::string& proof) {
        std::string text = fmt::format("{},7", account);
        for (int count = 0; count < zeros; ++count) text += ",0";
        return practice.codeOf(
            "tokens_update7",
            {{"cHashedKey", cipher.EncryptForServer(text)}, {"beforeData", proof}, {"afterData", proof}});
    };
    const int tokens = practice.account(player).tokensNum;
    EXPECT_NE(sync(player, 54, "0"), 1);
    // The form is well made but names a computer's account, which the posting device does not own.
    EXPECT_NE(sync(firstComputerId, 55, "0"), 1);
    EXPECT_NE(sync(player, 55, "no proof"), 1);
    // The balance is compared after the refusals, including the one whose numbers were right and
    // whose proof was not. A sync that stored its numbers before reading the proofs would show 7
    // here.
    EXPECT_EQ(practice.account(player).tokensNum, tokens);
    EXPECT_EQ(sync(player, 55, "0"), 1);
    EXPECT_EQ(practice.account(player).tokensNum, 7);
}

TEST_F(WorldTest, AResetCodeWorksOnceAndReplacesThePassword) {
    const std::pair<std::string, std::string> email{"email", "ada@example.org"};
    const auto restore = [&](const std::string& password) {
        return practice.codeOf("account_load_mob", {email, {"password", password}}, "other");
    };
    const auto enter = [&](const std::string& code) {
        return practice.codeOf("account_forgot_two_mob", {email, {"generatedCode", code}}, "other");
    };
    const auto askForCode = [&] {
        EXPECT_EQ(practice.codeOf("account_forgot_one_mob", {email}, "other"), 1);
        return mailedSecret();
    };
    ASSERT_EQ(practice.codeOf("account_connect_mob", {email, {"password", "forgotten"}}), 1);
    // No code has been asked for yet, and an empty entry must not match that absence.
    EXPECT_EQ(enter(""), 4);

    const std::string spoiled = askForCode();
    EXPECT_EQ(enter("a guess"), 4);
    // This is the right code, refused because the wrong guess before it has used it up.
    EXPECT_EQ(enter(spoiled), 4);
    const std::string expired = askForCode();
    // An hour is enough for a code to expire, even if nobody has tried it.
    services.clock.now += 3600;
    EXPECT_EQ(enter(expired), 4);

    EXPECT_EQ(enter(askForCode()), 1);
    EXPECT_EQ(restore("forgotten"), 4);
    // Entering the code sent a further letter, so the newest secret is now the new password and no
    // longer the code.
    EXPECT_EQ(restore(mailedSecret()), 1);
    EXPECT_EQ(practice.payloadOf("user_load_data", {}, "other")["uID"], player);
}

TEST_F(WorldTest, ATargetsPayloadIsReadByTheClientAsTheTarget) {
    practice.world.transact([&](Transaction& world) {
        const Json payload = world.targetPayload(player, lastComputerId, TargetLoad::ChosenPlayer);
        GameState client;
        // The payload goes through text and the client's own parser, so a key that server and
        // client spell differently shows up here.
        readWholeTarget(client, JsonValue::parse(payload.dump()), TargetLoad::ChosenPlayer);
        EXPECT_EQ(client.loadedTargetID, lastComputerId);
        EXPECT_EQ(client.JetsY, world.country(lastComputerId).JetsX);
        // Makes sure that the equality above was not met by two zeros.
        EXPECT_GT(client.JetsY, 0);
    });
}

TEST(ListAnswer, PagesByTenAndCountsTheWholeList) {
    std::vector<Json> rows;
    for (int number = 1; number <= 23; ++number) rows.push_back({{"id", number}});
    // Each row gives the page asked for, the first id and the number of rows. Page 3 of 23 rows
    // starts at 21 and has 3. Page 0 is read as the first page and INT_MAX as the last, so the
    // offset must not overflow.
    for (const auto [page, first, count] : {std::array{1, 1, 10}, {3, 21, 3}, {0, 1, 10}, {INT_MAX, 21, 3}}) {
        const Json payload = Json::parse(listAnswer(rows, {.page = page}).fields["user"].get<std::string>());
        EXPECT_EQ(payload["totalData"], 23);
        EXPECT_EQ(payload["howManyShowingNow"], count);
        EXPECT_EQ(payload["PackageData"][0]["id"], first);
    }
    // An empty list gives code 4 in place of a payload.
    EXPECT_EQ(listAnswer({}, {.page = 1}).code.number, 4);
}

}  // namespace
}  // namespace taldris::server
