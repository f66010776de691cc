// The four paged lists: general news, spy news, the player's own wars and everyone's.

#include "combat/operation_texts.h"
#include "core/functions.h"
#include "core/numbers.h"
#include "espionage/spy_names.h"
#include "news/news_requests.h"
#include "news/news_routes.h"
#include "news/news_rules.h"
#include "news/news_screens.h"
#include "news/news_stories.h"
#include "presentation/full_stops.h"
#include "presentation/language.h"
#include "presentation/language_id.h"
#include "presentation/news/general_news.h"
#include "screens/base/paged_list.h"

namespace taldris {
namespace {

// What sets one list apart from the others; NewsListOf hands it on to the paged list.
struct NewsListInfo {
    NewsList list;
    ScreenId screen;
    ScreenNumber number;
    const char* sprite;
    Key title, subTitle;
    // Bound to an object defined in another source file. Binding does not read the request, so the
    // order in which the two files are initialised does not matter here.
    const Request& request;
};

const NewsListInfo generalNews{NewsList::General,       ScreenId::showGameNewsGeneral, ScreenNumber::GeneralNews,
                               "news_general",          Key::multiplayer519,           Key::multiplayer518,
                               requests::NewsGetGeneral};
const NewsListInfo spyNews{NewsList::Spy,       ScreenId::showGameNewsSpy, ScreenNumber::SpyNews, "ui_spy_center",
                           Key::spy_news_title, Key::spy_missions_news,    requests::NewsGetSpy};
const NewsListInfo warNews{NewsList::War,       ScreenId::showGameNewsWar, ScreenNumber::WarNews, "ui_war_room",
                           Key::war_news_title, Key::GAMEDETX400,          requests::NewsGetWar};
const NewsListInfo worldNews{
    NewsList::World,  ScreenId::showGameNewsWorld, ScreenNumber::WorldNews, "news_world", Key::multiplayer400,
    Key::GAMEDETX400, requests::NewsGetWorldWar};

constexpr Key view = Key::united_nations_62;

// The world list passes its own separator; the other lists use the default.
std::string dateLine(int timeSent, std::string_view separator = " : ") {
    return phraseJoinedBy(Key::phrase_news_date, separator, Key::GAMEDETX345, Functions::getDate(timeSent));
}

// Ties a paged list to its NewsList value. All the lists count their rows in the same totalNews,
// so wasNewsScreen has to tell whose rows are loaded.
template <typename Record>
class NewsListOf : public PagedListOf<Record> {
protected:
    NewsListOf(Stage& sharedStage, const NewsListInfo& info)
        : PagedListOf<Record>(sharedStage, info.screen,
                              {"PagedList", info.sprite, info.title, info.number, OtherSound::NewsRoom},
                              {info.request, &GameState::totalNews, info.subTitle, Key::no_news,
                               ScreenId::menuSelectNews, Key::GAMEUPDATE1456}),
          list_(info.list) {}

    void onShow() override {
        // The news menu compares this with the list chosen next and skips the request when they
        // match: after the spy news it holds 200, and choosing Spy again just opens the screen.
        this->game.wasNewsScreen = codeOf(list_);
        PagedList::onShow();
    }

private:
    NewsList list_;
};

class showGameNewsGeneral : public NewsListOf<TblGeneralNews> {
public:
    explicit showGameNewsGeneral(Stage& sharedStage) : NewsListOf(sharedStage, generalNews) {}

private:
    void fillRow(ListRow& row, const TblGeneralNews& news) override {
        const NewsType type{news.newsType};
        // Data that does not parse as a number counts as 0.
        const std::string sentence = News::generalNewsText(type, parseInt(news.newsData).value_or(0));
        row.body.setText(withReadableStops(endedByStop(sentence)));
        // The date keeps its stops: a region may write 14.11.2023.
        row.footnote.setText(dateLine(news.timeSent));
        row.picture.setSprite(News::generalNewsImage(type));
        // Built from the two labels, so it has to follow their setText calls.
        row.picture.setSpoken(lines(row.body.text(), row.footnote.text()));
    }
};

class showGameNewsSpy : public NewsListOf<TblSpyNews> {
public:
    showGameNewsSpy(Stage& sharedStage, std::shared_ptr<OpenedNews> opened)
        : NewsListOf(sharedStage, spyNews), opened_(std::move(opened)) {}

private:
    void fillRow(ListRow& row, const TblSpyNews& news) override {
        const SpyResult result = spyReportOf(news, game.cipher).result();
        row.picture.setSprite(Spy::CheckSpyImage(result));
        row.body.setText(endedByStop(words(Spy::CheckSpyType(result), "-", News::CheckSpyNewsStatus(result))));
        row.footnote.setText(dateLine(news.timeSent));
        // The row is captured by value, so the press does not depend on the list's own copy. It is
        // stored before the screen opens, because the report reads opened_ as soon as it is shown.
        row.offer(text(view), [this, news] {
            opened_->spy = news;
            open(ScreenId::showGameNewsSpyResults);
        });
    }

    std::shared_ptr<OpenedNews> opened_;
};

// A list of war operations. A row leads to its report and to the defender's card: the attacker may be a secret.
class WarNewsList : public NewsListOf<TblWarNews> {
protected:
    // The link says which list a player's card was opened from and where it returns to, and so
    // differs between the two war lists.
    WarNewsList(Stage& sharedStage, const NewsListInfo& info, PlayerCardLink link, std::shared_ptr<OpenedNews> opened)
        : NewsListOf(sharedStage, info), link_(link), opened_(std::move(opened)) {}

    // The two war lists differ only in headline and date, which they pass in ready made.
    void fillWarRow(ListRow& row, const TblWarNews& news, std::string headline, std::string date) {
        row.picture.setSprite(War::CheckWarImage(news.missionType));
        row.body.setText(std::move(headline));
        row.footnote.setText(std::move(date));

        Button& report = row.offer(text(view), [this, news] {
            opened_->war = news;
            open(ScreenId::showGameNewsWarResults);
        });
        // A commando attack keeps its button, but it cannot be pressed.
        report.setInteractable(WarOperation{news.missionType} != WarOperation::CommandoAttack);
        Button& card =
            row.offer(news.defenderCountryName, [this, id = news.defenderID] { link_.openByNumber(*this, id); });
        card.setSpoken(phrase(Key::phrase_spoken_button_for, view, news.defenderCountryName));
    }

private:
    PlayerCardLink link_;
    std::shared_ptr<OpenedNews> opened_;
};

class showGameNewsWar : public WarNewsList {
public:
    showGameNewsWar(Stage& sharedStage, std::shared_ptr<OpenedNews> opened)
        : WarNewsList(sharedStage, warNews, {CardOrigin::WarNews, ReturnTo::WarNews}, std::move(opened)) {}

private:
    void fillRow(ListRow& row, const TblWarNews& news) override {
        const WarResult result = warResultOf(news, game.cipher);
        // The player's own wars tell the levels through levelsLost, whereas the world list passes
        // LevelWinning as it is.
        fillWarRow(row, news, warHeadline(news, result, levelsLost(news, result)), dateLine(news.timeSent));
    }
};

// Everyone's wars, or those of the country that was searched for. Without rows it is the search form.
class showGameNewsWorld : public WarNewsList {
public:
    showGameNewsWorld(Stage& sharedStage, std::shared_ptr<OpenedNews> opened)
        : WarNewsList(sharedStage, worldNews, {CardOrigin::WorldNews, ReturnTo::WorldNews}, std::move(opened)) {
        playerSearch.searchWith(
            [this](int number) {
                // A search goes by number or by name. The other field is emptied, so that a former
                // search does not narrow this one.
                search({number, ""});
            },
            [this](std::string name) {
                search({0, std::move(name)});
            },
            ReturnTo::WorldNews);
    }

private:
    // The default, 0 and no name, restricts nothing and stands for everyone's wars.
    struct Filter {
        int playerNumber = 0;
        std::string countryName;
    };

    // Settles which search the rows belong to. Rows with clearData set came from an opener, so its
    // criteria are taken over; an empty search form starts without any. In other cases, such as a
    // return from a report with rows still loaded, the filter stays. Both ways out bypass
    // NewsListOf::onShow, since redraw sets wasNewsScreen here.
    void onShow() override {
        if (total() > 0 && ownSignals().clearData) {
            filter_ = {game.selectedPlayerID, game.selectedCountryName};  // the opener has just loaded the list
        } else if (total() == 0 && NewsList{game.newsScreen} == NewsList::WorldSearch) {
            filter_ = {};
        }
        // When the prompt or an advert has its turn, the page is shown without its sound, and the
        // screen number is set by hand because PagedList::onShow is skipped.
        if (!checkAdsAndReward(*this)) return PagedList::onShow();
        setScreenNumber(worldNews.number);
        showWithoutSound();
    }

    void redraw() override {
        PagedList::redraw();
        if (NewsList{game.newsScreen} != NewsList::World) title.setText(text(Key::news));
        // Without rows this is 100, not 400, so choosing World in the menu then finds a difference
        // and loads the list.
        game.wasNewsScreen = codeOf(total() != 0 ? NewsList::World : NewsList::WorldSearch);
        topHeader.setActive(total() != 0);
    }

    void placeRows(bool afresh) override {
        // A search starts under WorldSearch. Once its rows are placed it counts as World, which is
        // what the war report's onBack looks for to return here.
        game.newsScreen = codeOf(NewsList::World);
        WarNewsList::placeRows(afresh);
    }

    void fillRow(ListRow& row, const TblWarNews& news) override {
        const WarResult result = warResultOf(news, game.cipher);
        fillWarRow(row, news, warHeadline(news, result, result.LevelWinning), dateLine(news.timeSent, ": "));
    }

    // A look at a player's card writes the same two fields.
    void selectFilter() {
        game.selectedPlayerID = filter_.playerNumber;
        game.selectedCountryName = filter_.countryName;
    }

    // The request reads its criteria from the game, so they are restored before a page is loaded.
    // Otherwise, after a look at another player's card, page 2 could belong to a different search
    // than page 1.
    void loadPage() override {
        selectFilter();
        PagedList::loadPage();
    }

    void search(Filter filter) {
        filter_ = std::move(filter);
        selectFilter();
        // A new search may have fewer pages than the one being read, so it starts from the first.
        game.cPage = 1;
        scrollViewCheck.scrollToTop();
        openList(requests::NewsGetWorldWar, screenId());
    }

    // The search behind the loaded rows, kept apart from the game's fields because other screens
    // overwrite those.
    Filter filter_;
};

}  // namespace

// The spy and war lists write the pressed row into this object. The report screens must be given
// the same one, or they would show another row.
void addNewsLists(Stage& stage, const std::shared_ptr<OpenedNews>& opened) {
    stage.add<showGameNewsGeneral>();
    stage.add<showGameNewsSpy>(opened);
    stage.add<showGameNewsWar>(opened);
    stage.add<showGameNewsWorld>(opened);
}

}  // namespace taldris
