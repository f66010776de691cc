// The English of joins that no tour reaches, with real figures, as the game wrote them before a language could give
// its own order and plural forms. A change to how texts are joined must leave every one of them as it is.
#include <gmock/gmock.h>

#include "combat/operation_texts.h"
#include "core/war_operation.h"
#include "presentation/wording.h"
#include "screens/common/message_catalogue.h"
#include "support/language_scene.h"
#include "tokens/token_wording.h"

namespace taldris {
namespace {

struct EnglishJoinsTest : testing::Test, test::LanguageScene {
    std::string said(Message message) const { return messageText(message, game, device.clock).value(); }
};

TEST_F(EnglishJoinsTest, OperationNames) {
    using enum WarOperation;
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
    const std::pair<std::string, std::string> cases[] = {
        {millions(1), "$1.00 million"},   {millions(1234.5), "$1,234.50 million"},
        {wholeMillions(1), "$1 million"}, {wholeMillions(-250), "$-250 million"},
        {tokensText(1), "1 Tokens"},      {tokensText(100), "100 Tokens"},
    };
    for (const auto& [composed, english] : cases) EXPECT_EQ(composed, english);
}

TEST_F(EnglishJoinsTest, RefusalsWithFigures) {
    game.turnsNeed = 12;
    game.unitsMaxCanBuy = 1234;
    game.TechUrbanizationX = 300;
    game.canFireMissilesAllowed = 1250;
    game.totalResourcesCanStoreNow = 75;
    using enum Message;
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
        {JoinWithdrawn, "Your request to join was withdrawn: Multiplayer Cancel"},
    };
    for (const auto& [message, english] : cases) EXPECT_EQ(said(message), english) << static_cast<int>(message);
}

}  // namespace
}  // namespace taldris
