/*
 * Plays the alliance rules against the practice world's own server and checks the code of each
 * answer and the data left behind. Two players, Ada and Bert, act through their devices; the
 * helpers turn short calls into form posts, and a fresh world with the alliance "Dawn" is set up
 * for each test. Time moves when a test advances the scripted clock, and states that would take
 * long to play are written straight into the world in a transaction.
 */
#include <gmock/gmock.h>

#include "support/practice_world.h"

namespace taldris::test {
namespace {

using server::Json;

constexpr int day = 86'400;
// Takes Bert in whatever password he sends: the tests join it with "sesame" and with "0".
constexpr int largestAlliance = 1;
constexpr int success = 1;

// Ada leads "Dawn", whose password is "sesame". Bert is in no alliance.
struct AllianceWorld : testing::Test {
    // The device says who is acting, so the form carries no sender. Codes other than success mean
    // different things from one action to the next.
    int post(const std::string& device, const std::string& action, Form fields = {}) {
        return practice.codeOf("alliance_" + action, std::move(fields), device);
    }

    int join(int alliance, const std::string& password = "sesame") {
        return post("bert", "join", {{"allianceID", std::to_string(alliance)}, {"alliancePassword", password}});
    }

    int kick(int member) { return post("ada", "kick_player", {{"kickPlayerID", std::to_string(member)}}); }

    Json load(int alliance) {
        return practice.payloadOf("alliance_get_data", {{"selectedAllianceID", std::to_string(alliance)}}, "bert");
    }

    Json newestMessageToBert() {
        return practice.payloadOf("diplomacy_get_messages", {{"messagesType", "1"}, {"cPage", "1"}},
                                  "bert")["PackageData"][0];
    }

    // All foundings share one flag and one password, so that the name alone decides between them;
    // "sesame" is also what join() sends by default.
    static Form charter(const std::string& name) {
        return {{"selectedFlag", "1"}, {"selectedAllianceName", name}, {"selectedAlliancePassword", "sesame"}};
    }

    // The order of these members matters, as they are initialised from top to bottom: the world
    // needs its services, and "Dawn" can be founded only once Ada has joined.
    ScriptedServices services;
    PracticeWorld practice{services};
    const int ada = practice.join("Adela", "ada");
    const int bert = practice.join("Bertram", "bert");
    const int dawn = practice.post("alliance_create", charter("Dawn"), "ada")["user"];
};

TEST_F(AllianceWorld, FoundingNamesItsFaultAndTakesNoTokens) {
    // In turn: a name too short, one with a blank and a digit, one already taken whatever its
    // capitals, and a founder who is in an alliance already.
    EXPECT_EQ(post("bert", "create", charter("Abc")), 3);
    EXPECT_EQ(post("bert", "create", charter("Dusk 2")), 5);
    EXPECT_EQ(post("bert", "create", charter("dAWN")), 6);
    EXPECT_EQ(post("ada", "create", charter("Dusk")), 7);
    // Ada has founded an alliance and Bert has not, yet both hold the same tokens.
    EXPECT_EQ(practice.account(ada).tokensNum, practice.account(bert).tokensNum);
}

TEST_F(AllianceWorld, AKickedMemberWaitsThreeDays) {
    EXPECT_EQ(join(dawn, "0"), 3);
    EXPECT_EQ(kick(bert), 3);
    ASSERT_EQ(join(dawn), success);
    ASSERT_EQ(kick(bert), success);
    EXPECT_EQ(newestMessageToBert()["newsData"], 509);
    EXPECT_EQ(load(dawn)["kickCheck"], 1);
    // The wait bars Bert from other alliances too, not just from the one that kicked him.
    EXPECT_EQ(join(largestAlliance), 5);
    services.clock.now += 3 * day;
    EXPECT_EQ(join(dawn), success);
}

TEST_F(AllianceWorld, ALeaderKicksFiveADay) {
    const std::vector<int> members{3, 6, 8, 11, 13, 16};
    practice.world.transact([&](server::Transaction& world) {
        // Puts the six members in directly, without passwords or joining rules.
        for (const int member : members) world.country(member).PlayerAllianceX = dawn;
    });
    // The first five kicks succeed and the sixth gets a 5; a day later the same member can be
    // kicked.
    for (const int member : members) EXPECT_EQ(kick(member), member == members.back() ? 5 : success);
    services.clock.now += day;
    EXPECT_EQ(kick(members.back()), success);
}

TEST_F(AllianceWorld, ABattleBarsOnlyTheOpponentsAlliance) {
    practice.world.transact([&](server::Transaction& world) {
        // A fresh battle between Ada and Bert, which closes Ada's alliance to him but leaves
        // others open.
        world.sql.run(
            "INSERT INTO war_news (attackerID, defenderID, missionType, missionWin, missionData, timeSent, seen) "
            "VALUES (?, ?, 1, 1, '', ?, 1)",
            ada, bert, world.now);
    });
    EXPECT_EQ(join(dawn), 6);
    EXPECT_EQ(join(largestAlliance), success);
}

TEST_F(AllianceWorld, TheRedPhoneCarriesAMessageChosenForTheLeadersButOnlyALeadersPassword) {
    ASSERT_EQ(join(dawn), success);
    ASSERT_EQ(post("ada", "use_red_phone", {{"mMessage", "502"}}), success);
    // The leader's message carries a guest password in this field.
    const std::string guestPassword = newestMessageToBert()["targetCountryName"];
    ASSERT_EQ(post("bert", "use_red_phone", {{"mMessage", "502"}}), success);
    ASSERT_EQ(post("bert", "leave"), success);
    EXPECT_EQ(join(dawn, guestPassword), success);  // Bert's call has not replaced it
}

TEST_F(AllianceWorld, AnInvitationOpensTheDoorUntilThePasswordChanges) {
    // Bert must lead an alliance of his own to be among the leaders who are written to.
    ASSERT_EQ(post("bert", "create", charter("Dusk")), success);
    ASSERT_EQ(post("ada", "send_message_to_all_alliances_leaders", {{"mMessage", "502"}}), success);
    const std::string guestPassword = newestMessageToBert()["targetCountryName"];
    ASSERT_EQ(post("bert", "leave"), success);
    ASSERT_EQ(join(dawn, guestPassword), success);
    EXPECT_EQ(post("bert", "leave"), 4);  // he has only just changed sides

    // The empty description does not wipe the old one, while the new password takes effect and
    // ends the guest password. Bert, a plain member, may not make the change.
    const Form change{{"selectedAllianceDescription", ""}, {"selectedAlliancePassword", "other"}};
    EXPECT_EQ(post("bert", "update", change), 6);
    ASSERT_EQ(post("ada", "update", change), success);
    EXPECT_NE(load(dawn)["allianceDescription"], "");
    // Lets Bert's wait after changing sides run out, so that he can leave and try the old guest
    // password from outside.
    services.clock.now += 3 * day;
    ASSERT_EQ(post("bert", "leave"), success);
    EXPECT_EQ(join(dawn, guestPassword), 3);
}

// A computer alliance whose description gives its password away opens to that password, and to no other.
TEST_F(AllianceWorld, TheSilentAllianceOpensToItsOwnName) {
    // Stays 0 if the world has no such alliance, which the assertion below catches. The password
    // is compared with its capitals.
    int silent = 0;
    practice.world.transact([&](server::Transaction& world) {
        silent = world.sql.value("SELECT allianceID FROM alliances WHERE allianceName = 'Silent'");
    });
    ASSERT_NE(silent, 0);
    EXPECT_EQ(join(silent, "silent"), 3);
    EXPECT_EQ(join(silent, "Silent"), success);
}

TEST_F(AllianceWorld, TheBankMovesMoneyOnceADayAndOnlyAmongMembers) {
    const auto payBert = [this](const char* amount) {
        return post("ada", "withdraw_money", {{"moneyAmount", amount}, {"targetID", std::to_string(bert)}});
    };
    const double wealth = practice.country(bert).MoneyX;
    EXPECT_EQ(post("bert", "deposit_money", {{"allianceID", std::to_string(dawn)}, {"moneyAmount", "5"}}), 4);
    EXPECT_NE(post("ada", "deposit_money", {{"moneyAmount", "-5"}}), success);
    ASSERT_EQ(post("ada", "deposit_money", {{"moneyAmount", "100"}}), success);
    EXPECT_EQ(post("ada", "deposit_money", {{"moneyAmount", "100"}}), 5);
    EXPECT_EQ(payBert("30"), 6);

    ASSERT_EQ(join(dawn), success);
    // One more than the 100 in the bank. After the 30 are paid, 70 remain and a second payment on
    // the same day is refused.
    EXPECT_EQ(payBert("101"), 5);
    ASSERT_EQ(payBert("30"), success);
    EXPECT_EQ(payBert("30"), 7);
    EXPECT_EQ(load(dawn)["allianceBank"], 70);
    EXPECT_EQ(practice.country(bert).MoneyX, wealth + 30);
    // Measured against Bert's wealth at the start, as both players begin with the same money.
    EXPECT_EQ(practice.country(ada).MoneyX, wealth - 100);
}

TEST_F(AllianceWorld, AMemberVotesOrStandsOnceAndALeaderWhoGoesHasASuccessor) {
    const Form forBert{{"voteForLeaderID", std::to_string(bert)}};
    ASSERT_EQ(join(dawn), success);
    EXPECT_EQ(post("bert", "elections_nominee"), 4);
    ASSERT_EQ(post("bert", "elections_start"), success);
    EXPECT_EQ(post("ada", "elections_start"), 4);
    // Nobody has stood yet, so Bert cannot be voted for. Once he stands he may not vote, and once
    // Ada has voted she may not stand.
    EXPECT_EQ(post("ada", "elections_vote", forBert), 7);
    ASSERT_EQ(post("bert", "elections_nominee"), success);
    EXPECT_EQ(post("bert", "elections_vote", forBert), 6);
    ASSERT_EQ(post("ada", "elections_vote", forBert), success);
    EXPECT_EQ(post("ada", "elections_nominee"), 5);

    // A nominee who leaves takes his votes along.
    ASSERT_EQ(post("bert", "leave"), success);
    // By now the election is over. Bert's vote went with him, so Ada remains leader.
    services.clock.now += 2 * day;
    EXPECT_EQ(load(dawn)["checkElections"], 0);
    EXPECT_EQ(load(dawn)["allianceLeaderID"], ada);

    // With Ada's country gone, the alliance lives on under a computer's.
    practice.world.transact([&](server::Transaction& world) { world.deleteCountry(ada); });
    EXPECT_TRUE(server::isComputer(load(dawn)["allianceLeaderID"]));
}

TEST_F(AllianceWorld, AJointAttackIsItsOwnAlliancesBusiness) {
    // One form serves both requests, which name the attack's number differently. Attack 1 belongs
    // to the largest alliance, so Ada is turned away, while Bert may take part as a member, but
    // not twice.
    const Form first{{"jointAllianceAttackID", "1"}, {"jointAttackID", "1"}, {"cPage", "1"}};
    EXPECT_EQ(post("ada", "join_joint_alliance_attack", first), 4);
    EXPECT_EQ(post("ada", "get_joint_attack_members", first), 4);
    ASSERT_EQ(join(largestAlliance, "0"), success);
    EXPECT_EQ(post("bert", "join_joint_alliance_attack", first), success);
    EXPECT_EQ(post("bert", "join_joint_alliance_attack", first), 5);
}

}  // namespace
}  // namespace taldris::test
