/*
 * Starts a practice server on a loopback port and talks to it in two ways: through the game
 * client's own request code, and through plain HTTP or raw sockets where timing and connection
 * handling matter. A Phone wraps one client, turns its scripted HTTP service into real posts, and
 * runs frames until the reply has been handled. The game tests follow players through joining,
 * trading and alliances, with state kept in a World and time moved by hand through a shared
 * scripted clock. The remaining tests cover the port, requests that arrive before a world is
 * served, and connections that stall.
 */
#include "server/practice_server.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <chrono>
#include <thread>

#include "alliances/alliance_requests.h"
#include "core/account_requests.h"
#include "core/constants.h"
#include "core/save_data.h"
#include "core/vek_handler.h"
#include "diplomacy/diplomacy_requests.h"
#include "diplomacy/partnership_kinds.h"
#include "diplomacy/shipment_rules.h"
#include "engine/scene.h"
#include "server/world.h"
#include "support/loopback_socket.h"
#include "support/scripted_services.h"
#include "support/temporary_folder.h"

namespace taldris::server {
namespace {

// The client's own requests, posted over a real connection.
class Phone {
public:
    // The initialiser may use scene_ although game is named first here, because members are
    // initialised in the order of their declaration: services_, then scene_, then game. Moving
    // game above the other two would call add on a scene that does not exist yet.
    Phone(const std::string& device, Settings settings, const PracticeServer& server)
        : game(scene_.add<Vek_Handler>(pointedAt(server, std::move(settings)))) {
        // Splits the URL at "/tq/", so that the part before it names the host to connect to and
        // the rest, slash included, is the path to post. A reply of whatever HTTP status is handed
        // on by its body; a post fails when no reply came back.
        services_.http.responder = [](const test::Post& post) {
            const auto pathStart = post.url.find("/tq/");
            const auto reply =
                httplib::Client(post.url.substr(0, pathStart))
                    .Post(post.url.substr(pathStart), httplib::Params(post.form.begin(), post.form.end()));
            reply ? post.answer(reply->body) : post.fail();
        };
        game.setActive(true);
        // The same name goes to the device service and to the game, so two Phones built with one
        // name appear to the server as one device.
        services_.device.id = game.deviceUniqueID = device;
        // Selects the world whose domain pointedAt has replaced with the server's address.
        game.worldID = 100;
    }

    // Launches one request and returns its outcome once no request is out. The callback writes to
    // a local variable, which is sound because the loop outlasts the request; a callback that is
    // not called leaves the result false.
    bool run(const Request& request) {
        bool succeeded = false;
        game.launch(request, [&](bool outcome) { succeeded = outcome; });
        while (game.isAnyRequestOut()) scene_.runFrame(0);
        return succeeded;
    }

private:
    // Takes the settings by value, so the fixture's shared copy keeps its own domain.
    static Settings pointedAt(const PracticeServer& server, Settings settings) {
        settings.domainWorldID100 = server.address();
        return settings;
    }

    test::ScriptedServices services_;
    Scene scene_{services_.services()};

public:
    Vek_Handler& game;
};

// Folder, clock and settings belong to the fixture rather than to a world, so a test can close one
// world and open another on the same data. Advancing clock.now also reaches a world that is
// already running.
struct PracticeServerTest : testing::Test {
    test::TemporaryFolder folder;
    test::ScriptedClock clock;
    const Settings settings = Settings::load(test::BuiltAssets{});
};

int portOf(const PracticeServer& server) {
    return std::stoi(server.address().substr(server.address().rfind(':') + 1));
}

TEST_F(PracticeServerTest, APlayerJoinsBorrowsLinksAndGoesOnOnAnotherDeviceAfterARestart) {
    using namespace requests;
    // Puts the email and password where the account requests read them, then runs the given
    // request. Linking an account, restoring it and asking for a forgotten password all go through
    // here.
    const auto logIn = [](Phone& phone, const Request& request, const std::string& password) {
        phone.game.connectedEmail = "ada@example.org";
        phone.game.connectedPassword = password;
        return phone.run(request);
    };
    // Declared outside the block because it is compared with what the second world loads after the
    // first one is gone.
    GameState before;
    {
        // World, server and phone live in this block so that they are destroyed, in reverse order,
        // before the folder is opened again below.
        World world(settings, clock, 1, folder.path());
        const PracticeServer server(world);
        Phone phone("first", settings, server);
        Vek_Handler& game = phone.game;

        ASSERT_TRUE(phone.run(PostGameRegisterData));
        ASSERT_TRUE(phone.run(PostGameLoadUserData));
        EXPECT_EQ(game.newPlayer, 1);
        EXPECT_EQ(game.isJoinedTheGame, 0);
        ASSERT_TRUE(phone.run(PostGameGenerateRandomNames));
        game.selectedLeaderTitle = game.selectedGovernmentType = 3;
        ASSERT_TRUE(phone.run(PostGameJoinWorld));
        ASSERT_TRUE(phone.run(CountryGetData));
        EXPECT_EQ(game.PlayerIDX, game.uID);
        EXPECT_EQ(game.CountryNameX, game.selectedCountryName);
        // Copies just the GameState part of the handler, as it stands before the purchase.
        before = game;

        using Values = std::vector<std::string>;
        // The client books the purchase itself, 500 tokens moved from the balance to the used
        // ones, and the sync then reports the result.
        game.tokensNum -= 500;
        game.tokensUsed += 500;
        game.boughtOptionNum = 25;
        game.extraOption14 = 1;
        game.beforeDataPlayer = game.cipher.sealProof(Values{"0.5", "1", "1", "1", "25"});
        // The first four values are the sums of the earlier proof's first four and this proof's
        // last four: 0.5 + 1000, 1 + 50, 1 + 25 and 1 + 1250. The server's grant of 1000 money and
        // 50 land is checked after the restart.
        game.afterDataPlayer = game.cipher.sealProof(Values{"1000.5", "51", "26", "1251", "1000", "50", "25", "1250"});
        ASSERT_TRUE(phone.run(PostGameTokensUpdateData));
        // The repeat is accepted but must grant nothing more: the money checked below is up by
        // 1000, not by 2000.
        ASSERT_TRUE(phone.run(PostGameTokensUpdateData));  // with the same proofs
        // The password holds characters that form encoding has to escape and a letter outside
        // ASCII. A password cut off before "+=%" is tried below and must be refused.
        ASSERT_TRUE(logIn(phone, PostGameConnectData, "p&ss wörd+=%"));
    }

    World world(settings, clock, 2, folder.path());
    const PracticeServer server(world);
    Phone phone("second", settings, server);
    const Vek_Handler& game = phone.game;

    ASSERT_TRUE(phone.run(PostGameLoadUserData));  // it has overtaken its registration
    // The result of run is ignored, because the status the server gave is what the next line
    // checks.
    phone.run(PostGameRegisterData);
    EXPECT_EQ(game.RegisterPlayerStatus, 3);
    EXPECT_FALSE(logIn(phone, PostGameLoadAccountData, "p&ss wörd"));
    ASSERT_TRUE(logIn(phone, PostGameLoadAccountData, "p&ss wörd+=%"));
    ASSERT_TRUE(phone.run(PostGameLoadUserData));
    ASSERT_TRUE(phone.run(CountryGetData));
    // The second device now carries the first one's player number, and the values below come from
    // the folder, not from the earlier client.
    EXPECT_EQ(game.uID, before.uID);
    EXPECT_EQ(game.isJoinedTheGame, 1);
    EXPECT_EQ(game.tokensNum, before.tokensNum - 500);
    EXPECT_EQ(game.extraOption14, 1);
    EXPECT_EQ(game.MoneyX, before.MoneyX + 1000);
    EXPECT_EQ(game.LandX, before.LandX + 50);

    // A fresh client under the first device's name: the account has moved on, so that device gets
    // no country any more.
    Phone former("first", settings, server);
    EXPECT_FALSE(former.run(CountryGetData));
    ASSERT_TRUE(logIn(former, PostGameForgotDataStep1, ""));
    EXPECT_FALSE(std::filesystem::is_empty(folder.path() / "outbox"));
}

// Two phones on one server, each with a country.
struct TwoPlayers : PracticeServerTest {
    // The order matters: the server needs the world, and the phones need the server's address.
    // Destruction runs the other way, so the phones go first and the world last.
    World world{settings, clock, 1};
    const PracticeServer server{world};
    Phone ada{"ada", settings, server};
    Phone bo{"bo", settings, server};

    // Takes both phones through registration, loading, naming and joining, in that order.
    // EXPECT_TRUE is used because googletest's fatal assertions cannot stand in a constructor; the
    // step's name tells which one failed.
    TwoPlayers() {
        using namespace requests;
        for (Phone* phone : {&ada, &bo}) {
            phone->game.selectedLeaderTitle = phone->game.selectedGovernmentType = phone->game.cPage = 1;
            for (const Request* step : {&PostGameRegisterData, &PostGameLoadUserData, &PostGameGenerateRandomNames,
                                        &PostGameJoinWorld, &CountryGetData}) {
                EXPECT_TRUE(phone->run(*step)) << step->name;
            }
        }
    }

    // Loads the country again before reading, so the figure is the server's and not what the
    // client last held.
    static double moneyOf(Phone& phone) {
        EXPECT_TRUE(phone.run(requests::CountryGetData));
        return phone.game.MoneyX;
    }
};

TEST_F(TwoPlayers, WriteToEachOtherBecomeAlliesAndShipGoods) {
    using namespace requests;
    // A reference, so each list that Bo fetches later shows up here. Reading a row with at(0)
    // throws, and so fails the test, if the list came back empty.
    const GameStateData& bosLists = bo.game.db.tables();
    ada.game.sendMessageToPlayerID = ada.game.selectedPlayerID = ada.game.shipmentCountryID = bo.game.uID;
    ada.game.selectedMessage = 25;
    ASSERT_TRUE(ada.run(DiplomacySendTranslatedMessage));
    ASSERT_TRUE(bo.run(DiplomacyGetMessages));
    const TblMessages message = bosLists.tblMessages.listed().at(0);
    EXPECT_EQ(std::pair(message.senderCountryName, message.mNewsData), std::pair(ada.game.CountryNameX, 25));

    ada.game.mOffer = codeOf(PartnershipKind::Allies);
    ASSERT_TRUE(ada.run(DiplomacySendOffer));
    ASSERT_TRUE(bo.run(DiplomacyGetOffers));
    bo.game.idOffer = bosLists.tblOffers.listed().at(0).mID;
    bo.game.sendOfferRespond = codeOf(OfferAnswer::Accept);
    ASSERT_TRUE(bo.run(DiplomacySendOfferRespond));

    // Taken after the alliance is made, so that the comparison below covers the shipment alone.
    const std::pair before(moneyOf(ada), moneyOf(bo));
    ada.game.shipmentType = Shipping::moneyType;
    ada.game.shipmentQuantity = 500;
    ASSERT_TRUE(ada.run(DiplomacySendShipment));
    // Moves the clock by exactly the shipping time, at which the goods already count as arrived.
    clock.now += Constants::shipmentTime;
    ASSERT_TRUE(bo.run(DiplomacyGetShipments));
    bo.game.idShipment = bosLists.tblShipments.listed().at(0).mID;
    ASSERT_TRUE(bo.run(DiplomacyClaimShipment));
    EXPECT_EQ(std::pair(moneyOf(ada), moneyOf(bo)), std::pair(before.first - 500, before.second + 500));
}

TEST_F(TwoPlayers, RunAnAllianceInWhichOnlyTheElectedLeaderPaysAndKicks) {
    using namespace requests;
    ada.game.selectedAllianceName = bo.game.selectedAllianceName = "NorthernPact";
    ada.game.selectedFlag = 1;
    ASSERT_TRUE(ada.run(AllianceCreate));
    ASSERT_TRUE(bo.run(AllianceGetData));
    ASSERT_TRUE(bo.run(AllianceJoin));
    const double bosMoney = moneyOf(bo);

    ada.game.moneyAmount = bo.game.moneyAmount = 100;
    ASSERT_TRUE(bo.run(AllianceDepositMoneyInBank));
    // Bo names himself as the receiver of the withdrawal and Ada as the one to kick. These fields
    // stay as they are, so the requests refused here are the same ones that succeed after the
    // election.
    bo.game.targetID = bo.game.uID;
    bo.game.kickPlayerID = ada.game.uID;
    EXPECT_FALSE(bo.run(AllianceWithdrawMoneyFromBank));
    EXPECT_FALSE(bo.run(AllianceKickPlayer));
    // The deposit of 100 is gone and the refused withdrawal has brought nothing back.
    EXPECT_EQ(moneyOf(bo), bosMoney - 100);

    ASSERT_TRUE(bo.run(AllianceStartElections));
    ASSERT_TRUE(bo.run(AllianceElectionsNominee));
    ada.game.voteForLeaderID = bo.game.uID;
    ASSERT_TRUE(ada.run(AllianceElectionsVote));
    clock.now += 3600;  // for the computer members to vote
    EXPECT_TRUE(bo.run(AllianceWithdrawMoneyFromBank));
    EXPECT_TRUE(bo.run(AllianceKickPlayer));
    // The 100 paid in has come back through the withdrawal that Bo may now make as leader.
    EXPECT_EQ(moneyOf(bo), bosMoney);
}

TEST_F(PracticeServerTest, TakesALongFormAndNeverSharesItsPort) {
    World world(settings, clock, 1);
    const PracticeServer server(world);
    const int port = portOf(server);
    httplib::Client client("127.0.0.1", port);

    // The filler sorts before the version, so the server finds the version only if it has read
    // past 20,000 characters.
    const httplib::Params form{{"filler", std::string(20'000, 'a')}, {"gameVersionNum", "1.9.0"}};
    EXPECT_THAT(client.Post("/tq/mob_game_user_version_code_check.php", form)->body,
                testing::HasSubstr("\"success\":1"));
    EXPECT_EQ(client.Post("/elsewhere", form)->status, 404);
    // The first server still holds the port, so a second one must fail to start instead of sharing
    // it.
    EXPECT_THROW(PracticeServer(world, port), std::runtime_error);
}

using Socket = test::LoopbackSocket;

// Builds the request as raw text for a socket, with the length taken from the form, here 20 bytes.
std::string versionCheck() {
    const std::string form = "gameVersionNum=1.9.0";
    return "POST /tq/mob_game_user_version_code_check.php HTTP/1.1\r\nHost: 127.0.0.1\r\n"
           "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
           std::to_string(form.size()) + "\r\n\r\n" + form;
}

// The client learns the address before the world has opened, and may post at once.
TEST_F(PracticeServerTest, AnswersWhatCameBeforeItHadAWorldOnceItHasOne) {
    PracticeServer server;
    Socket early(portOf(server));
    ASSERT_TRUE(early.send(versionCheck()));
    // Without a world the request has to wait: the connection is neither answered nor closed.
    EXPECT_FALSE(early.isClosedByServer());

    World world(settings, clock, 1, folder.path());
    server.serve(world);
    EXPECT_THAT(early.replyToEnd(),
                testing::AllOf(testing::StartsWith("HTTP/1.1 200"), testing::HasSubstr("\"success\":1")));
}

// As when the world could not open: what waited is refused, and the port is free again.
TEST_F(PracticeServerTest, AServerThatNeverServedRefusesWhatWaitedAndFreesItsPort) {
    // Held by pointer so that the server can be destroyed in the middle of the test, while a
    // client is still waiting.
    auto server = std::make_unique<PracticeServer>();
    const int port = portOf(*server);
    Socket waiting(port);
    ASSERT_TRUE(waiting.send(versionCheck()));
    server.reset();
    // An empty reply means that the connection ended without even an error page.
    EXPECT_EQ(waiting.replyToEnd(), "");

    World world(settings, clock, 1);
    const PracticeServer again(world, port);
    Socket later(port);
    ASSERT_TRUE(later.send(versionCheck()));
    EXPECT_THAT(later.replyToEnd(), testing::HasSubstr("\"success\":1"));
}

TEST_F(PracticeServerTest, SlowConnectionsNeitherHoldUpOthersNorOutstayTheDeadline) {
    using namespace std::chrono_literals;
    World world(settings, clock, 1);
    // Allows a connection one second, long enough to tell the quick client's 500 ms apart from
    // waiting for a slow one to expire.
    const PracticeServer server(world, PracticeServer::anyFreePort, 1s);
    const int port = portOf(server);
    // Each sends the start of a request, and then as little as it likes.
    std::vector<std::unique_ptr<Socket>> slow;
    for (int count = 0; count < 8; ++count) {
        slow.push_back(std::make_unique<Socket>(port));
        slow.back()->send("P");
    }

    httplib::Client client("127.0.0.1", port);
    client.set_read_timeout(500ms);
    const auto start = std::chrono::steady_clock::now();
    const auto reply = client.Post("/tq/mob_game_user_version_code_check.php", "gameVersionNum=1.9.0",
                                   "application/x-www-form-urlencoded");
    ASSERT_TRUE(reply) << httplib::to_string(reply.error());
    EXPECT_THAT(reply->body, testing::HasSubstr("\"success\":1"));
    EXPECT_LT(std::chrono::steady_clock::now() - start, 500ms);

    // A byte now and then does not keep a connection open past its deadline.
    for (int tick = 0; tick < 15 && !slow.front()->isClosedByServer(); ++tick) {
        // Fifteen ticks of 100 ms outlast the one-second deadline. A limit on idle time alone
        // would start afresh with each byte and leave the connection open.
        slow.front()->send("O");
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_TRUE(slow.front()->isClosedByServer());
}

}  // namespace
}  // namespace taldris::server
