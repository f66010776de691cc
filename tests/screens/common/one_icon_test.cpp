// A thing that several screens show wears one icon on all of them, and two things never share one.
#include <gmock/gmock.h>

#include "support/test_game.h"

namespace taldris::test {
namespace {

std::string spriteOf(const TestGame& play, std::string_view path) {
    return play.widget<Button>(path).sprite();
}

TEST(OneIcon, TheTargetCountryWearsOneIconWhereverItIsChosen) {
    const TestGame play;
    const std::string target = spriteOf(play, "showGameWarRoom/choices/Target/choose");
    for (const char* screen :
         {"showGameSpyCenter", "showGameUnitedNations", "showGameDiplomacySendMessage",
          "showGameAllianceJointAttackSend", "showGameAllianceRedPhone", "showGameAllianceSendMessageToAllLeaders"}) {
        EXPECT_EQ(spriteOf(play, std::string(screen) + "/choices/Target/choose"), target) << screen;
    }
    // A country to frame is the scapegoat of the mission, not its target.
    EXPECT_NE(spriteOf(play, "showGameSpyCenter/choices/Frame/choose"), target);
}

TEST(OneIcon, ALeadersProfileWearsTheSameIconForOneselfAndForAnother) {
    TestGame play;
    play.show(ScreenId::showGamePlayerCountry);
    const std::string own = play.widget<Image>("imageViewTop").sprite();
    play.show(ScreenId::showGamePlayerInformation);
    EXPECT_EQ(play.widget<Image>("imageViewTop").sprite(), own);
    EXPECT_EQ(spriteOf(play, "menuSelectMain/options/PlayerInformation/choose"), own);
}

}  // namespace
}  // namespace taldris::test
