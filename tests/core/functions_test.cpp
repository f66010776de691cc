/*
 * Checks the number helpers, the functions for draws, e-mail addresses and power scores, and those
 * that depend on a running game. The first group needs only plain values, a scripted random source
 * or a bare GameState. The second takes no game object as an argument, so FunctionsInAGame keeps
 * an active Vek_Handler in a scene while they run. Their effects are read back from the scripted
 * services: log lines, random bounds, opened links and requested permissions.
 */
#include "core/functions.h"

#include <gmock/gmock.h>

#include "core/numbers.h"
#include "core/vek_handler.h"
#include "engine/scene.h"
#include "support/scripted_services.h"

namespace taldris::Functions {
namespace {

using testing::ElementsAre;

TEST(Numbers, StopAtTheLimits) {
    EXPECT_EQ(saturate(3'000'000'000LL), INT32_MAX);
    EXPECT_EQ(saturate(-2.9), -2);
    // A float cannot hold INT32_MAX, which rounds up to this very value. A test for "greater than
    // the converted limit" would let it pass into a cast that has no defined result.
    EXPECT_EQ(saturate(2147483648.0F), INT32_MAX);
    EXPECT_EQ(saturate(std::nan("")), 0);
    EXPECT_EQ(saturate64(-HUGE_VAL), INT64_MIN);
    EXPECT_EQ(saturatingMultiply(INT64_MAX, -2), INT64_MIN);
    // The true result is 2^63, one more than 64 bits can hold.
    EXPECT_EQ(saturatingSubtract(0, INT64_MIN), INT64_MAX);
    int stock = INT32_MAX - 1;
    // Widening the stock to 64 bits before adding would not be enough, as this sum overflows there
    // too.
    addTo(stock, INT64_MAX);
    EXPECT_EQ(stock, INT32_MAX);
}

TEST(Numbers, AreReadStrictlyAndWrittenPlainly) {
    EXPECT_EQ(parseInt(" +1234 "), 1234);
    // Outer spaces and one sign are accepted, but no fraction, grouping or trailing letter. The
    // last number is one above INT32_MAX and is refused, not cut to the limit as saturate does.
    for (const char* text : {"", " ", "+-1", "1.0", "1,000", "12a", "2147483648"}) EXPECT_FALSE(parseInt(text)) << text;
    for (const char* text : {"inf", "nan", "1,5", "1e999"}) EXPECT_FALSE(parseDouble(text)) << text;
    EXPECT_EQ(numberText(0.00012), "0.00012");
    // A stream with its default settings would write 1e+15.
    EXPECT_EQ(numberText(1e15), "1000000000000000");
}

TEST(Functions, ADrawTakesItsMaximumFirstAndAReversedOneGivesTheMinimum) {
    test::ScriptedRandom random;
    generateNum(random, 100, 1);
    // The maximum, -5, lies below the minimum, 3, so 3 comes back without a draw. That is why only
    // the first call leaves bounds behind.
    EXPECT_EQ(generateNum(random, -5, 3), 3);
    EXPECT_THAT(random.bounds, ElementsAre(testing::Pair(1, 100)));
}

TEST(Functions, EmailAddresses) {
    for (const char* email : {"a@ex.org", "first.last@mail.example.info", "zoë@example.org", "me@10.0.0.255"}) {
        EXPECT_TRUE(validateEmail(email)) << email;
    }
    // Outer spaces and line breaks are not trimmed but make the address invalid. The last one
    // differs from an accepted address only in 256, which is too large for a part of an IPv4
    // address.
    for (const char* email : {"", "1@ex.org", "me@example.museum", " me@ex.org", "me@ex.org\n", "me@10.0.0.256"}) {
        EXPECT_FALSE(validateEmail(email)) << email;
    }
    EXPECT_FALSE(validateEmail("me@" + std::string(100'000, 'a')));  // would stall a matcher that backtracks
}

TEST(Functions, PowerScoresOutgrow32BitsAndIgnoreDebts) {
    GameState country;
    country.rGoldX = 3;  // 4.5
    country.rWoodX = -100;
    country.fUraniumX = 2;           // 3,000
    country.TechEducationX = 25;     // 137,500
    country.GovernmentTypeX = 4;     // with the education, 0.000125 a head
    country.CiviliansX = 1'000'000;  // 12,500
    country.MoneyX = 5'000'000'000.5;
    // The halves must not add up: 4.5 for the gold and the .5 of the money would end in 005 if
    // fractions were summed before being cut. The negative wood takes nothing away.
    EXPECT_EQ(getEconomyPower(country), 5'000'153'004);

    country.TroopsX = 10;
    country.ReservesX = 5;    // 1.5
    country.APCsX = 1;        // 4.5
    country.TechTroopsX = 1;  // 7,000
    country.TechEnergyX = 2;  // 150,000
    EXPECT_EQ(getMilitaryPower(country), 157'006);
}

// Members are built in the order written and destroyed in reverse, so the services must stand
// before the scene that uses them, and the scene before the game it holds.
struct FunctionsInAGame : testing::Test {
    test::ScriptedServices services;
    Scene scene{services.services()};
    Vek_Handler& game = scene.add<Vek_Handler>([&] {
        Settings settings = Settings::load(services.assets);
        settings.overlay(R"({"PortalURL": "https://example.org/",
                             "Information_English_URL": "english", "Information_Thai_URL": "thai",
                             "Information_Urdu_URL": "urdu"})");
        return settings;
    }());

    FunctionsInAGame() { game.setActive(true); }
};

TEST_F(FunctionsInAGame, APlainNumberHasNoGroupsAndNoNoise) {
    // As a double this sum is 0.30000000000000004.
    EXPECT_EQ(getPlainNumber(0.1 + 0.2), "0.3");
    EXPECT_EQ(getPlainNumber(-12345), "-12345");
}

TEST_F(FunctionsInAGame, ANumberIsReadAsTheRegionWritesIt) {
    // Unlike parseInt, this accepts grouping commas, an exponent and a number that starts with its
    // decimal point.
    for (const char* number : {"7", " -1,234.5e3 ", "+.5"}) EXPECT_TRUE(isNumeric(number)) << number;
    for (const char* other : {"", ",", "1.2.3", "12 monkeys"}) EXPECT_FALSE(isNumeric(other)) << other;
    // Each of the four refusals logs one line, and the three accepted numbers log none.
    EXPECT_THAT(services.log.lines,
                testing::AllOf(testing::SizeIs(4), testing::Each(testing::StartsWith("isNumeric - Error: "))));
}

TEST_F(FunctionsInAGame, WideBoundsAndRandomTextsAreDrawnWithinTheirLimits) {
    // The range is 2^41 wide, yet it is served by one draw between 0 and INT32_MAX. The bounds are
    // given in ascending order here, while generateNum takes the maximum first.
    generateNumLong(services.random, -(1LL << 40), 1LL << 40);
    EXPECT_THAT(services.random.bounds, ElementsAre(testing::Pair(0, 2'147'483'647)));

    // The first draw is the length, 29. The next two pick characters: 0 gives "a" and 35 gives
    // "9", the last of 26 letters and 10 digits. The pattern below therefore leaves 27 characters
    // open.
    services.random.draws = {29, 0, 35};
    const std::string text = returnRandomString();
    EXPECT_THAT(text, testing::MatchesRegex("a9[a-z0-9]{27}"));
    EXPECT_THAT(services.log.lines, ElementsAre("returnData: " + text));
}

TEST_F(FunctionsInAGame, TheDeviceDescriptionIsSealedAndSafeInALink) {
    std::string sealed = getWebUniquePlayerID();
    EXPECT_EQ(sealed.find_first_of("+/"), std::string::npos);
    // The link form writes "-" for "+" and "_" for "/". DecryptedLocal reads the ordinary Base64
    // alphabet, so both are turned back first.
    std::ranges::replace(sealed, '-', '+');
    std::ranges::replace(sealed, '_', '/');
    EXPECT_EQ(game.cipher.DecryptedLocal(sealed),
              "Tester's, Model T, Desktop, Software, 7, Test OS, 2048, 400 x 840 @ 60Hz");
}

TEST_F(FunctionsInAGame, Links) {
    // Until uID is set, the link is the bare portal address without a query.
    EXPECT_EQ(buildReferralURL(), "https://example.org/");
    game.uID = 5;
    EXPECT_EQ(buildReferralURL(), "https://example.org/?utm_source=5&utm_campaign=referralInvite&gameID=7");

    // The é becomes its two UTF-8 bytes, C3 and A9, and a space becomes %20.
    sendEmail("help@example.org", "Hé there", "Hello,\r\nID: 5");
    openGameInformation(35);
    openGameInformation(22);
    EXPECT_THAT(
        services.urls.opened,
        ElementsAre("mailto:help@example.org?subject=H%C3%A9%20there&body=Hello,%0D%0AID:%205", "thai", "english"));
}

TEST_F(FunctionsInAGame, ARefusedPermissionIsAskedForOnceAndHoldsBackTheRest) {
    std::vector<std::string> asked;
    game.startTask(AskForPermissions());
    for (int frame = 0; frame < 20; ++frame) {
        // The scripted service grants what it remembers being asked for.
        auto& requested = services.permissions.requested;
        // The request is noted and then forgotten before the frame runs, so the task finds the
        // permission refused. Twenty frames leave room for a second question, which must not come.
        if (!requested.empty()) asked.push_back(requested.back());
        requested.clear();
        scene.runFrame(0);
    }
    EXPECT_THAT(asked, ElementsAre("android.permission.ACCESS_NETWORK_STATE"));
}

}  // namespace
}  // namespace taldris::Functions
