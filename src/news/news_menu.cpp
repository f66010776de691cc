/*
 * Offers the news lists, the search form and the way home, and decides whether a choice has to
 * load anything. A choice is noted in newsScreen and compared with wasNewsScreen, the list whose
 * rows are loaded. If they match, the screen opens at once; otherwise the first page is requested.
 * The search form has no request and goes through openWorldSearch.
 */
#include "news/news_requests.h"
#include "news/news_routes.h"
#include "news/news_rules.h"
#include "news/news_screens.h"
#include "screens/base/option_menu.h"

namespace taldris {
namespace {

struct NewsChoice {
    NewsList list;
    const char* name;
    Key label;
    const char* sprite;
    ScreenId screen;
    const Request* request;  // null for the search form
};

// Serves the options and also onBack, which finds the last list's screen here.
const NewsChoice choices[] = {
    {NewsList::WorldSearch, "Search", Key::news, "ui_search", ScreenId::showGameNewsWorld, nullptr},
    {NewsList::General, "General", Key::multiplayer519, "news_general", ScreenId::showGameNewsGeneral,
     &requests::NewsGetGeneral},
    {NewsList::Spy, "Spy", Key::spy_news_title, "ui_spy_center", ScreenId::showGameNewsSpy, &requests::NewsGetSpy},
    {NewsList::War, "War", Key::war_news_title, "ui_war_room", ScreenId::showGameNewsWar, &requests::NewsGetWar},
    {NewsList::World, "World", Key::multiplayer400, "news_world", ScreenId::showGameNewsWorld,
     &requests::NewsGetWorldWar},
};

class menuSelectNews : public OptionMenu {
public:
    explicit menuSelectNews(Stage& sharedStage)
        : OptionMenu(sharedStage, ScreenId::menuSelectNews, {.sprite = "ui_news", .title = Key::GAMEUPDATE1456}) {
        for (const NewsChoice& choice : choices) {
            options.addOption({.name = choice.name,
                               .label = choice.label,
                               .sprite = choice.sprite,
                               .choose = [this, &choice] { loadNewsMenu(choice); },
                               .detail = choice.request ? Phrase() : Key::GAMEUPDATE1416});  // "Search by Country Name"
        }
        options.addOption({"GameMainScreen", Key::game_instructions54, "ui_home",
                           [this] { leaveFor(ScreenId::showGameMainScreen); }});
    }

private:
    void onShow() override {
        OptionMenu::onShow();
        // The result is not needed: the menu has already been shown in full.
        checkAdsAndReward(*this);
    }

    void onBack() override {
        // Back returns to the list chosen last: 300 leads to the war news. None, or a number
        // without a row, leads to the main screen.
        const auto* last = std::ranges::find(choices, NewsList{game.newsScreen}, &NewsChoice::list);
        if (last != std::end(choices)) return leaveFor(last->screen, &ScreenSignals::updateData);
        game.newsScreen = codeOf(NewsList::None);
        leaveFor(ScreenId::showGameMainScreen);
    }

    void loadNewsMenu(const NewsChoice& choice) {
        stopSound();
        if (!choice.request) return openWorldSearch(*this);
        game.newsScreen = codeOf(choice.list);
        if (game.wasNewsScreen == game.newsScreen) return open(choice.screen, &ScreenSignals::updateData);

        game.cPage = 1;
        if (choice.list == NewsList::World) {
            // The world request sends the number and the name, so what is left of a search would
            // narrow everyone's wars.
            game.searchByCountryName.clear();
            game.selectedCountryName.clear();
            game.selectedPlayerID = 0;
        }
        openList(*choice.request, choice.screen);
    }
};

}  // namespace

void addNewsMenu(Stage& stage) {
    stage.add<menuSelectNews>();
}

}  // namespace taldris
