/*
 * Launches the news list requests straight from a test game, then checks the order of the posted
 * form and which answered requests leave a success line in the log.
 */
#include "news/news_requests.h"

#include <gmock/gmock.h>

#include "support/test_game.h"

namespace taldris {
namespace {

using testing::Contains;
using testing::Pair;

TEST(NewsRequestsTest, TheWorldListPostsItsFilterBeforeThePageAndLogsNoSuccess) {
    test::TestGame play;
    play.game.selectedPlayerID = 7;
    play.game.cPage = 2;
    play.game.launch(requests::NewsGetWorldWar);
    const Form& form = play.device.http.posts.back().form;
    // The first three fields are skipped, and ElementsAre then fixes both the order of the rest
    // and that nothing follows the page.
    EXPECT_THAT(
        Form(form.begin() + 3, form.end()),
        testing::ElementsAre(Pair("selectedPlayerID", "7"), Pair("selectedCountryName", ""), Pair("cPage", "2")));

    // Both lists get the same empty page, so the missing World line cannot be blamed on the
    // answer.
    const nlohmann::json emptyPage{{"totalData", 0}, {"howManyShowingNow", 0}};
    play.answerWithPayload("news_get_world_war_data", emptyPage);
    play.game.launch(requests::NewsGetWar);
    play.answerWithPayload("news_get_war_data", emptyPage);
    EXPECT_THAT(play.device.log.lines, Contains("NewsGetWarRequest - Success"));
    EXPECT_THAT(play.device.log.lines, testing::Not(Contains("NewsGetWorldWarRequest - Success")));
}

}  // namespace
}  // namespace taldris
