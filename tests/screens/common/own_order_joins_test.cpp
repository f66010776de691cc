// The joins that a language gives whole, in its own order: each pattern, given here in German with its places
// reversed or moved, must receive its pieces by their numbers, and a role key must stand alone in its role.
#include <gmock/gmock.h>

#include <algorithm>

#include "alliances/alliance_texts.h"
#include "combat/operation_texts.h"
#include "core/constants.h"
#include "core/government_type.h"
#include "core/governments.h"
#include "core/war_operation.h"
#include "diplomacy/catalogue.h"
#include "diplomacy/diplomacy_texts.h"
#include "diplomacy/friend_gifts.h"
#include "economy/economy_texts.h"
#include "economy/land_rules.h"
#include "espionage/intelligence.h"
#include "espionage/spy_missions.h"
#include "espionage/spy_names.h"
#include "presentation/full_stops.h"
#include "presentation/language_id.h"
#include "presentation/map.h"
#include "presentation/news/destroyed_texts.h"
#include "presentation/news/general_news.h"
#include "presentation/news/spy_texts.h"
#include "presentation/news/war_texts.h"
#include "presentation/news/world_missions.h"
#include "presentation/player.h"
#include "presentation/wording.h"
#include "screens/base/option_catalogue.h"
#include "screens/common/message_catalogue.h"
#include "screens/common/option_explanations.h"
#include "social/gift_texts.h"
#include "support/language_scene.h"
#include "support/language_texts.h"
#include "technology/technology_cards.h"
#include "tokens/token_options.h"
#include "tokens/token_wording.h"
#include "united_nations/request_summary.h"
#include "united_nations/request_types.h"

namespace taldris {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// Runs each test in German with marked texts in place of the real ones. Separators such as "|" and
// "/" make the order of the pieces visible, and a pattern may leave a number out, which drops that
// piece from the result.
struct OwnOrderJoinsTest : testing::Test, test::LanguageScene {
    OwnOrderJoinsTest() {
        // The patterns are declared further down but are initialised before this body runs. The
        // array's size has to match its entries: one too many does not compile, and one too few
        // would hand giveText a null key. An empty pattern makes the code use its plain join.
        for (const auto& [key, pattern] : patterns) test::giveText(device.assets, "de", key, pattern);
        test::givePlurals(device.assets, "de", "resource1", "Rohstoffe",
                          "<item quantity=\"one\">%s Rohstoff</item><item quantity=\"other\">%s Rohstoffe</item>");
        test::givePlurals(device.assets, "de", "extra_package1", "Token",
                          "<item quantity=\"one\">%s Marke</item><item quantity=\"other\">%s Marken</item>");
        // The endings "-1" and "-n" exist in no real text, so they show which plural form was
        // taken, and that the planted forms were read at all.
        test::givePlurals(device.assets, "de", "GAMEDETX3", "Rebellen",
                          "<item quantity=\"one\">%s Rebell-1</item><item quantity=\"other\">%s Rebellen-n</item>");
        test::givePlurals(device.assets, "de", "joint_attack_hours", "Stunden",
                          "<item quantity=\"one\">%s Std-1</item><item quantity=\"other\">%s Std-n</item>");
        // Two keys hold the word for jets, and the AirbaseBombed cases read both GetSpyText2ByOP
        // and GetSpyText4ByOP, so both keys get the forms.
        for (const char* jets : {"spy_multi_actiontext2_7", "spy_actionnews2_7"}) {
            test::givePlurals(device.assets, "de", jets, "Jets",
                              "<item quantity=\"one\">%s Jet</item><item quantity=\"other\">%s Jets</item>");
        }
        // The switch comes last, because texts given to a language have to be in its file before
        // its table is read.
        Language::Instance->SetLangugae(LanguageId::German);
    }
    // The language outlives the fixture, so English is put back for whatever runs next, also when
    // an ASSERT has ended the test early.
    ~OwnOrderJoinsTest() override { Language::Instance->SetLangugae(LanguageId::English); }

    std::string said(Message message) const { return messageText(message, game, device.clock).value(); }
    // Reads the key in the language set at the moment of the call. An expectation built from it
    // therefore follows a switch made inside a test, but has to be built after that switch.
    static std::string t(Key key) { return text(key); }

    // German's own texts of the newer patterns give way to the plain join, which the cases below compare with.
    const std::pair<const char*, const char*> patterns[112] = {
        {"phrase_battle_crushing_victory", "%3$s|%1$s|%4$s"},
        {"phrase_battle_invasion_thrown_back", "%3$s|%1$s%4$s"},
        {"phrase_battle_border_broken", "%3$s|%1$s"},
        {"phrase_blockade_line", "%2$s|%3$s"},
        {"phrase_withdrawal_news", "%3$s|%1$s"},
        {"phrase_forces_withdrawn", "%2$s|%1$s"},
        {"phrase_buildup_news", "%4$s|%2$s|%1$s"},
        {"phrase_blockade_lifted_news", "%3$s|%2$s"},
        {"phrase_rebels_fought", "%3$s|%2$s"},
        {"phrase_freak_hurricane", "%2$s|%3$s"},
        {"aim_alone_alliance", "Ziel allein"},
        {"phrase_army_government", "%2$s|%1$s"},
        {"protection_state_active", "aktiv-S"},
        {"protection_state_not_active", "inaktiv-S"},
        {"phrase_missile_attack", "%3$s|%1$s"},
        {"warhead_word_nuclear", "nuklear"},
        {"raided_nuclear_program", "Atomsprengkopf"},
        {"phrase_voter", "%3$s|%1$s"},
        {"phrase_voter_in_alliance", "%4$s|%2$s|%1$s"},
        {"phrase_message_sender", "%3$s|%1$s"},
        {"phrase_numbered_country", "%3$s|%1$s"},
        {"phrase_numbered_leader", "%3$s|%1$s"},
        {"phrase_shipment_escort", "%1$s|%3$s"},
        {"phrase_about_to_ship_numbered", ""},
        {"shipment_status_label", "Stand"},
        {"abstain_tally", "Enthaltungen"},
        {"phrase_shipped_to_you", ""},
        {"phrase_send_tokens", ""},
        {"phrase_honorable_leader", "%4$s|%3$s|%2$s|%1$s|%5$s"},
        {"phrase_please_check", "%2$s: %1$s"},
        {"phrase_friend_limit", "%3$s %2$s (%1$s)"},
        {"phrase_time_left", "%2$s (%1$s)"},
        {"phrase_joint_attack_within", "%5$s|%4$s|%1$s %2$s%3$s"},
        {"phrase_joint_attack_aim_within", "%4$s|%3$s|%1$s %2$s"},
        {"phrase_joint_attack_aim_at", "%2$s|%1$s"},
        {"phrase_friends_daily_bonus", "%2$s/%1$s"},
        {"no_operation", "Keine"},
        {"phrase_leader_of_country", "%4$s|%3$s|%2$s|%1$s"},
        {"phrase_energy_level", "%2$s/%1$s"},
        {"phrase_turns_needed", "%3$s (%1$s)"},
        {"phrase_land_needed", "%2$s (%1$s)"},
        {"phrase_urbanization_limit", "%3$s/%2$s/%1$s"},
        {"phrase_member_count", "%2$s/%1$s"},
        {"phrase_gifts_sent", "%4$s|%3$s|%2$s|%1$s"},
        {"phrase_vote_impossible", "%3$s/%2$s/%1$s"},
        {"phrase_relations_and_borders", "%3$s %2$s %1$s"},
        {"phrase_hours_and_minutes", "%2$s|%1$s"},
        {"label_separator", " : "},
        {"phrase_percent", "%%1$s"},
        {"ally_partnership", "Verbündete"},
        {"phrase_missile_limit", "%2$s (%1$s)"},
        {"phrase_tally_and_time_left", "%2$s|%1$s"},
        {"phrase_request_demand", "%4$s|%2$s|%1$s"},
        {"phrase_united_nations_rules", "%2$s/%1$s"},
        {"phrase_country_shipped", "%2$s|%3$s|%4$s"},
        {"phrase_country_attacked", "%2$s|%4$s|%3$s"},
        {"phrase_country_offers", "%2$s: %4$s"},
        {"phrase_air_raid", "%2$s|%5$s|%3$s"},
        {"phrase_unknown_submarines", "Unbekannte U-Boote"},
        {"phrase_join_withdrawn", "%1$s (%3$s)"},
        {"phrase_select_what", "%2$s %1$s"},
        {"no_mission", "Keine"},
        {"phrase_earthquake_toll", "%3$s: %1$s (%4$s)"},
        {"phrase_urbanization_heading", "%2$s|%3$s|%1$s"},
        {"tokens_object", "Marken"},
        {"phrase_build_limit", "%2$s: %1$s %3$s %4$s"},
        {"phrase_levels_lost", "%3$s/%2$s/%1$s"},
        {"phrase_technology_name", "%2$s/%1$s"},
        {"phrase_writes_message", "%2$s (%1$s)"},
        {"phrase_warhead_level", "%5$s|%1$s"},
        {"phrase_target_fascist", "%5$s|%3$s|%1$s"},
        {"phrase_government_fascist", "%3$s|%2$s|%1$s"},
        {"selected_attack", "einen Angriff"},
        {"selected_difficulty", "einen Schwierigkeitsgrad"},
        {"phrase_check_technology", "%2$s (%1$s)"},
        {"phrase_check_borders", "%2$s / %1$s"},
        {"phrase_check_settings", "%2$s! %1$s"},
        {"phrase_check_united_nations_rules", "%2$s|%1$s"},
        {"phrase_build_weapon", "%2$s|%1$s"},
        {"phrase_protection_active", "%2$s|%1$s"},
        {"phrase_send_commando", "%2$s|%1$s"},
        {"phrase_request_filed", "%4$s|%3$s|%1$s"},
        {"phrase_contact_members", "%2$s|%1$s"},
        {"phrase_contact_allies", "%4$s|%1$s"},
        {"phrase_contact_members_and_allies", "%6$s|%2$s|%1$s"},
        {"phrase_air_raid_news", "%2$s|%1$s"},
        {"phrase_air_raid_repelled", "%2$s|%1$s"},
        {"phrase_air_raid_repelled_news", "%2$s|%1$s"},
        {"phrase_industry_raid", "%2$s|%1$s"},
        {"phrase_industry_raid_news", "%2$s|%1$s %6$s"},
        {"phrase_industry_raid_repelled", "%2$s|%1$s"},
        {"phrase_industry_raid_repelled_news", "%2$s|%1$s"},
        {"phrase_civilian_raid", "%2$s|%1$s"},
        {"phrase_civilian_raid_repelled_news", "%2$s|%1$s"},
        {"phrase_warhead_raid", "%2$s|%1$s"},
        {"phrase_warhead_raid_repelled", "%2$s|%1$s"},
        {"phrase_warhead_raid_repelled_news", "%2$s|%1$s"},
        {"phrase_civilian_raid_repelled", "%3$s|%1$s\\n%2$s"},
        {"phrase_target_protected_by", "%3$s|%2$s|%1$s"},
        {"phrase_country_has_no", "%2$s|%1$s"},
        {"phrase_limit_raised_by", "%3$s|%1$s"},
        {"phrase_missile_limit_refusal", "%1$s \u2013 %3$s"},
        {"phrase_named_protection", "%3$s|%1$s"},
        {"phrase_civilian_tax", "%2$s|%1$s"},
        {"phrase_army_share", "%2$s|%1$s"},
        {"phrase_times_base_rate", "%2$s|%1$s"},
        {"phrase_level_figure", "%2$s|%1$s"},
        {"phrase_worlds_at_a_time", "%2$s|%1$s"},
        {"phrase_afford_at_most", "%2$s|%1$s"},
        {"phrase_missile_strike_news", "%3$s|%1$s"},
        {"phrase_commando_seized", "%4$s|%2$s|%5$s"},
        {"phrase_commando_passed", "%5$s|%2$s|%4$s|%1$s"},
    };
};

TEST_F(OwnOrderJoinsTest, APatternTakesEachPieceByItsNumber) {
    // Under "%4$s|%3$s|%2$s|%1$s|%5$s" the lead-in word, piece 1, comes fourth, the title third,
    // the name second and the country last. The expected text spells that order out by hand
    // instead of calling the function that is being tested.
    const std::string honorable =
        t(Key::GAMEDETX695) + "|Ada|" + Map::leaderTitleText(1) + "|" + t(Key::multiplayer182) + "|Norland";
    // The pieces are traced by number. TooManyFriends has "%3$s %2$s (%1$s)": the counted 7
    // friends are piece 3, the daily bonus is piece 2 and the word for the maximum, piece 1, ends
    // up in brackets. In the first two cases the number 42 is piece 3 of "%3$s|%1$s" and moves
    // ahead of the leader, who is put together by a pattern of his own.
    const std::pair<std::string, std::string> cases[] = {
        {UnitedNations::leaderText(1, "Ada", "Norland", 42), "42|" + honorable},
        {Alliance::playerText(1, "Ada", "Norland", 42), "42|" + honorable},
        {said(Message::NoShipmentTypeChosen), t(Key::multiplayer173) + ": " + t(Key::united_nations_73)},
        {said(Message::TooManyFriends),
         counted(Key::MULTIPL187, 7) + " " + t(Key::daily_bonus) + " (" + t(Key::max) + ")"},
        {News::GetSpyText2ByOP(SpyResult::TechnologySabotaged, {.amount = 2, .hitType = 1}),
         counted(Key::spy_multi_actiontext2_9, 2) + "/" + t(Key::GAMEDETX226) + "/" + t(Key::spy_actionnews2_9)},
        {War::warOperationType(0), "Keine"},
        {Spy::spyMissionType(SpyMission::None), "Keine"},
        {Diplomacy::leaderText(1, "Ada", "Norland"),
         "Norland|" + t(Key::GAMEDETX695) + "|Ada|" + Map::leaderTitleText(1)},
        {said(Message::NeedsEnergyLevel),
         t(Key::GAMEDETX295) + lineBreak + counted(Key::GAMEDETX568, Constants::MaxLevelsEnergy) + "/" + t(Key::level)},
        {said(Message::VoteImpossible),
         t(Key::vote_title) + "/" + t(Key::united_nations_1) + "/" + t(Key::pass_turn12)},
        {Alliance::memberCountText(15), "15/" + t(Key::multiplayer339)},
        {Player::checkFriendsText(1, 0, 0),
         t(Key::multiplayer528) + "|-|" + t(Key::multiplayer416) + "|" + t(Key::multiplayer226)},
    };
    for (const auto& [composed, expected] : cases) EXPECT_EQ(composed, expected);
}

// Inside a sentence a leader's title is a word of that sentence (French "le président"), while the title list keeps
// the capitalised title; a title that the language has not given so is said as the title.
TEST_F(OwnOrderJoinsTest, ALeadersTitleInsideASentenceIsTheTitlesOwnWord) {
    // Title 1 has a capitalised and a lower-case form, and title 2 has the same text for both
    // roles. The first shows which role was asked for, the second that a title's own capital is
    // not lowered by the code.
    test::giveText(device.assets, "fr", "leadertitle1", "Président");
    test::giveText(device.assets, "fr", "leader_title_word1", "président");
    test::giveText(device.assets, "fr", "leadertitle2", "Premier ministre");
    test::giveText(device.assets, "fr", "leader_title_word2", "Premier ministre");
    test::giveText(device.assets, "fr", "phrase_leader_of_country", "%1$s %2$s (%4$s)");
    Language::Instance->SetLangugae(LanguageId::French);
    EXPECT_EQ(Map::leaderTitleText(1), "Président");
    // A phrase that opens with the title opens a heading, so it opens with the title as the list writes it.
    EXPECT_EQ(Map::leaderOfCountryText(1, "Ada", "Norland"), "Président Ada (Norland)");
    // Inside a longer sentence ("Called by …", "To …") the title keeps its word.
    EXPECT_EQ(Map::leaderOfCountryText(1, "Ada", "Norland", Map::TitlePlace::InSentence), "président Ada (Norland)");
    // Sets the leader of the player's alliance, whom ledByText names after its lead-in. The title
    // is then no longer at the start and takes the lower-case word.
    std::tie(game.allianceLeaderTitle, game.allianceLeaderName, game.allianceLeaderCountry) =
        std::tuple(1, "Ada", "Norland");
    EXPECT_THAT(Alliance::ledByText(game), HasSubstr("président Ada (Norland)"));
    TblAllianceJointAttacks attack{.jSenderID = 7,
                                   .jSenderLeaderName = "Ada",
                                   .jSenderLeaderTitle = 1,
                                   .jSenderCountryName = "Norland",
                                   .jTargetID = 5,
                                   .jTargetName = "IronPact",
                                   .jointMessage = 701,
                                   .jointTime = 2};
    // With the message sent at this very moment, the attack is still ahead and the text is
    // composed for one that has not yet begun. The cast is needed because the table holds its time
    // as an int.
    attack.messageTime = static_cast<int>(device.clock.now);
    EXPECT_THAT(Alliance::jointAttackText(device.clock, attack), HasSubstr("président Ada (Norland)"));
    EXPECT_THAT(Map::honorableTitleText(1, "Ada"), HasSubstr("président"));
    // The honorable form uses the word for inside a sentence even when the title is asked for
    // first. The "du" after it comes from the French pattern, which is not replaced here.
    EXPECT_THAT(Map::honorableLeaderText(1, "Ada", "Norland", Map::NameOrder::TitleFirst), HasSubstr("président du"));
    EXPECT_THAT(Map::honorableTitleText(2, "Ada"), HasSubstr("Premier ministre"));
}

TEST_F(OwnOrderJoinsTest, ARefusalCountsItsFigureInTheLanguagesOrder) {
    game.turnsNeed = 12;
    game.TechUrbanizationX = 300;
    // The whole piece "12 turns" is counted and then moved ahead of the label: under "%3$s (%1$s)"
    // the label ends in the brackets. EndsWith leaves the sentence before it free.
    EXPECT_THAT(said(Message::NotEnoughTurns),
                EndsWith(lineBreak + counted(Key::MULTIPL138, 12) + " (" + t(Key::MULTIPL138) + ")"));
    EXPECT_THAT(said(Message::NotEnoughLand), EndsWith(counted(Key::rpland, Constants::minimumLandNeedToActive) + " (" +
                                                       t(Key::GAMEUPDATE1423) + ")"));
    // The joining "&" is a numbered piece too. Under "%3$s %2$s %1$s" it stays in the middle while
    // the borders change places with the relations.
    EXPECT_THAT(said(Message::NoSharedBorder), HasSubstr(t(Key::borders) + " & " + t(Key::relations)));
    // The 300 levels set above become 1,500 factories, and the pattern puts that figure first,
    // ahead of the resource and the word for the limit.
    EXPECT_THAT(said(Message::FactoryLimitReached),
                StartsWith(N0(1500) + "/" + t(Key::resource5) + "/" + t(Key::resource48)));
}

TEST_F(OwnOrderJoinsTest, TheTimeLeftAndTheJointAttackKeepTheirPiecesInTheLanguagesOrder) {
    TblUnitedNationsList request;
    // A request filed at this moment has its full time left, so there is a time for the label to
    // follow. The check covers just the label in its brackets, which stands after the time.
    request.unTime = static_cast<int>(device.clock.now);
    EXPECT_THAT(UnitedNations::tallyText(request, device.clock), HasSubstr(" (" + t(Key::multiplayer370) + ")"));

    // No sender is given, since the checks below concern the target, the aim and the start of the
    // time. Alliance 5 appears as "IronPact (5)", with the number in brackets inside the piece.
    TblAllianceJointAttacks attack{.jTargetID = 5, .jTargetName = "IronPact", .jointMessage = 701, .jointTime = 2};
    attack.messageTime = static_cast<int>(device.clock.now);
    EXPECT_THAT(Alliance::jointAttackText(device.clock, attack),
                StartsWith("IronPact (5)|" + t(Key::multiplayer319) + "|" + t(Key::multiplayer320) + " "));
    // These are the fields of an attack being composed, which the preview reads in place of a
    // stored record. All four are needed for the full sentence of target, aim and time.
    std::tie(game.mMessage, game.attackTime, game.targetID, game.targetAllianceName) =
        std::tuple(701, 12, 5, "IronPact");
    // Inside the sentence the hours take their own counted form, apart from the time menu's "12 Hours".
    EXPECT_EQ(Alliance::jointAttackPreview(game),
              "IronPact (5)|" + t(Key::multiplayer319) + "|" + t(Key::multiplayer320) + " 12 Std-n");
    // Before the target or the time is chosen, the preview says what it has, still in the language's order, and the
    // aim is given as a sentence of its own as well.
    game.targetID = 0;
    // With targetID at 0 the stored name "IronPact" must not appear, although it is still in the
    // game. The aim's text for a sentence with no target takes its place.
    EXPECT_EQ(Alliance::jointAttackPreview(game),
              "Ziel allein|" + t(Key::multiplayer319) + "|" + t(Key::multiplayer320) + " 12 Std-n");
    // The time menu counts its hours with another key, so the marked "Std-1" must not turn up
    // here.
    EXPECT_EQ(Alliance::timeJointText(1), counted(Key::MULTIPL31, 1));
    // With a target but no time, a shorter pattern of two pieces is used, so no empty place for
    // the hours is left behind.
    std::tie(game.attackTime, game.targetID) = std::tuple(0, 5);
    EXPECT_EQ(Alliance::jointAttackPreview(game), "IronPact (5)|" + t(Key::multiplayer319));
    // Before either, the aim stands alone, in the words of its own line.
    game.targetID = 0;
    EXPECT_EQ(Alliance::jointAttackPreview(game), "Ziel allein");
}

TEST_F(OwnOrderJoinsTest, ATimeALabelAndAPercentTakeTheLanguagesForm) {
    // The shipment time is passed in milliseconds.
    constexpr std::int64_t minute = 60'000;
    // 3 hours and 59 minutes come out with the minutes first, because the German pattern reverses
    // its two pieces.
    EXPECT_EQ(Map::setShipmentTimeText((3 * 60 + 59) * minute),
              counted(Key::time_minutes, 59) + "|" + counted(Key::time_hours, 3));
    // Below one hour the minutes stand alone: the pattern of two pieces is not used, so there is
    // no "0 hours" and no separator.
    EXPECT_EQ(Map::setShipmentTimeText(59 * minute), counted(Key::time_minutes, 59));
    // The separator is a text of the language and carries its own spaces, so the code must not add
    // another after it.
    EXPECT_EQ(labelled(Key::money, "5"), t(Key::money) + " : 5");

    // The card is found by its id and dereferenced at once, so the catalogue has to hold a card
    // for Search.
    const auto& search = *std::ranges::find(Technology::cards(), TechnologyId::Search, &Technology::Card::id);
    // The expected chance is the level plus the base constant, worked out from the same values as
    // the text. In the pattern "%%1$s" the first sign is literal, so the figure follows the
    // percent sign.
    const int chance = game.TechSearchX + Constants::chanceToFindResource;
    EXPECT_THAT(Technology::informationText(game, search, ""), EndsWith(" %" + std::to_string(chance)));
}

TEST_F(OwnOrderJoinsTest, TheAlliesContactChoiceAndTheMissileLimitTakeTheirOwnWords) {
    // getContactAllowText takes the stored number and not the enumeration, hence the cast in this
    // helper.
    const auto contact = [](ContactAllow whom) { return Player::getContactAllowText(static_cast<int>(whom)); };
    // The three choices have patterns with different numbering: members are piece 2 in the first,
    // allies are piece 4 in the second, and the third takes piece 6 for the allies and piece 2 for
    // the members.
    EXPECT_EQ(contact(ContactAllow::AllianceMembers), t(Key::multiplayer253) + "|" + t(Key::MULTIPL199));
    EXPECT_EQ(contact(ContactAllow::Allies), "Verbündete|" + t(Key::MULTIPL199));
    EXPECT_EQ(contact(ContactAllow::AllianceMembersAndAllies),
              "Verbündete|" + t(Key::multiplayer253) + "|" + t(Key::MULTIPL199));
    // The limit is counted as one piece with its noun, so the brackets close around the word for
    // the maximum and not between "1,250" and the missiles.
    game.canFireMissilesAllowed = 1250;
    EXPECT_THAT(said(Message::MissileLimitExceeded),
                StartsWith(counted(Key::GAMEDETX62, 1250) + " (" + t(Key::max) + ")"));
}

TEST_F(OwnOrderJoinsTest, AUnitedNationsRequestSaysItsPartsInTheLanguagesOrder) {
    TblUnitedNationsList request;
    // Type 1 against country 6 is all that demandText needs; the filer is set further down.
    std::tie(request.receiverID, request.receiverCountryName, request.unType) = std::tuple(6, "Norland", 1);
    request.unTime = static_cast<int>(device.clock.now);
    // Two patterns are nested here. The time left is first composed with its label in brackets,
    // then stands before the tally, and a request without votes opens its tally with a labelled 0.
    EXPECT_THAT(UnitedNations::tallyText(request, device.clock),
                HasSubstr(" (" + t(Key::multiplayer370) + ")|" + labelled(Key::united_nations_55, "0")));
    // The number leads, followed by the country and the demand, as "%4$s|%2$s|%1$s" asks. Piece 3
    // is left out by the pattern.
    EXPECT_EQ(UnitedNations::demandText(request), "6|Norland|" + UnitedNations::requestTypeText1(1));
    std::tie(request.senderLeaderTitle, request.senderLeaderName, request.senderCountryName, request.senderID) =
        std::tuple(1, "Ada", "Norland", 42);
    // The filer's number is a piece of the sentence and stands ahead of the leader, who keeps his
    // own honorable form.
    const std::string filer = "42|" + Map::honorableLeaderText(1, "Ada", "Norland");
    request.unStatus = static_cast<int>(UnitedNations::RequestStatus::Open);
    // An open request is one sentence: its verb, then the filer. Once closed, it gains a line of
    // its own above and another verb below, while the filer stays the same.
    EXPECT_EQ(UnitedNations::filerText(request), t(Key::united_nations_50) + "|" + filer);
    request.unStatus = static_cast<int>(UnitedNations::RequestStatus::Closed);
    EXPECT_EQ(UnitedNations::filerText(request), lines(Key::united_nations_54, t(Key::multiplayer407) + "|" + filer));
    // The rules are composed first, with "/", and the result is then set before the word for
    // checking, with "|". The two separators show which pattern did which step.
    EXPECT_EQ(said(Message::CheckUnitedNationsRules),
              t(Key::united_nations_1) + "/" + t(Key::GAMEUPDATE1214) + "|" + t(Key::united_nations_73));
}

TEST_F(OwnOrderJoinsTest, ARefusalPutsItsVerbAndItsPartsWhereTheLanguageDoes) {
    // Takes pieces 1 and 3 and drops piece 2, so what stood between the parts in English must
    // leave no trace.
    EXPECT_EQ(said(Message::JoinWithdrawn), t(Key::license3) + " (" + t(Key::MULTIPL22) + ")");
    // The object has a key of its own for this role and already carries its article; the code only
    // sets it before the verb.
    EXPECT_EQ(said(Message::NoDifficultyChosen), "einen Schwierigkeitsgrad " + t(Key::select));
    EXPECT_EQ(said(Message::NoAttackChosen), "einen Angriff " + t(Key::select));
    // This text and the next share their first two parts but have separate patterns with different
    // numbering: pieces 5, 3 and 1 here, and 3, 2 and 1 for the player's own government.
    EXPECT_EQ(said(Message::TargetIsFascist),
              t(Key::multiplayer47) + "|" + t(Key::multiplayer45) + "|" + t(Key::multiplayer180));
    EXPECT_EQ(said(Message::OwnCountryIsFascist),
              t(Key::multiplayer47) + "|" + t(Key::multiplayer45) + "|" + t(Key::multiplayer12));
    // The dash is piece 3 of this pattern, so a language can move it or leave it out. Pieces 1 and
    // 2 change places around the colon.
    EXPECT_EQ(said(Message::BuildLimitReached),
              t(Key::resource48) + ": " + t(Key::multiplayer86) + " - " + t(Key::united_nations_73));
}

// "Please check" leads a field's name, a technology, the borders, the settings and the rules, which a language may say
// in different cases: each takes its own pattern, and a shipment's empty field the one that they all came from.
TEST_F(OwnOrderJoinsTest, WhatToCheckTakesThePatternOfItsRole) {
    const std::string check = t(Key::united_nations_73);
    // The checks of this test differ in the punctuation of their patterns: a colon for a field,
    // brackets for a technology, a slash for the borders and an exclamation mark for the settings.
    // A refusal that used another role's pattern would show the wrong one.
    EXPECT_EQ(said(Message::NoShipmentQuantityChosen), t(Key::GAMEDETX699) + ": " + check);
    // The technology's name is composed by its own pattern first, hence the "/" inside the piece
    // that stands before the brackets.
    EXPECT_THAT(said(Message::FactoryLimitReached),
                EndsWith(" " + t(Key::technology) + "/" + t(Key::multiplayer61) + " (" + check + ")"));
    EXPECT_THAT(said(Message::NoSharedBorder), HasSubstr(t(Key::borders) + " & " + t(Key::relations) + " / " + check));
    EXPECT_EQ(said(Message::CheckSettings), t(Key::GAMEUPDATE1212) + "! " + check);
}

TEST_F(OwnOrderJoinsTest, ACountryNamedAsTheSubjectStandsWhereTheLanguagePutsIt) {
    TblShipments shipment;
    // The sender's name and number are set here and the receiver's are left at their defaults,
    // since the receiver's own view does not name him.
    std::tie(shipment.senderID, shipment.senderCountryName) = std::tuple(37, "Serravia");
    std::tie(shipment.shipmentType, shipment.shipmentQuantity) = std::tuple(7, 20);
    // The pattern for goods shipped to the reader is empty in this fixture, so the code turns to
    // the one for a country that shipped. Its piece 2 is the whole "37|Serravia", already composed
    // with its number.
    EXPECT_THAT(Diplomacy::shipmentText(device.clock, shipment, Diplomacy::ShipmentView::Receiver),
                StartsWith("37|Serravia|" + t(Key::multiplayer165) + "|20 " + Diplomacy::shipmentTypeText(7)));
    // No player numbers are given in these stories, and the expected headlines accordingly hold
    // the bare names of the countries.
    const News::WarStory story{
        .operation = WarOperation::ArtilleryBarrage, .CountryNameX = "Norland", .CountryNameY = "Eldmark"};
    // The attacker is piece 2, the verb piece 3 and the target piece 4; the pattern moves the
    // target ahead of the verb.
    EXPECT_EQ(News::TitleTextWarShow(story), "Norland|Eldmark|" + t(Key::attack_results13));
    const News::WarStory missiles{
        .operation = WarOperation::ConventionalMissiles, .CountryNameX = "Norland", .CountryNameY = "Eldmark"};
    // The strike's pattern names pieces 3 and 1 alone, so the target leads and the verb between
    // them is dropped.
    EXPECT_EQ(News::TitleTextWarShow(missiles), "Eldmark|Norland");
}

// A partner's card: the partner is named inside the heading's phrase, so its title keeps the word of its role unless
// the heading opens with it, and the kinds that the pair holds are listed in the words of a list.
TEST_F(OwnOrderJoinsTest, APartnersCardNamesThePartnerAndItsKindsInTheirRoles) {
    // Both languages get the same titles and the same leader phrase. They differ in the partner
    // heading: the French one keeps its lead-in, and the Czech one leaves it out, which puts the
    // title first.
    for (const char* language : {"fr", "cs"}) {
        test::giveText(device.assets, language, "leadertitle1", "Président");
        test::giveText(device.assets, language, "leader_title_word1", "président");
        test::giveText(device.assets, language, "phrase_leader_of_country", "%1$s %2$s (%4$s)");
    }
    test::giveText(device.assets, "fr", "phrase_partner_with", "%1$s %2$s");
    test::giveText(device.assets, "fr", "partnership_listed_trade", "commerce");
    test::giveText(device.assets, "cs", "phrase_partner_with", "%2$s");
    TblPartners pair;
    std::tie(pair.senderID, pair.senderLeaderName, pair.senderLeaderTitle, pair.senderCountryName) =
        std::tuple(42, "Ada", 1, "Norland");
    // The card is read as player 7, who is the receiver, so the partner named is the sender,
    // number 42. Two kinds are set, to make a list with a separator in it.
    std::tie(pair.receiverID, pair.mTradePartners, pair.mResearchPartners) = std::tuple(7, 1, 1);

    Language::Instance->SetLangugae(LanguageId::French);
    // The title follows the lead-in and takes its lower-case word. In the list, trade uses the
    // text given above, and research the one that the French file holds.
    EXPECT_EQ(Diplomacy::partnersText(7, pair),
              lines(t(Key::multiplayer146) + " président Ada (Norland) (42)",
                    labelled(Key::multiplayer147,
                             "commerce" + std::string(listComma()) + t(Key::partnership_listed_research))));
    Language::Instance->SetLangugae(LanguageId::Czech);
    // Here the title opens the heading and is capitalised. The number takes the form of the Czech
    // file, with a no-break space before the 42.
    EXPECT_THAT(Diplomacy::partnersText(7, pair), StartsWith("Président Ada (Norland) (č.\u00A042)"));
}

// A figure after its label takes the language's separator, wherever the code joins the two.
TEST_F(OwnOrderJoinsTest, ALabelledFigureTakesTheLanguagesSeparator) {
    const auto report = Spy::intelligenceFrom(SpyResult::SatelliteSucceeded, game);
    ASSERT_TRUE(report);
    // The scene's country has no APCs, and the 0 is still listed under its label, with the German
    // separator and its leading space.
    EXPECT_THAT(report->findings, testing::Contains(testing::Field(&Spy::Finding::text, t(Key::apcs) + " : 0")));
    EXPECT_THAT(News::missionPromiseText(WorldMission::Quantum), HasSubstr(t(Key::GAMEUPDATE1615) + " : +"));
}

TEST_F(OwnOrderJoinsTest, AnAirRaidAndAnUnseenAttackerTakeTheLanguagesWords) {
    News::WarStory story{.operation = WarOperation::BombMilitary, .CountryNameX = "Norland", .CapitalNameY = "Lima"};
    story.WarWin = 1;
    // From the attacker's side the raid uses a pattern with the attacker as piece 2, the capital
    // as piece 5 and the result as piece 3.
    EXPECT_EQ(News::TitleTextAttacker(story), "Norland|Lima|" + t(Key::GAMEDETX262));
    story.operation = WarOperation::StealthAttack;
    // CountryNameX is still "Norland", but a stealth attack must not give it away: the unknown
    // submarines stand in its place.
    EXPECT_THAT(News::TitleTextWarShow(story), StartsWith("Unbekannte U-Boote " + t(Key::GAMEDETX548) + " Lima"));
}

TEST_F(OwnOrderJoinsTest, EveryRaidsHeadlineTakesTheLanguagesOrder) {
    using enum WarOperation;
    // Each row names the pattern that it is meant to reach. That name is not compared; it is
    // printed when the row fails.
    const struct {
        WarOperation operation;
        int WarWin;
        bool inNews;
        const char* pattern;
        Key first;  // the piece that the pattern sets after the attacker
    } cases[] = {
        {BombMilitary, 1, true, "phrase_air_raid_news", Key::GAMEDETX243},
        {BombMilitary, 0, false, "phrase_air_raid_repelled", Key::GAMEDETX307},
        {BombMilitary, 0, true, "phrase_air_raid_repelled_news", Key::GAMEDETX243},
        {BombIndustry, 1, false, "phrase_industry_raid", Key::GAMEDETX243},
        {BombIndustry, 1, true, "phrase_industry_raid_news", Key::GAMEDETX243},
        {BombIndustry, 0, false, "phrase_industry_raid_repelled", Key::GAMEDETX307},
        {BombIndustry, 0, true, "phrase_industry_raid_repelled_news", Key::GAMEDETX243},
        {BombCivilians, 1, true, "phrase_civilian_raid", Key::GAMEDETX243},
        {BombCivilians, 0, true, "phrase_civilian_raid_repelled_news", Key::GAMEDETX243},
        {BombWarheadPrograms, 1, true, "phrase_warhead_raid", Key::GAMEDETX243},
        {BombWarheadPrograms, 0, false, "phrase_warhead_raid_repelled", Key::GAMEDETX307},
        {BombWarheadPrograms, 0, true, "phrase_warhead_raid_repelled_news", Key::GAMEDETX243},
    };
    for (const auto& raid : cases) {
        // A story is built afresh for each row, so nothing carries over from one operation to the
        // next.
        const News::WarStory story{
            .operation = raid.operation, .CountryNameX = "Norland", .CapitalNameY = "Lima", .WarWin = raid.WarWin};
        // The attacker is piece 2 in these patterns and has to come out first. Comparing the
        // beginning is enough for that and leaves the rest of a headline, such as an industry
        // raid's damage, to other tests.
        EXPECT_THAT(raid.inNews ? News::TitleTextWarShow(story) : News::TitleTextAttacker(story),
                    StartsWith("Norland|" + t(raid.first)))
            << raid.pattern;
    }
    // A line break of the English is no place: the language writes its own.
    const News::WarStory repelled{.operation = BombCivilians, .CapitalNameY = "Lima", .WarWin = 0};
    // The pattern holds a backslash and an "n" as the language file writes them, and reading the
    // file turns them into a break. The result has a bare "\n", not the "\r\n" that the code uses
    // between its own lines.
    EXPECT_EQ(News::TitleTextAttacker(repelled), "Lima|" + t(Key::GAMEDETX250) + "\n" + t(Key::GAMEDETX301));
}

// A land battle's pattern sets the winner and the loser where its language puts them, by the way the battle was won,
// and a repelled attack makes the defender the winner. A skirmish shares the total war's patterns, with no blockade.
TEST_F(OwnOrderJoinsTest, ALandBattleSetsTheWinnerAndTheLoserInTheLanguagesOrder) {
    using enum WarOperation;
    // The countries are composed by the same helpers as in the headline, with a dash or with
    // brackets, so this test depends on the order of winner and loser and not on how a number is
    // attached.
    const std::string attacker = withDashedNumber(Key::phrase_numbered_country, "Norland", 42);
    const std::string target = withDashedNumber(Key::phrase_numbered_country, "Eldmark", 7);
    const std::string bracketed = withBracketedNumber(Key::phrase_numbered_country, "Norland", 42);
    // The blockade is a line of its own under the headline. It names the target without the
    // number, even though the headline above has it.
    const std::string blockade = "\r\nEldmark|" + t(Key::GAMEDETX432);
    // Piece 1 is the winner and piece 3 the loser. A won battle so puts the target first, while
    // the repelled attack puts the attacker first, as the loser. The trailing "|" in the first row
    // comes from a pattern whose piece 4 is empty; the second row's pattern has no such place.
    const struct {
        WarOperation operation;
        int WarWin;
        int LevelWinning;
        std::string headline;
    } cases[] = {
        {BorderSkirmish, 1, 3, target + "|" + attacker + "|"},
        {BorderSkirmish, 1, 2, target + "|" + attacker},
        {TotalWar, 1, 10, target + "|" + attacker + "|" + blockade},
        {TotalWar, 0, 4, bracketed + "|" + target + blockade},
    };
    for (const auto& battle : cases) {
        // BlockadeY is set for all rows, including the skirmishes, whose headlines must stay
        // without the blockade line all the same.
        const News::WarStory story{.operation = battle.operation,
                                   .attackerID = 42,
                                   .CountryNameX = "Norland",
                                   .defenderID = 7,
                                   .CountryNameY = "Eldmark",
                                   .WarWin = battle.WarWin,
                                   .BlockadeY = 1,
                                   .LevelWinning = battle.LevelWinning};
        // The attacker and the news read the same headline for a land battle, so both functions
        // are held to one expected text.
        EXPECT_EQ(News::TitleTextWarShow(story), battle.headline) << battle.LevelWinning;
        EXPECT_EQ(News::TitleTextAttacker(story), battle.headline) << battle.LevelWinning;
    }
}

// The other headlines of war, in the news and to the attacker, give their pieces by number, without the full stops.
TEST_F(OwnOrderJoinsTest, TheMovementsRebelsAndWeatherOfWarTakeTheLanguagesOrder) {
    using enum WarOperation;
    // The flag chooses the reader: the news names both countries, while the attacker's own
    // headline for the withdrawn navy needs the target and what was done.
    const struct {
        WarOperation operation;
        int WarWin;
        bool inNews;
        std::string headline;
    } cases[] = {
        {WithdrawForces, 1, true, "Eldmark|Norland"},
        {WithdrawNavy, 1, false, "Eldmark|" + t(Key::withdraw_forces)},
        {DeployArmor, 1, true, "Eldmark|Norland|" + t(Key::GAMEDETX419)},
        {LiftBlockade, 1, true, "Eldmark|" + t(Key::GAMEDETX724)},
        {FightRebels, 1, true, t(Key::war_text2) + "|Norland"},
        {WeatherControl, 1, true, "Eldmark|" + t(Key::GAMEDETX704)},
    };
    for (const auto& headline : cases) {
        const News::WarStory story{.operation = headline.operation,
                                   .CountryNameX = "Norland",
                                   .CountryNameY = "Eldmark",
                                   .WarWin = headline.WarWin};
        // The comparison is exact, so a full stop left at the end of a piece or of the headline
        // would fail it.
        EXPECT_EQ(headline.inNews ? News::TitleTextWarShow(story) : News::TitleTextAttacker(story), headline.headline)
            << codeOf(headline.operation);
    }
}

// A warhead inside a missile attack's name, and the program that a raid hit inside its headline, take their words for
// inside a sentence, apart from the warhead's name in a report's "Warhead: Nuclear".
TEST_F(OwnOrderJoinsTest, AWarheadInsideASentenceTakesItsOwnWord) {
    // Pieces 3 and 1 are taken: the warhead's word for inside a sentence, then the attack. The
    // lower-case "nuklear" can come only from the planted text.
    EXPECT_EQ(War::warOperationType(codeOf(WarOperation::NuclearMissiles)), "nuklear|" + t(Key::game_instructions289));
    // The same warhead named on its own keeps the ordinary text, and the raided program has a
    // third key. One shared text for the three would fail here.
    EXPECT_EQ(News::WarHeadText(5), t(Key::warhead_type2));
    EXPECT_EQ(News::facilityTypeDestroyedText({.NuclearLostY = 2}), "Atomsprengkopf");
}

TEST_F(OwnOrderJoinsTest, TheNewsCountsWhatWasGainedLostOrDamaged) {
    // An amount of 1 takes the singular "Jet", and 1234 in the next check takes the plural with
    // its figure grouped.
    EXPECT_EQ(News::GetSpyText2ByOP(SpyResult::AirbaseBombed, {.amount = 1}), "1 Jet");
    EXPECT_EQ(News::GetSpyText4ByOP(SpyResult::AirbaseBombed, {.amount = 1234}), "1,234 Jets");
    EXPECT_THAT(News::generalNewsText(NewsType::TokensGained, 1), EndsWith(" 1 Marke"));
    EXPECT_EQ(News::GetSpyText4ByOP(SpyResult::RebelsSupported, {.amount = 1}), t(Key::GAMEDETX236) + " 1 Rebell-1");
    EXPECT_EQ(News::GetSpyText4ByOP(SpyResult::RebelsInfiltrated, {.amount = 1234}),
              t(Key::GAMEDETX896) + " 1,234 Rebellen-n");
    // German counts zero with its "other" form, so no rebels read "0 Rebellen-n" and not the
    // singular.
    EXPECT_EQ(said(Message::NoRebels), t(Key::pass_turn13) + " -> 0 Rebellen-n");
    // One unit is lost, so the resource takes its singular. The pattern then sets the type first,
    // the counted loss after a colon and the word for lost in brackets.
    EXPECT_THAT(News::generalNewsText(NewsType::ResourceDestroyed, 1),
                EndsWith(lineBreak + t(Key::resource_type1) + ": 1 Rohstoff (" + t(Key::multiplayer540) + ")"));
    // The technology's name reaches the story as finished text and is used as it stands.
    const News::WarStory raid{.operation = WarOperation::BombIndustry,
                              .CapitalNameY = "Lima",
                              .TechnologyType = "Urbanisierung",
                              .IndustryLostY = 3,
                              .WarWin = 1};
    // Two patterns are nested: the damage is composed first, as levels, technology and verb with
    // "/", and then becomes piece 6 of the news headline, at its end.
    EXPECT_THAT(News::TitleTextWarShow(raid), EndsWith(" " + counted(Key::spy_multi_actiontext2_9, 3) +
                                                       "/Urbanisierung/" + t(Key::spy_actionnews2_9)));
}

TEST_F(OwnOrderJoinsTest, TheUrbanizationLimitsAndTheTokensTitleTakeTheLanguagesForm) {
    // Two levels, so each limit in the text must be twice its constant per level.
    game.TechUrbanizationX = 2;
    const auto& card = *std::ranges::find(Technology::cards(), TechnologyId::Urbanization, &Technology::Card::id);
    const std::string information = Technology::informationText(game, card, "");
    // The heading joins the two resources and the word for the limit with its own pattern. The " +
    // " before it stands outside the pattern.
    EXPECT_THAT(information, HasSubstr(" + " + t(Key::resource1) + "|" + t(Key::resource5) + "|" + t(Key::resource48)));
    // Resources and factories share one pattern for their limits but use different constants. Each
    // limit starts a new line with its figure.
    EXPECT_THAT(information, HasSubstr(lineBreak + N0(2 * Constants::MaxResourcesCanStorePerLevel) + "/" +
                                       t(Key::resource1) + "/" + t(Key::resource48)));
    EXPECT_THAT(information, HasSubstr(lineBreak + N0(2 * Constants::MaxFactoriesCanBuildPerLevel) + "/" +
                                       t(Key::resource5) + "/" + t(Key::resource48)));
    // The pattern for the whole title is empty in this fixture, so the title is the plain join.
    // The tokens still take their word for being an object, "Marken", and not the name "Token".
    EXPECT_EQ(sendTokensTitle(), t(Key::send) + " Marken");
}

TEST_F(OwnOrderJoinsTest, AFriendsGiftNamesItsOccasionInTheLanguagesOrder) {
    // Message 801 is one of the gift messages; its occasion has a pattern of its own, which puts
    // the bonus before the friends.
    EXPECT_THAT(Diplomacy::messageText(801), HasSubstr(t(Key::daily_bonus) + "/" + t(Key::MULTIPL187)));
}

TEST_F(OwnOrderJoinsTest, AnOrderedWeaponAndAnActiveProtectionTakeTheLanguagesOrder) {
    constexpr int tanks = 3;
    // The order is given as a bare weapon number, and the text puts the weapon's piece 2 ahead of
    // the lead-in, piece 1.
    EXPECT_EQ(Map::weaponBuildTypeText(tanks), t(Key::GAMEDETX659) + "|" + t(Key::resource46));
    // A protection's state agrees with the protection, apart from the state of an option or a player.
    EXPECT_EQ(said(Message::TargetProtected), "aktiv-S|" + t(Key::multiplayer68));
    // The report is of a failed satellite with the target's blackout on, the state that makes the
    // sentence about protection appear.
    const SpyReport blackedOut{.SpyIndex = static_cast<int>(SpyResult::SatelliteFailed), .TargetBlackOut = 1};
    // The protection is added on a new line even when the text before it is empty, so the result
    // begins with the break.
    EXPECT_EQ(Spy::withProtection("", blackedOut), lineBreak + std::string("aktiv-S|") + t(Key::multiplayer68));
    EXPECT_EQ(Spy::sendCommandoText(), t(Key::GAMEDETX519) + "|" + t(Key::send));
}

// A spy mission's cooldown counts its minutes in the language's plural forms.
TEST_F(OwnOrderJoinsTest, ASpyMissionsCooldownIsCounted) {
    // In Dutch, whose table is read after its marker forms are given.
    test::givePlurals(device.assets, "nl", "time_minutes", "minuten",
                      "<item quantity=\"one\">%s min-1</item><item quantity=\"other\">%s min-n</item>");
    Language::Instance->SetLangugae(LanguageId::Dutch);
    // Both fields have to be set before explainOption, which takes the catalogue and the entry
    // from the game.
    game.optionInformationScreen = codeOf(OptionCatalogue::SpyMissions);
    game.optionInformationType = static_cast<int>(SpyMission::MilitaryIntelligence);
    const std::string message = explainOption(game).value().message;
    // The line break in the expected text ties the match to the end of the cooldown's line. The
    // form "-n" requires a cooldown of more than one minute.
    EXPECT_THAT(message, HasSubstr(" min-n" + std::string(lineBreak)));
}

// The sentences that the code joins from a lead, a name or a figure and their end.
TEST_F(OwnOrderJoinsTest, ASentenceOfPiecesTakesTheLanguagesOrder) {
    constexpr int moreWorldsOptionId = 77;
    // Three separate texts make this sentence, and the pattern reverses them completely, so a
    // piece still joined in code would stand out.
    EXPECT_EQ(said(Message::TargetHasBlackout),
              t(Key::GAMEUPDATE1156) + "|" + t(Key::GAMEUPDATE1012) + "|" + t(Key::GAMEUPDATE1157));
    game.unitsMaxCanBuy = 1234;
    // The figure and its unit are one counted piece, which moves ahead of the lead-in; the refusal
    // itself stays on the line above.
    EXPECT_THAT(said(Message::CannotAffordAmount), EndsWith(counted(Key::units, 1234) + "|" + t(Key::GAMEDETX119)));
    EXPECT_THAT(said(Message::TargetHasNoShips),
                EndsWith(lineBreak + t(Key::GAMEDETX60) + "|" + t(Key::GAMEUPDATE1267)));
    game.canFireMissilesAllowed = 1250;
    // Three patterns are nested here. The technology's name is composed with "/", then set after
    // the counted step with "|", and the result follows the limit and its dash as piece 3 of the
    // refusal.
    EXPECT_THAT(said(Message::MissileLimitExceeded),
                HasSubstr(" \u2013 " + counted(Key::missile_limit_step, Constants::AllowFireBallisticMissilesPerLevel) +
                          "|" + t(Key::technology) + "/" + t(Key::GAMEDETX16)));
    const auto report = Spy::intelligenceFrom(SpyResult::TechnologyIntelligenceGathered, game);
    ASSERT_TRUE(report);
    // The state agrees with the protection, so it comes from the planted "inaktiv-S" and not from
    // the general word for inactive, and stands before the protection's name.
    EXPECT_THAT(report->findings,
                testing::Contains(testing::Field(&Spy::Finding::text, "inaktiv-S|" + t(Key::multiplayer70))));
    // Checks the first sentence alone, where the number of worlds moves ahead of the words it
    // follows in English.
    EXPECT_THAT(findTokenOption(moreWorldsOptionId)->texts.description(),
                StartsWith(t(Key::GAMEUPDATE1308) + "|" + t(Key::GAMEUPDATE1346)));
}

TEST_F(OwnOrderJoinsTest, AGovernmentsTaxAndArmyAndATechnologysFiguresTakeTheLanguagesOrder) {
    // Government 1 has to exist, as the result is dereferenced at once. The expected share is
    // taken from its entry, so a change of balance does not break the test.
    const GovernmentInfo& democracy = *findGovernment(1);
    game.optionInformationScreen = codeOf(OptionCatalogue::GovernmentTypes);
    game.optionInformationType = 1;
    const std::string explained = explainOption(game).value().message;
    // One match spans the end of the tax line and the start of the next. It shows that the tax has
    // its figure before its words and that the army's share follows directly, with its label
    // first.
    EXPECT_THAT(explained, HasSubstr("|" + t(Key::multiplayer30) + lineBreak + t(Key::multiplayer32) + "|"));
    EXPECT_THAT(explained, HasSubstr(lineBreak + t(Key::multiplayer32) + "|" + percent(democracy.canJoinTheArmy)));

    // Returns a copy of the card, which is passed on at once; the id has to be in the catalogue,
    // since the search result is not tested.
    const auto card = [](TechnologyId id) {
        return *std::ranges::find(Technology::cards(), id, &Technology::Card::id);
    };
    game.TechArmyUpkeepX = 1;
    game.TechFactoriesX = 3;
    // The education and upkeep cards describe the effect under the player's government, so the
    // government is chosen before their texts are composed.
    game.GovernmentTypeX = codeOf(GovernmentType::Democracy);
    // The dollar sign belongs to the figure and moves with it: "$", the tax per civilian, then the
    // words.
    EXPECT_THAT(Technology::informationText(game, card(TechnologyId::Education), ""),
                EndsWith(std::string(lineBreak) + "$" +
                         Economy::GovernmentTaxByCivilian(game.GovernmentTypeX, game.TechEducationX) + "|" +
                         t(Key::multiplayer30)));
    // The card opens with the name of the government before its label, and the army's share stands
    // on a line below.
    EXPECT_THAT(
        Technology::informationText(game, card(TechnologyId::ArmyUpkeep), ""),
        AllOf(StartsWith(Map::governmentTypeText(game.GovernmentTypeX) + "|" + t(Key::multiplayer12) + lineBreak),
              HasSubstr(lineBreak + t(Key::multiplayer32) + "|")));
    // TechFactoriesX is 3, and the factor moves behind the words of the base rate. Both together
    // are then one piece after the label and its separator.
    EXPECT_THAT(Technology::informationText(game, card(TechnologyId::Factories), ""),
                EndsWith(labelled(Key::multiplayer66, t(Key::multiplayer81) + "|3")));
    EXPECT_THAT(Technology::levelText(game, card(TechnologyId::Urbanization), true), EndsWith("|" + t(Key::level)));
    // A level of 0 is written "L0", and this card's text ends in a space, while the one for
    // Urbanization ends with the word itself.
    EXPECT_EQ(Technology::levelText(game, card(TechnologyId::Energy), true), "L0|" + t(Key::level) + " ");
}

TEST_F(OwnOrderJoinsTest, ADamagedTechnologyAndAMessageTakeTheLanguagesOrder) {
    // The technology is named without its loss here, although 3 is passed; technologyDestroyedText
    // below adds the count after the language's separator.
    EXPECT_EQ(News::industryTypeDestroyedText(6, WarOperation::BombIndustry, 3),
              t(Key::technology) + "/" + t(Key::multiplayer61));
    const auto report = Spy::intelligenceFrom(SpyResult::MilitaryIntelligenceGathered, game);
    ASSERT_TRUE(report);
    // MatchesRegex has to fit the whole finding: a level of 0, its maximum whatever that is, then
    // a label. The bar is escaped because it would otherwise mean a choice.
    EXPECT_THAT(report->findings,
                testing::Contains(testing::Field(&Spy::Finding::text, testing::MatchesRegex("0/[0-9]+\\|.+"))));
    EXPECT_EQ(News::technologyDestroyedText(12, 3), t(Key::technology) + "/" + t(Key::GAMEDETX54) + " : 3");
    TblMessages message;
    std::tie(message.senderID, message.senderCountryName, message.mID, message.mNewsData) =
        std::tuple(15, "Northland", 1, 7);
    // The sentence that a message was written ends the other way round: the message comes first
    // and the verb goes into the brackets. It starts on a new line under the sender.
    EXPECT_THAT(Diplomacy::messageRowText(message),
                HasSubstr(lineBreak + Diplomacy::messageText(7) + " (" + t(Key::multiplayer183) + ")"));
}

// A message's sender and a voter are named with their numbers, a shipment's state under a label and the abstentions
// under a count, each in the language's own order and words.
TEST_F(OwnOrderJoinsTest, ASenderAVoterAndATallyTakeTheLanguagesOrderAndWords) {
    TblMessages message;
    std::tie(message.senderID, message.senderLeaderTitle, message.senderLeaderName, message.senderCountryName) =
        std::tuple(37, 1, "Ada", "Serravia");
    std::tie(message.mID, message.mNewsData) = std::tuple(1, 7);
    // The number leads and the leader follows with the name before the title, the order that this
    // row asks for. The spaces on both sides belong to the row and not to the pattern.
    EXPECT_THAT(Diplomacy::messageRowText(message),
                StartsWith(" 37|" + Map::honorableLeaderText(1, "Ada", "Serravia", Map::NameOrder::NameFirst) + " "));

    TblUnitedNationsVotes vote{
        .votePlayerID = 42, .voteLeaderName = "Ada", .voteLeaderTitle = 1, .voteCountryName = "Norland"};
    // A voter has the same form as the filer of a request: the number, then the honorable leader.
    const std::string voter = "42|" + Map::honorableLeaderText(1, "Ada", "Norland");
    EXPECT_EQ(UnitedNations::voterText(vote), voter);
    // Adding an alliance changes the sentence to another pattern. The alliance's number and title
    // go before the voter, whose own part remains exactly as it was.
    std::tie(vote.voteAllianceID, vote.voteAllianceName) = std::tuple(3, "Concord");
    EXPECT_EQ(UnitedNations::voterText(vote),
              "3|" + phrase(Key::phrase_alliance_title, "Concord", Key::multiplayer133) + "|" + voter);

    // Status 0 is a real state with its own text, and the label takes the German separator.
    EXPECT_EQ(Diplomacy::getShipmentStatusText(0), "Stand : " + t(Key::multiplayer504));
    TblUnitedNationsList request;
    // A single abstention count is set, to find it under its own label among the other counts of
    // the tally.
    request.unVoteAbstain = 4;
    EXPECT_THAT(UnitedNations::tallyText(request, device.clock), HasSubstr("Enthaltungen : 4"));
}

// A country with its player's number, wherever the code names one, a shipment's escort after its sentence, and the
// headline of a commando attack on a shipment.
TEST_F(OwnOrderJoinsTest, ACountryAndItsNumberAndAnEscortTakeTheLanguagesOrder) {
    TblMessages message;
    std::tie(message.senderID, message.senderLeaderTitle, message.senderLeaderName) = std::tuple(37, 1, "Ada");
    // A message with a target country names it after its text, in the same form as elsewhere:
    // "12|Westland".
    std::tie(message.mID, message.mNewsData, message.mTargetID, message.mTargetCountryName) =
        std::tuple(1, 7, 12, "Westland");
    EXPECT_THAT(Diplomacy::messageRowText(message), HasSubstr(Diplomacy::messageText(7) + " 12|Westland"));

    std::tie(game.shipmentType, game.shipmentQuantity) = std::tuple(7, 20);
    std::tie(game.receiverCountryName, game.shipmentCountryID) = std::tuple("Norland", 5);
    EXPECT_THAT(Diplomacy::shipmentTextShow(game), HasSubstr("5|Norland"));
    // These fields differ from the ones above by their first letter: receiverCountryName belongs
    // to the shipment being ordered, ReceiverCountryName to the one that the commando attacks.
    std::tie(game.SenderCountryName, game.SenderID, game.ReceiverCountryName, game.ReceiverID) =
        std::tuple("Calavria", 16, "Mbelani", 17);
    // The receiver is piece 4 and the sender piece 2, each already composed with its number.
    // Success puts the receiver first; the failure below puts the sender first and has texts on
    // both sides.
    EXPECT_EQ(Spy::commandoHeadline(game, SpyResult::CommandoSucceeded),
              "17|Mbelani|16|Calavria|" + t(Key::multiplayer381));
    EXPECT_EQ(Spy::commandoHeadline(game, SpyResult::CommandoFailed),
              t(Key::multiplayer380) + "|16|Calavria|17|Mbelani|" + t(Key::multiplayer378));
    TblShipments shipment;
    // The 50 troops are what makes the escort appear.
    std::tie(shipment.shipmentType, shipment.shipmentQuantity, shipment.shipmentTroops) = std::tuple(7, 20, 50);
    // The escort, with its label, follows the sentence as piece 3. Piece 2, which stood between
    // them, is dropped by the pattern.
    EXPECT_THAT(Diplomacy::shipmentText(device.clock, shipment, Diplomacy::ShipmentView::Sender),
                HasSubstr("|" + labelled(Key::multiplayer375, "50") + lineBreak));

    using enum WarOperation;
    // A winning level of 1 has no pattern among those given, so the two countries are joined
    // around the verb in the code's order. Their numbers still take the German form.
    News::WarStory battle{.operation = BorderSkirmish,
                          .attackerID = 42,
                          .CountryNameX = "Darivmark",
                          .defenderID = 20,
                          .CountryNameY = "Parvazan",
                          .WarWin = 1,
                          .LevelWinning = 1};
    EXPECT_EQ(News::TitleTextWarShow(battle), "42|Darivmark " + t(Key::GAMEDETX717) + " 20|Parvazan");
    // A repelled attack turns the two countries round and uses another verb, with the defender as
    // the subject.
    battle.WarWin = 0;
    EXPECT_EQ(News::TitleTextWarShow(battle), "20|Parvazan " + t(Key::GAMEDETX437) + " 42|Darivmark");
    // These operations keep the target at the end of the attacker's headline, with its number,
    // also when the attack has failed as it has here.
    for (const WarOperation operation : {ArtilleryBarrage, DeepSeaAttack}) {
        battle.operation = operation;
        EXPECT_THAT(News::TitleTextAttacker(battle), EndsWith(" 20|Parvazan"));
    }
}

// A sentence that names who did what, or a shipment's cargo and receiver, is given whole where the language orders
// its pieces otherwise.
TEST_F(OwnOrderJoinsTest, WhoDidWhatAndAShipmentsPartsStandWhereTheLanguagePutsThem) {
    // The four empty patterns bring back the plain forms, such as "Norland (5)", so that the
    // sentences below can be told apart by the order of their pieces alone.
    const std::pair<const char*, const char*> sentences[] = {
        {"phrase_numbered_country", ""},
        {"phrase_numbered_leader", ""},
        {"phrase_shipment_escort", ""},
        {"phrase_about_to_ship_numbered", ""},
        {"phrase_you_shipped", "%4$s|%2$s|%1$s"},
        {"phrase_shipped_to_you", "%5$s|%4$s|%2$s"},
        {"phrase_shipped_to", "%6$s|%4$s|%2$s"},
        {"phrase_about_to_ship", "%4$s|%2$s|%1$s"},
        {"phrase_you_sent_cargo", "%4$s|%2$s|%1$s"},
        {"phrase_partner_with", "%2$s|%1$s"},
        {"phrase_done_by", "%2$s|%1$s"},
        {"phrase_request_sent_by", "%2$s|%1$s"},
        {"phrase_bonus_not_sent", "%2$s|%1$s"},
        {"phrase_bonus_received", "%3$s|%2$s|%1$s"},
    };
    // In French, whose table is read after these are given.
    for (const auto& [key, pattern] : sentences) test::giveText(device.assets, "fr", key, pattern);
    Language::Instance->SetLangugae(LanguageId::French);

    TblShipments shipment;
    std::tie(shipment.senderID, shipment.senderCountryName) = std::tuple(37, "Serravia");
    std::tie(shipment.receiverID, shipment.receiverCountryName) = std::tuple(5, "Norland");
    std::tie(shipment.shipmentType, shipment.shipmentQuantity) = std::tuple(7, 20);
    // The counted goods are built once with the game's own helper, so these checks do not depend
    // on how a quantity and its goods are joined.
    const std::string cargo = Diplomacy::countedGoods(7, "20", 20);
    const auto headline = [&](Diplomacy::ShipmentView view) {
        return Diplomacy::shipmentText(device.clock, shipment, view);
    };
    // The sender reads the receiver, the cargo and the verb. The " - " that follows belongs to the
    // code, which adds the time after the sentence.
    EXPECT_THAT(headline(Diplomacy::ShipmentView::Sender),
                StartsWith("Norland (5)|" + cargo + "|" + t(Key::multiplayer163) + " - "));
    // The receiver's view names the sender and not himself, and the observer's view below names
    // both and drops the verb.
    EXPECT_THAT(headline(Diplomacy::ShipmentView::Receiver),
                StartsWith(t(Key::multiplayer166) + "|" + cargo + "|Serravia (37) - "));
    EXPECT_THAT(headline(Diplomacy::ShipmentView::Observer), StartsWith("Norland (5)|" + cargo + "|Serravia (37) - "));
    std::tie(game.shipmentType, game.shipmentQuantity) = std::tuple(7, 20);
    std::tie(game.receiverCountryName, game.shipmentCountryID) = std::tuple("Norland", 5);
    // Before sending, the country's number is attached with a dash, and after sending with
    // brackets. The same pattern order therefore yields two different first pieces.
    EXPECT_EQ(Diplomacy::shipmentTextShow(game), "Norland - 5|" + cargo + "|" + t(Key::multiplayer174));
    EXPECT_EQ(Diplomacy::shipmentSentTextShow(game), "Norland (5)|" + cargo + "|" + t(Key::multiplayer226));

    TblPartners pair;
    std::tie(pair.senderID, pair.senderLeaderName, pair.senderLeaderTitle, pair.senderCountryName) =
        std::tuple(42, "Ada", 1, "Norland");
    // The card is read as player 7, so the partner is the sender with number 42, and his number
    // now stands right before the lead-in.
    pair.receiverID = 7;
    EXPECT_THAT(Diplomacy::partnersText(7, pair), HasSubstr("(42)|" + t(Key::multiplayer146)));

    std::tie(game.allianceLeaderTitle, game.allianceLeaderName, game.allianceLeaderCountry) =
        std::tuple(1, "Ada", "Norland");
    // The lead-in and the leader change places, and the leader is composed just as leaderText
    // gives him on his own.
    EXPECT_EQ(Alliance::ledByText(game), Diplomacy::leaderText(1, "Ada", "Norland") + "|" + t(Key::multiplayer241));

    // With no gift in either direction the sentence urges the bonus, and the code adds the full
    // stop after the pattern's last piece.
    EXPECT_EQ(Player::checkFriendsText(0, 0, 0), t(Key::multiplayer530) + "|" + t(Key::daily_bonus) + ".");
    // The unit of the first reward is counted for 1 but shown as "+1": the count chooses the
    // plural form, and the figure's text is passed separately.
    const std::string gift = counted(FriendGifts::find(Catalogue::firstReward)->unit, "+1", 1, 0);
    // A gift received has three pieces that come out fully reversed, on a line of their own below
    // the answer to the friends.
    EXPECT_THAT(Player::checkFriendsText(0, 1, Catalogue::firstReward),
                EndsWith(lineBreak + gift + "|" + t(Key::gifts_received) + "|" + t(Key::daily_bonus)));
}

// A sum counted in millions, or in tokens, takes the language's plural form after its figure.
struct CountedSumsTest : testing::Test, test::LanguageScene {
    // Two keys hold the word for millions, and the tests below reach both, so both get the same
    // marked forms. The switch to German comes after them, when the file is complete.
    CountedSumsTest() {
        const char* marked = "<item quantity=\"one\">%s Mio-1</item><item quantity=\"other\">%s Mio-n</item>";
        test::givePlurals(device.assets, "de", "million", "Millionen", marked);
        test::givePlurals(device.assets, "de", "multiplayer93", "Millionen", marked);
        test::givePlurals(device.assets, "de", "extra_package1", "Token",
                          "<item quantity=\"one\">%s Marke</item><item quantity=\"other\">%s Marken</item>");
        Language::Instance->SetLangugae(LanguageId::German);
    }
    // Puts English back, since the language is shared with the fixtures that follow.
    ~CountedSumsTest() override { Language::Instance->SetLangugae(LanguageId::English); }
};

TEST_F(CountedSumsTest, APriceATaxAndARewardAreCounted) {
    game.optionInformationScreen = codeOf(OptionCatalogue::SpyMissions);
    game.optionInformationType = static_cast<int>(SpyMission::MilitaryIntelligence);
    // The price comes from the mission's entry, so a new price needs no change here as long as it
    // is not 1, which would take "Mio-1".
    const int price = findSpyMission(SpyMission::MilitaryIntelligence)->price;
    EXPECT_THAT(explainOption(game).value().message,
                HasSubstr(labelled(Key::money, std::to_string(price) + " Mio-n") + lineBreak));
    // The figures of a tax use the plural form as well, though the rate itself is a small
    // fraction.
    EXPECT_THAT(Economy::taxFigures(Key::multiplayer92, 0.00015, 1000), HasSubstr(" Mio-n"));

    // Kind 2 pays in tokens, so the reward of 3,000 must be counted with the form for tokens and
    // not the one for millions.
    std::tie(game.registerActive, game.worldRewardsGive) = std::tuple(2, 3000);
    game.optionInformationScreen = codeOf(OptionCatalogue::RankingRewards);
    EXPECT_THAT(explainOption(game).value().message,
                HasSubstr(labelled(Key::multiplayer547, "$" + N0(3000) + " Marken")));
    // The figure itself is grouped, 1,000,000, and the word for millions still follows it in its
    // plural form.
    EXPECT_THAT(News::missionPromiseText(WorldMission::DetectLife), EndsWith("$" + N0(1'000'000) + " Mio-n"));
}

}  // namespace
}  // namespace taldris
