/*
 * Covers the requests for registration, loading the user, linking accounts, naming a country and
 * checking the version. A test prepares the game, sends a request with launch or exchange, and
 * supplies the server's reply as JSON; it then checks the posted form, the game's fields, the
 * screen signals or the saved file. The success code in a reply decides what happens: 1 is
 * success, 4 asks for an update, and others are recorded without the effects of a success.
 */
#include "core/account_requests.h"

#include "game_fixture.h"

namespace taldris {
namespace {

using namespace requests;
using nlohmann::json;
using testing::ElementsAre;

struct AccountRequestsTest : test::GameFixture {
    // A user load in which each value is its key's position, but for the changes.
    static json userReply(const json& changes) {
        // Unchanged values equal their key's position, so an expected number such as 57 shows
        // which key a field was read from.
        json user = numberedPayload(userKeys());
        // An existing key is overwritten in place, so a test can damage one value while the others
        // stay valid.
        user.update(changes);
        return {{"success", 1}, {"user", json::array({user})}};
    }
};

TEST_F(AccountRequestsTest, EachRequestPostsItsFormToItsScript) {
    // Joining a world posts 100 as its worldID, not this 7, which the country and reset requests
    // do send.
    game.worldID = 7;
    game.typeExtra = 2;
    game.playerSettings().langID = 12;
    // Registration still posts an empty userEmail although an address is set here; sign-in and
    // recovery requests are the ones that use it.
    game.connectedEmail = "ada@example.org";
    game.connectedPassword = "secret";
    game.connectedCode = "1234";
    game.selectedLeaderName = "Ada";
    game.selectedLeaderTitle = 3;
    game.selectedCountryName = "Norland";
    game.selectedCapitalName = "Norburg";
    game.selectedGovernmentType = 4;

    const Form signIn{{"email", "ada@example.org"}, {"password", "secret"}};
    const std::vector<std::tuple<const Request*, std::string, Form>> cases{
        {&PostGameRegisterData,
         "user_register",
         {{"langID", "12"},
          {"gameVersionNum", "1.9.0"},
          {"screenHeight", "840"},
          {"screenWidth", "400"},
          {"screenSize", "400 x 840 @ 60Hz"},
          {"deviceOperatingSystem", "Test OS"},
          {"deviceType", "4"},
          {"externalUserID", ""},
          {"externalType", "0"},
          {"userEmail", ""}}},
        {&PostGameLoadUserData, "user_load_data", {{"gameVersionNum", "1.9.0"}}},
        {&PostGameConnectData, "account_connect_mob", signIn},
        {&PostGameLoadAccountData, "account_load_mob", signIn},
        {&PostGameForgotDataStep1, "account_forgot_one_mob", {signIn[0]}},
        {&PostGameForgotDataStep2, "account_forgot_two_mob", {signIn[0], {"generatedCode", "1234"}}},
        {&PostGameGenerateRandomNames, "user_generate_name", {}},
        {&PostGameJoinWorld,
         "user_join_world",
         {{"worldID", "100"},
          {"selectedLeaderName", "Ada"},
          {"selectedLeaderTitle", "3"},
          {"selectedCountryName", "Norland"},
          {"selectedCapitalName", "Norburg"},
          {"selectedGovernmentType", "4"}}},
        {&CountryGetData, "country_get_data", {{"worldID", "7"}, {"typeExtra", "2"}}},
        {&LeaderTotalResetData, "restart_as_new_player", {{"worldID", "7"}}},
    };
    for (const auto& [request, script, form] : cases) {
        game.launch(*request);
        EXPECT_EQ(ownFields(http.last(script), 2), form) << script;
    }
}

TEST_F(AccountRequestsTest, EveryRegistrationReplyLetsTheOptionsScreenLoad) {
    // Set beforehand to show that launching the request clears the flag; the reply sets it again.
    game.finishToRunServer = true;
    game.launch(PostGameRegisterData);
    EXPECT_FALSE(game.finishToRunServer);

    // Code 3 is neither a success nor a call for an update, yet the options screen must be
    // released, or it would go on waiting.
    answerLast({{"success", 3}});
    EXPECT_EQ(game.RegisterPlayerStatus, 3);
    EXPECT_TRUE(game.finishToRunServer);
    EXPECT_TRUE(game.signalsOf(ScreenId::showGamePackages).runConnectionToServer);
    EXPECT_FALSE(game.signalsOf(ScreenId::showGameStartScreen).showUpdateGamePopup);
}

TEST_F(AccountRequestsTest, CodeFourRaisesTheUpdatePopUp) {
    ScreenSignals& startScreen = game.signalsOf(ScreenId::showGameStartScreen);
    for (const Request* request : {&PostGameRegisterData, &PostGameLoadUserData}) {
        // Assigning a fresh value also clears showUpdateGamePopup, so the second request cannot
        // pass on what the first one left.
        startScreen = {.showUpdateGameOnce = true};
        // The reply raises the pop-up and uses up showUpdateGameOnce along the way.
        exchange(*request, {{"success", 4}});
        EXPECT_TRUE(startScreen.showUpdateGamePopup);
        EXPECT_FALSE(startScreen.showUpdateGameOnce);
    }
}

TEST_F(AccountRequestsTest, TheUserLoadLeavesOneSavedRowWithTheServersFigures) {
    // Two rows, for ids 0 and 9, are there before the load; the single row for id 42 must replace
    // both.
    game.db.getTokensData() = {{0}, {9}};
    game.emailNotificationsSent = true;
    exchange(PostGameLoadUserData, userReply({{"uID", 42}, {"notificationEmail", "ada@example.org"}}));

    EXPECT_TRUE(game.gotTokensData);
    EXPECT_TRUE(game.signalsOf(ScreenId::popSetNotificationsOptions).updateData);
    EXPECT_EQ(game.notificationEmail, "ada@example.org");
    // These are read from the game before the reload below, so they show what the reply set
    // directly.
    EXPECT_THAT((std::vector{game.lockedStatus, game.notificationType7, game.tokensCanSendToFriends}),
                ElementsAre(57, 66, 78));

    // Loading the file and filling the fields from the table again proves that the figures were
    // saved and not merely held in memory. The value 3 for tokensNum, for example, is its key's
    // position in the reply.
    game.saveManager.Load();
    game.getTokensInformation();
    EXPECT_EQ(game.db.checkTokensTable(), 1);
    EXPECT_THAT((std::vector{game.uID, game.tokensNum, game.extraOption13, game.noAdsOption, game.extraOption30}),
                ElementsAre(42, 3, 38, 39, 56));
}

TEST_F(AccountRequestsTest, AUserLoadWithoutAnAccountRewritesRowZero) {
    // With uID 0 there is no account to file the figures under, so the existing empty row has to
    // take them; reading the table back gives 25 tokens.
    game.db.createEmptyTokensData();
    exchange(PostGameLoadUserData, userReply({{"uID", 0}, {"tokensNum", 25}}));
    game.getTokensInformation();
    EXPECT_EQ(std::pair(game.uID, game.tokensNum), std::pair(0, 25));
}

TEST_F(AccountRequestsTest, AMalformedUserLoadChangesNothing) {
    // A valid load comes first, so there is an id and a saved file that a bad reply could spoil.
    exchange(PostGameLoadUserData, userReply({{"uID", 42}}));
    const json before = savedFile();

    // A single null or non-numeric value spoils the whole reply, even when it sits as late as
    // position 78. The values must therefore be checked before the first one is stored, or the
    // game would be left half updated.
    for (const json& reply : {userReply({{"tokensCanSendToFriends", nullptr}}), userReply({{"warOption2", "on"}}),
                              json{{"success", 1}, {"user", json::array()}}, json{{"success", 1}}}) {
        // Cleared each time, since an error left from the previous reply would hide a missing one.
        game.serverCallErrorCheck = false;
        exchange(PostGameLoadUserData, reply);

        EXPECT_TRUE(game.serverCallErrorCheck);
        // The valid load had set this flag, so a failed load has to take it back.
        EXPECT_FALSE(game.gotTokensData);
        EXPECT_EQ(std::pair(game.LoadPlayerDataStatus, game.uID), std::pair(0, 42));
        EXPECT_EQ(savedFile(), before);
    }
}

TEST_F(AccountRequestsTest, OnlyASuccessfulLinkOrRestoreIsRemembered) {
    // The two recovery steps answer with code 1 as well, but that only moves the recovery along
    // and must not mark the account as linked.
    const std::vector<std::tuple<const Request*, int, int>> cases{
        {&PostGameConnectData, 1, 1},     {&PostGameConnectData, 2, 0},     {&PostGameLoadAccountData, 1, 1},
        {&PostGameLoadAccountData, 3, 0}, {&PostGameForgotDataStep1, 1, 0}, {&PostGameForgotDataStep2, 1, 0}};
    for (const auto& [request, code, remembered] : cases) {
        SCOPED_TRACE(request->name);
        game.updateConnectScreen = false;
        // Both marks are reset and saved before each case; otherwise a 1 from an earlier success
        // would still be in the file when a refusal is checked.
        game.connectAccountStatusFinal = game.playerSettings().win = 0;
        game.saveManager.Save();
        exchange(*request, {{"success", code}});

        EXPECT_TRUE(game.updateConnectScreen);
        EXPECT_EQ(game.connectDataStatus, code);
        EXPECT_EQ(game.connectAccountStatusFinal, remembered);
        EXPECT_EQ(savedFile()["playerSettings"]["win"], remembered);
    }
}

TEST_F(AccountRequestsTest, RandomNamesReplaceTheTypedOnesOnlyOnSuccess) {
    // The names are present even in the refused reply, so the test shows that the code decides and
    // not the presence of the names.
    json reply{{"success", 2}, {"randomLeader", "Ada"}, {"randomCountry", "Norland"}, {"randomCapital", "Norburg"}};
    game.selectedLeaderName = "typed";
    exchange(PostGameGenerateRandomNames, reply);
    EXPECT_EQ(game.selectedLeaderName, "typed");

    reply["success"] = 1;
    exchange(PostGameGenerateRandomNames, reply);
    EXPECT_THAT((std::vector{game.selectedLeaderName, game.selectedCountryName, game.selectedCapitalName}),
                ElementsAre("Ada", "Norland", "Norburg"));
}

TEST_F(AccountRequestsTest, TheVersionCheckIsAnonymousAndKeepsAnAccountsCountryCode) {
    const json reply = successWith({{"countryCode", "NO"}, {"checkVersionStatus", "2"}});
    // The whole form is compared here, so a field identifying the player would make this fail. The
    // status arrives as the text "2" and must end up as a number.
    EXPECT_EQ(exchange(GetGameVersionData, reply).form, (Form{{"gameVersionNum", "1.9.0"}}));
    EXPECT_TRUE(game.checkGameVersionInServer);
    EXPECT_EQ(game.checkVersionStatus, 2);
    EXPECT_EQ(game.playerSettings().referrerData, "Taldris");

    // With an account id the same reply now replaces referrerData, but only in memory: the saved
    // file keeps the earlier value.
    game.uID = 1;
    exchange(GetGameVersionData, reply);
    EXPECT_EQ(game.playerSettings().referrerData, "NO");
    EXPECT_EQ(savedFile()["playerSettings"]["referrerData"], "Taldris");
}

}  // namespace
}  // namespace taldris
