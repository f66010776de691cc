/*
 * Tests what screens have in common: that the stage holds them all, how a reply finds its handler,
 * how lists page and how one screen opens another. Small screens defined here take the place of
 * real ones and count what happens to them. The fixtures launch a request and leave it open, so
 * that a test decides when the reply comes and whether a key press or another showing comes before
 * it.
 */
#include <gmock/gmock.h>

#include <map>
#include <vector>

#include "core/save_data.h"
#include "presentation/text.h"
#include "screens/base/paged_list.h"
#include "support/test_game.h"

namespace taldris::test {
namespace {

TEST(Stage, HoldsOneScreenForEveryId) {
    TestGame play;
    for (std::size_t index = 0; index < screenCount; ++index) {
        const Screen* screen = play.stage.find(static_cast<ScreenId>(index));
        EXPECT_EQ(screen, play.scene.findObject(screenNames[index])) << screenNames[index];
        // Two null pointers would pass the comparison above, so the screen is checked by itself as
        // well.
        EXPECT_NE(screen, nullptr) << screenNames[index];
    }
}

// The shown buttons below `node` whose caption is `caption`, by their paths.
void collectButtons(const Node& node, const std::string& caption, std::vector<std::string>& found) {
    for (const Node* child : node.children()) {
        // A hidden node takes its whole subtree out of the search, even where a button below it is
        // not hidden itself.
        if (!child->isShown()) continue;
        if (const auto* button = dynamic_cast<const Button*>(child); button && button->text() == caption) {
            found.push_back(child->path());
        }
        collectButtons(*child, caption, found);
    }
}

// The arrow under the game is the one back control, so no screen draws a button of its own that goes back. A pop-up
// is dismissed by the first button of its foot, in whatever word the game gives it.
TEST(Stage, NoScreenShowsABackButtonBesidesTheWindowsArrow) {
    TestGame play;
    const std::string back = text(Key::BACK);
    std::vector<std::string> backButtons;
    for (std::size_t index = 0; index < screenCount; ++index) {
        play.show(static_cast<ScreenId>(index));
        for (const SceneObject* view : play.scene.shownViews()) {
            // The paths of all screens go into one list, so a failure names every offending button
            // at once.
            if (!view->name().starts_with("pop")) collectButtons(*view, back, backButtons);
        }
    }
    EXPECT_THAT(backButtons, testing::IsEmpty());
}

const Request ask{.script = "ask", .status = &GameState::ResourcesUpdateStatus};

// Stands in the place of a screen that nothing else opens.
struct Asker : Screen {
    explicit Asker(Stage& sharedStage) : Screen(sharedStage, ScreenId::showGameCreditScreen, "None") {}

    void redraw() override {}
    void onBack() override { open(ScreenId::showGameMainScreen); }

    void launch() {
        // Rows for this request alone, with refusals::ofLoad as the table for codes that have no
        // row here. A row either runs a function or names a message and the place to return to.
        send(ask,
             {{successCode, [this] { ++successes; }},
              {3, Message::NotEnoughMoney, ReturnTo::Factories},
              {noReply, [this] { ++failures; }}},
             refusals::ofLoad);
    }

    int successes = 0;
    int failures = 0;
};

struct Waiting : testing::Test, TestGame {
    Waiting() {
        // The asker is already built here although it is declared below, since members are
        // initialised before the constructor's body runs. It has to be shown before it launches,
        // as a reply counts for the showing that asked.
        show(asker.screenId());
        asker.launch();
    }

    Asker& asker = stage.add<Asker>();
};

// Code 3 has a row in launch and code 4 has none, so the second reply falls through to the common
// table. The status must read 0 afterwards, or the old code could be taken for a new reply.
TEST_F(Waiting, AScreensOwnRowGoesBeforeTheCommonOneAndTheStatusIsCleared) {
    answer("ask", 3);
    EXPECT_EQ(message(), Message::NotEnoughMoney);
    EXPECT_EQ(returnTo(), ReturnTo::Factories);
    EXPECT_EQ(game.ResourcesUpdateStatus, 0);

    show(asker.screenId());
    asker.launch();
    answer("ask", 4);
    EXPECT_EQ(message(), Message::AccessDenied);
    EXPECT_EQ(returnTo(), ReturnTo::StartScreen);
}

TEST_F(Waiting, ALostOrUnreadableReplyIsReportedAtOnceAndEndsTheWait) {
    failToConnect("ask");
    EXPECT_EQ(message(), Message::ConnectionFailed);
    EXPECT_EQ(returnTo(), ReturnTo::StartScreen);
    EXPECT_EQ(game.connectionFailureCause, FailureCause::Other);

    show(asker.screenId());
    asker.launch();
    device.http.last("ask").answer("<html>Bad Gateway</html>");
    runFrames();
    EXPECT_EQ(message(), Message::ConnectionFailed);
    EXPECT_EQ(game.connectionFailureCause, FailureCause::UnreadableReply);
    // One failure came from the lost connection and one from the page that is not JSON, so both
    // reach the noReply row as well as the message.
    EXPECT_EQ(asker.failures, 2);
    EXPECT_FALSE(game.isOut(ask));
}

TEST_F(Waiting, TheBackKeyAndARefusalInOneFrameOpenOneScreen) {
    // Answered directly and without running a frame, so that the reply and the key are both
    // waiting when the next frame comes. The key wins: the main screen opens and not the message
    // for code 3.
    device.http.last("ask").answer(R"({"success": 3})");
    pressKey();
    EXPECT_EQ(screen(), "showGameMainScreen");
}

// The key leaves the asker while its request is still out. The late success then meets a new
// showing that has not asked for anything, so its function must not run.
TEST_F(Waiting, AScreenThatIsShownAnewIgnoresTheEarlierRequest) {
    pressKey();
    show(asker.screenId());
    answer("ask", successCode);
    EXPECT_EQ(asker.successes, 0);
}

TEST_F(Waiting, BothRepliesOfARequestThatWasLaunchedTwiceAreActedOn) {
    // Kept before the second launch, after which last would return the newer post. The reply to
    // the first must not use up the wait for the second.
    const Post first = device.http.last("ask");
    asker.launch();
    first.answer(R"({"success": 9})");
    runFrames();
    answer("ask", successCode);
    EXPECT_EQ(asker.successes, 1);
}

const Request askForNews = listRequest<TblGeneralNews>(
    {.screen = ScreenId::showGameCreditScreen, .total = &GameState::totalNews},
    {.script = "news", .status = &GameState::NewsGetGeneralStatus, .form = {{"cPage", &GameState::cPage}}});

struct NewsList : PagedListOf<TblGeneralNews> {
    explicit NewsList(Stage& sharedStage)
        : PagedListOf(sharedStage, ScreenId::showGameCreditScreen, {.layout = "PagedList"},
                      {.request = askForNews, .total = &GameState::totalNews}) {}

    void fillRow(ListRow& row, const TblGeneralNews& news) override { row.body.setText(news.newsData); }
};

struct Paging : testing::Test, TestGame {
    Paging() {
        stage.add<NewsList>();
        game.cPage = 1;
        // Asked and answered before the list is shown, so the list opens on rows that are already
        // there.
        game.launch(askForNews);
        answerPage(35, "first");
        show(ScreenId::showGameCreditScreen);
    }

    void answerPage(int total, const char* text) {
        // A page carries one row whatever the total says, so a count of 2 rows in a test means
        // that a row was built twice.
        const nlohmann::json row{{"idNews", 1}, {"newsType", 1}, {"newsData", text}, {"timeSent", 1}};
        answerWithPayload("news", {{"totalData", total}, {"howManyShowingNow", 1}, {"PackageData", {row}}});
    }

    // Returns the page that was really posted, which may differ from the typed one. The reply is
    // given before returning, so that the next search does not meet an open request.
    std::string pageAskedByTyping(const char* typed) {
        type("PageNumberInputField", typed);
        press("goToPage");
        answerPage(35, typed);
        return device.http.last("news").field("cPage");
    }
};

// From page 1 a typed 4 asks for page 1 again, but after 2 and 3 it is accepted. With 35 entries
// page 4 is the last, so the forward arrow goes. A typed 0 leads to page 1, where the back arrow
// goes.
TEST_F(Paging, ATypedPageMayLieOnePageAheadAtMost) {
    EXPECT_EQ(pageAskedByTyping("4"), "1");
    EXPECT_EQ(pageAskedByTyping("2"), "2");
    EXPECT_EQ(pageAskedByTyping("3"), "3");
    EXPECT_EQ(pageAskedByTyping("4"), "4");
    EXPECT_FALSE(isShown("imageForward"));
    EXPECT_EQ(pageAskedByTyping("0"), "1");
    EXPECT_FALSE(isShown("imageBack"));
}

TEST_F(Paging, EachRepliesRowsAreBuiltOnceAndAnEmptyReplyShowsNone) {
    // The fixture has shown the list once already, so this second showing would add a second row
    // if showing alone built rows.
    show(ScreenId::showGameCreditScreen);
    EXPECT_EQ(widget<RowList>("rows").size(), 1U);

    press("imageForward");
    answerPage(35, "second");
    EXPECT_EQ(widget<RowList>("rows").size(), 1U);
    EXPECT_EQ(read("rows/0/body"), "second");

    press("imageForward");
    answer("news", noRowsCode);
    EXPECT_FALSE(isShown("rows"));
    EXPECT_TRUE(isShown("animationLL"));
}

// A screen that counts its showings and redraws, and sends the player on at once when it is told to.
struct Passage : Screen {
    Passage(Stage& sharedStage, ScreenId id) : Screen(sharedStage, id, "None") {}

    void onShow() override {
        ++shows;
        // Opens all its targets in order within one showing, which lets a case ask for two
        // redirects at once. The first of them is the one that counts.
        for (ScreenId next : onward) open(next);
    }
    void redraw() override { ++redraws; }
    void onBack() override {}

    std::vector<ScreenId> onward;
    int shows = 0;
    int redraws = 0;
};

// In the last case the opener opens the target, the target opens the opener, and the opener asks
// for the target again. That last request is dropped because the target has had its showing, so
// the opener stays.
TEST(Opening, ARedirectMadeWhileATargetIsShownLeavesOneScreenShown) {
    constexpr ScreenId opener = ScreenId::showGameCreditScreen;
    constexpr ScreenId target = ScreenId::showGameHallOfFame;
    constexpr ScreenId further = ScreenId::showGamePackages;
    const struct {
        const char* name;
        std::vector<ScreenId> openerOnward, targetOnward;
        ScreenId shown;
    } cases[] = {
        {"no redirect", {}, {}, target},
        {"straight back to the opener", {}, {opener}, opener},
        {"on to a third screen", {}, {further}, further},
        {"the first of two redirects", {}, {further, opener}, further},
        {"to and fro, which stops before a screen is shown twice", {target}, {opener}, opener},
    };
    for (const auto& [name, openerOnward, targetOnward, shown] : cases) {
        SCOPED_TRACE(name);
        TestGame play;
        std::map<ScreenId, Passage*> screens;
        for (ScreenId id : {opener, target, further}) screens[id] = &play.stage.add<Passage>(id);
        // Shown while its redirects are still empty, or the opener would send the player on before
        // the test begins.
        play.show(opener);
        screens[opener]->onward = openerOnward;
        screens[target]->onward = targetOnward;
        // The opener has been shown once by now and the others have not, so the test compares with
        // these counts and not with fixed numbers.
        const int showsBefore = screens[shown]->shows;
        const int redrawsBefore = screens[shown]->redraws;

        screens[opener]->open(target);
        play.runFrames();
        EXPECT_EQ(play.screen(), nameOf(shown));
        EXPECT_EQ(screens[shown]->shows, showsBefore + 1);
        EXPECT_GT(screens[shown]->redraws, redrawsBefore);
    }
}

}  // namespace
}  // namespace taldris::test
