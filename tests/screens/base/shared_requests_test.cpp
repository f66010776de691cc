/*
 * Sends single requests through the game's fixture and checks the posted form, the fields that the
 * reply fills and the log. The load purpose set before a player request decides which group of
 * fields receives the reply: a card, a target or a framed country. Several tests load twice in a
 * row, because what matters is which values of the first load survive the second.
 */
#include "core/country_keys.h"
#include "core/game_fixture.h"
#include "core/player_keys.h"
#include "screens/base/cooldown_request.h"
#include "screens/base/picker_purpose.h"
#include "screens/base/player_information_request.h"
#include "screens/base/player_load.h"

namespace taldris {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

// In its replies each value is the position of its key, but for the changes. A null takes its key away.
struct PlayerInformationTest : test::GameFixture {
    void load(PlayerLoad purpose, const ReplyKeys& keys, const json& changes = json::object()) {
        json payload = numberedPayload(keys);
        payload.merge_patch(changes);
        // Has to be set before the exchange, as it is posted with the request. The card's purpose,
        // for example, goes out as typeLoad 5.
        game.typeLoad = codeOf(purpose);
        exchange(requests::PlayerGetInformationData, successWith(payload));
    }

    const ReplyKeys& wholeTarget = targetKeys(TargetLoad::ChosenPlayer);
};

TEST_F(PlayerInformationTest, PostsWhoIsAskedForAndLogsOnlyRefusals) {
    game.selectedPlayerID = 42;
    game.selectedCountryName = "Norland";
    // Drops what the setup logged, so that the check for an empty log covers this exchange alone.
    log.lines.clear();
    load(PlayerLoad::Card, playerCardKeys());
    EXPECT_THAT(http.posts.back().url, EndsWith("tq/mob_game_player_get_information.php"));
    EXPECT_EQ(ownFields(http.posts.back(), 3),
              (Form{{"selectedPlayerID", "42"}, {"selectedCountryName", "Norland"}, {"typeLoad", "5"}}));
    EXPECT_THAT(log.lines, IsEmpty());

    exchange(requests::PlayerGetInformationData, {{"success", 2}});
    EXPECT_EQ(game.PlayerGetInformationDataStatus, 2);
    // Still the 1 from the card before, since a refusal sets the status and leaves the player's
    // fields alone.
    EXPECT_EQ(game.uIDZ, 1);
    EXPECT_THAT(log.lines, ElementsAre("PlayerGetInformationDataRequest - Case did not get player data"));
}

TEST_F(PlayerInformationTest, ACardAlsoAddressesTheComposeScreens) {
    // Five billion does not fit into 32 bits, so a rank that was cut down on its way would be
    // noticed.
    load(PlayerLoad::MemberCard, playerCardKeys(), {{"countryNameZ", "Norland"}, {"rankEconomyZ", 5'000'000'000}});
    EXPECT_THAT((std::vector<std::int64_t>{game.uIDZ, game.rankEconomyZ, game.areFriendsZ, game.areAlliesZ,
                                           game.connectedNotAllowDiplomacyZ, game.receiverLeaderTitle, game.PlayerIDY}),
                ElementsAre(1, 5'000'000'000, 22, 28, 30, 3, 0));
    EXPECT_EQ(game.receiverLeaderName, "2");
    EXPECT_EQ(game.receiverCountryName, "Norland");

    // With this purpose the card's country becomes the target of the message, and the receiver
    // chosen before it stays Norland.
    game.selectScreenForPlayerID = codeOf(PickerPurpose::MessageSubject);
    load(PlayerLoad::Card, playerCardKeys(), {{"countryNameZ", "Sudland"}});
    EXPECT_EQ(game.targetCountryName, "Sudland");
    EXPECT_EQ(game.receiverCountryName, "Norland");
}

TEST_F(PlayerInformationTest, AWholeTargetInheritsNoFlagFromTheOneBefore) {
    load(PlayerLoad::SpyTarget, wholeTarget);
    EXPECT_EQ(game.GeneralsY, 132);
    // The two nulls remove their keys from the reply. A missing flag must then read 0, and
    // GeneralsY must not keep the 132 of the spy target.
    load(PlayerLoad::WarTarget, wholeTarget, {{"playerID", 77}, {"areAllies", nullptr}, {"selectedGeneral", nullptr}});
    EXPECT_THAT((std::vector{game.loadedTargetID, game.areAlliesY, game.GeneralsY}), ElementsAre(77, 0, 0));
}

TEST_F(PlayerInformationTest, AnIdentityUnloadsTheTargetButAFramedCountryDoesNot) {
    load(PlayerLoad::SpyTarget, wholeTarget, {{"playerID", 77}, {"land", 900}});
    load(PlayerLoad::FramedCountry, framedCountryKeys(), {{"playerID", 78}});
    EXPECT_THAT((std::vector{game.PlayerIDF, game.FromCountryF, game.PlayerIDY, game.loadedTargetID}),
                ElementsAre(78, 9, 77, 77));

    load(PlayerLoad::UnitedNationsTarget, targetIdentityKeys(), {{"playerID", 79}});
    // LandY still holds the 900 of player 77 although PlayerIDY is now 79. The 0 in loadedTargetID
    // is what tells that the remaining fields do not belong to the new player.
    EXPECT_THAT((std::vector{game.PlayerIDY, game.connectedNotAllowUN, game.LandY, game.loadedTargetID}),
                ElementsAre(79, 16, 900, 0));
}

TEST_F(PlayerInformationTest, AMalformedCardChangesNothingAndAnUnknownLoadOnlyTheStatus) {
    // One missing key rejects the whole card, so uIDZ stays 0 although its own key was in the
    // reply.
    load(PlayerLoad::Card, playerCardKeys(), {{"timeEnterHallOfFame", nullptr}});
    EXPECT_TRUE(game.serverCallErrorCheck);
    EXPECT_THAT((std::vector{game.PlayerGetInformationDataStatus, game.uIDZ}), ElementsAre(0, 0));

    // A number without a purpose of its own still compiles as a PlayerLoad. Its reply is accepted
    // with status 1, but no field is filled.
    load(PlayerLoad{7}, playerCardKeys());
    EXPECT_THAT((std::vector{game.PlayerGetInformationDataStatus, game.uIDZ}), ElementsAre(1, 0));
}

using CooldownRequestTest = test::GameFixture;

TEST_F(CooldownRequestTest, PostsTheSlotWhichKeepsRunningAfterARefusal) {
    game.coolDownType26 = 1;
    game.activateCoolDownType = 26;
    game.dataSent1 = 3;
    game.dataSent2 = 200'003;
    game.dataSent3 = 50;
    const test::Post& post = exchange(requests::activateCoolDown, {{"success", 2}});
    EXPECT_THAT(post.url, EndsWith("tq/mob_game_leader_activate_cooldown.php"));
    EXPECT_EQ(ownFields(post, 3),
              (Form{{"coolDownType", "26"}, {"dataSent1", "3"}, {"dataSent2", "200003"}, {"dataSent3", "50"}}));
    EXPECT_EQ(game.activateCoolDownStatus, 2);
    // The slot was marked as running before the post, and the refusal shows in the status alone.
    EXPECT_EQ(game.coolDownType26, 1);
}

}  // namespace
}  // namespace taldris
