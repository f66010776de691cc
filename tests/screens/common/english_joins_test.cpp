// The English of joins that no tour reaches, with real figures, as the game wrote them before a language could give
// its own order and plural forms. A change to how texts are joined must leave every one of them as it is.
#include <gmock/gmock.h>

#include "combat/operation_texts.h"
#include "core/news_type.h"
#include "core/war_operation.h"
#include "espionage/intelligence.h"
#include "presentation/news/general_news.h"
#include "presentation/wording.h"
#include "screens/base/option_catalogue.h"
#include "screens/common/message_catalogue.h"
#include "screens/common/option_explanations.h"
#include "social/gift_texts.h"
#include "support/language_scene.h"
#include "tokens/token_options.h"
#include "tokens/token_wording.h"

namespace taldris {
namespace {

// Both numbers go to findTokenOption and the result is dereferenced unchecked, so each must stay
// the number of an option in the token catalogue.
constexpr int blackoutOptionId = 65;
constexpr int moreWorldsOptionId = 77;

struct EnglishJoinsTest : testing::Test, test::LanguageScene {
    // A message with no text makes value() throw, so such a case fails at once instead of
    // comparing an empty string with the English.
    std::string said(Message message) const { return messageText(message, game, device.clock).value(); }
};

TEST_F(EnglishJoinsTest, OperationNames) {
    using enum WarOperation;
    // The names are compared whole. None is a case too: operation 0 reads "Select", the prompt
    // shown while nothing is chosen.
    const std::pair<WarOperation, std::string> cases[] = {
        {None, "Select"},
        {ConventionalMissiles, "Missile Attack Conventional Warhead"},
        {NuclearMissiles, "Missile Attack Nuclear Warhead"},
        {ArtilleryBarrage, "Artillery Barrage Attack"},
        {DeepSeaAttack, "Deep Sea Attack"},
        {Blackjack, "Blackjack Attack"},
        {CyberAttack, "Cyber Attack"},
    };
    for (const auto& [operation, name] : cases) EXPECT_EQ(War::warOperationType(static_cast<int>(operation)), name);
}

TEST_F(EnglishJoinsTest, CountedFigures) {
    // millions keeps two decimals and wholeMillions drops them; a negative sum has its minus after
    // the dollar sign, "$-250 million". The English of tokens has one form for all counts, hence
    // "1 Tokens".
    const std::pair<std::string, std::string> cases[] = {
        {millions(1), "$1.00 million"},   {millions(1234.5), "$1,234.50 million"},
        {wholeMillions(1), "$1 million"}, {wholeMillions(-250), "$-250 million"},
        {tokensText(1), "1 Tokens"},      {tokensText(100), "100 Tokens"},
    };
    for (const auto& [composed, english] : cases) EXPECT_EQ(composed, english);
}

TEST_F(EnglishJoinsTest, RefusalsWithFigures) {
    // The figures must be in the game before said() runs, because messageText reads them as it
    // composes. They are large enough to show the thousands separator: 1234 reads "1,234", and 300
    // levels of TechUrbanizationX read "1,500" factories, five for each level.
    game.turnsNeed = 12;
    game.unitsMaxCanBuy = 1234;
    game.TechUrbanizationX = 300;
    game.canFireMissilesAllowed = 1250;
    game.totalResourcesCanStoreNow = 75;
    using enum Message;
    // Whole strings are compared, so spacing and line breaks count as well: the two spaces in
    // "1,000  Land" and the "\r\n\n" before "Ground forces" must both survive. Some figures stand
    // ungrouped, as in "10000 Troops", while others are grouped.
    const std::pair<Message, std::string> cases[] = {
        {NotEnoughTurns, "You do not have enough turns. You gain one every 20 minutes. This action needs:\r\nTurns 12"},
        {CannotAffordAmount, "You do not have enough money.\r\nYou can afford at most 1,234 units"},
        {FactoryLimitReached, "Maximum Factories: 1,500. Please check Urbanization Technology"},
        {MissileLimitExceeded,
         "Max 1,250 Ballistic Missiles - Military Industry Technology raises this limit by 25 missiles per "
         "level."},
        {NotEnoughLand,
         "You do not meet the requirements.\r\nYour country must grow first (and be 7 days old to vote at the United "
         "Nations). It needs at least 1,000  Land"},
        {VoteImpossible, "Not possible right now: United Nations Vote"},
        {NeedsTroopsAndApcs, "You do not meet the requirements.\r\n10000 Troops\r\n500 APCs"},
        {BribePoolClosed,
         "The bribe pool was not changed: the amount was refused, or the voting has closed. Error code - 2"},
        {NoAttackChosen, "Select Send Attack"},
        {TargetHasBlackout, "The target's Blackout protection is active. Try something else, or wait until it ends."},
        {TargetHasNoShips, "This operation would achieve nothing against this target.\r\nThe country has no Ships"},
        {JoinWithdrawn, "Your request to join was withdrawn: Multiplayer Cancel"},
        {NoDifficultyChosen, "Select Difficulty"},
        {TooManyFriends, "Max 7 Daily Bonus Friends"},
        {NeedsEnergyLevel, "You do not meet the requirements.\r\nLevel 3 Energy"},
        {BuildLimitReached, "Build Weapons Maximum - Please check"},
        {CheckUnitedNationsRules, "Please check the rules of the United Nations"},
        {NoSharedBorder,
         "There is no country that you can attack.\r\nPlease check Diplomacy & Borders\r\n\nGround forces can attack "
         "only a country that borders yours."},
        {TargetIsFascist,
         "Target Country Government Type Fascism - This government can neither file United Nations requests nor be "
         "their target."},
        {NoRebels, "There is no uprising to put down -> 0 Rebels"},
        {OwnCountryIsFascist,
         "Government Type Fascism - This government can neither file United Nations requests nor be their target."},
    };
    // The loop goes on after a mismatch, and the number printed with it tells which message
    // differed.
    for (const auto& [message, english] : cases) EXPECT_EQ(said(message), english) << static_cast<int>(message);
}

TEST_F(EnglishJoinsTest, FriendGiftsOptionsAndAnEarthquake) {
    // The first two arguments of checkFriendsText say whether a gift was sent and whether one was
    // received, and the cases cover sent alone, received alone and both. The earthquake cases pass
    // their loss as a plain number, and the text groups it: 1234 becomes "1,234".
    const std::pair<std::string, std::string> cases[] = {
        {Player::checkFriendsText(1, 0, 0), "You sent Friend Gifts - none in return yet"},
        {Player::checkFriendsText(0, 1, 1), "Friend Gifts received - return the favor with your Daily Bonus"},
        {Player::checkFriendsText(1, 1, 1), "You sent Friend Gifts & received some in return"},
        {findTokenOption(blackoutOptionId)->texts.title(), "Technology - Type Blackout"},
        {findTokenOption(moreWorldsOptionId)->texts.title(), "Join Multiplayer Worlds"},
        {findTokenOption(moreWorldsOptionId)->texts.description(),
         "Play in up to 3 worlds at a time.\r\nAlso included:\r\n+ More World Options"},
        {News::generalNewsText(NewsType::ResourceDestroyed, 1234),
         "An earthquake struck your country. The toll:\r\n1,234 Resources Type Wood lost"},
        {News::generalNewsText(NewsType::FactoriesDestroyed, 12),
         "An earthquake struck your country. The toll:\r\n12 Factories Type Wood lost"},
    };
    for (const auto& [composed, english] : cases) EXPECT_EQ(composed, english);
}

TEST_F(EnglishJoinsTest, AProtectionInAReportAndTheRewardsInTokens) {
    const auto report = Spy::intelligenceFrom(SpyResult::TechnologyIntelligenceGathered, game);
    // Stops the test here when there is no report, since the next statement dereferences it.
    ASSERT_TRUE(report);
    // Looks for the sentence among all findings, so the order and number of the other findings may
    // change freely.
    EXPECT_THAT(report->findings,
                testing::Contains(testing::Field(&Spy::Finding::text, "Gas Masks Protection: Not Active")));
    // The two rewards differ so that the text shows which one was read: with registerActive at 2
    // it quotes worldRewardsGive, 3000, in tokens.
    std::tie(game.registerActive, game.worldRewardsGive, game.worldRewardsNow) = std::tuple(2, 3000, 3500);
    game.optionInformationScreen = codeOf(OptionCatalogue::RankingRewards);
    EXPECT_THAT(explainOption(game).value().message, testing::HasSubstr("$3,000 Tokens\r\n"));
    // With nothing but registerActive changed to 1, the same page turns to worldRewardsNow, 3500,
    // and to dollars. The space after "USD" belongs to the wording.
    game.registerActive = 1;
    EXPECT_THAT(explainOption(game).value().message, testing::HasSubstr("$3,500 USD \r\n"));
}

}  // namespace
}  // namespace taldris
