/*
 * Shows the world rankings and the Hall of Fame, with a menu to choose between them. The menu
 * stores the chosen list, ranking and page in the game state, then opens the list through its
 * request. Each list writes its own mark to rankAndPowerScreen before it opens the menu, and the
 * menu's back key reads and clears that mark to find the way back. RankedList holds what both
 * lists have in common, while each list fills its own rows.
 */
#include <algorithm>

#include "core/functions.h"
#include "presentation/full_stops.h"
#include "presentation/language.h"
#include "presentation/map.h"
#include "screens/base/option_menu.h"
#include "screens/base/player_row.h"
#include "social/social_requests.h"
#include "social/social_screens.h"

namespace taldris {
namespace {

struct RankingInfo {
    Ranking ranking;
    const char* name;
    Key label;
    const char* sprite;
};

// Ties each value of powerSelection to its menu option and its heading, so a ranking added here
// gets both.
constexpr RankingInfo rankings[] = {
    {Ranking::Total, "Total", Key::multiplayer99, "icon_power"},
    {Ranking::Military, "Military", Key::multiplayer100, "ranking_military"},
    {Ranking::Economic, "Economic", Key::multiplayer101, "ranking_economic"},
};

class menuSelectRankAndPower : public OptionMenu {
public:
    explicit menuSelectRankAndPower(Stage& sharedStage)
        : OptionMenu(sharedStage, ScreenId::menuSelectRankAndPower,
                     {.sprite = "ui_rankings", .title = Key::GAMEUPDATE1455}) {
        for (const RankingInfo& info : rankings) {
            // The lambda may hold info by reference because it refers to an element of the static
            // table; a copy made by the loop would be gone by the time the option is chosen.
            options.addOption({info.name, info.label, info.sprite, [this, &info] {
                                   game.powerSelection = codeOf(info.ranking);
                                   loadPowerMenu(RankingList::Power, requests::PowerGetData);
                               }});
        }
        options.addOption({"HallOfFame", Key::multiplayer511, "ranking_hall_of_fame",
                           [this] { loadPowerMenu(RankingList::HallOfFame, requests::PowerGetHallOfFameData); }});
        options.addOption(
            {"Home", Key::game_instructions54, "ui_home", [this] { leaveFor(ScreenId::showGameMainScreen); }});
    }

private:
    // Any value but Power gives the Hall of Fame, so onBack rules out None and unknown values
    // before it calls this.
    static ScreenId screenOf(RankingList list) {
        return list == RankingList::Power ? ScreenId::showGameRanksAndPower : ScreenId::showGameHallOfFame;
    }

    void loadPowerMenu(RankingList list, const Request& request) {
        stopSound();
        game.rankAndPowerScreen = codeOf(list);
        // Goes back to the first page, so that a page number left from another list is not
        // requested.
        game.cPage = 1;
        openList(request, screenOf(list));
    }

    void onBack() override {
        // The brace conversion accepts any integer, so the value may match no enumerator; the test
        // below sends such values, and None, to the main screen.
        const RankingList list{game.rankAndPowerScreen};
        if (list != RankingList::Power && list != RankingList::HallOfFame)
            return leaveFor(ScreenId::showGameMainScreen);
        // Cleared before leaving, so the mark serves for one return, while the local copy still
        // names the target. With 2 stored, the player goes back to the Hall of Fame and 0 stays
        // behind.
        game.rankAndPowerScreen = codeOf(RankingList::None);
        leaveFor(screenOf(list), &ScreenSignals::updateData);
    }
};

// What a ranking and the Hall of Fame share: the total, the searches and the way to their menu.
template <typename Record>
class RankedList : public PagedListOf<Record> {
protected:
    struct Kind {
        RankingList list;
        const Request& request;
        PlayerCardLink cardLink;
        Phrase subTitle;
        Key whenEmpty;
    };

    RankedList(Stage& sharedStage, ScreenId id, PageScreen::Setup setup, const Kind& kind)
        : PagedListOf<Record>(sharedStage, id, std::move(setup),
                              {.request = kind.request,
                               .total = &GameState::totalPlayers,
                               .subTitle = kind.subTitle,
                               .whenEmpty = kind.whenEmpty,
                               .areaMenu = ScreenId::menuSelectRankAndPower,
                               .areaMenuCaption = Key::GAMEUPDATE1455,
                               .hidesPageInputWhenShort = false}),
          list_(kind.list) {
        // The this-> is needed because the base class depends on Record; a bare name would not be
        // looked up in it.
        this->playerSearch.linkTo(kind.cardLink);
    }

private:
    // Marks this list before the menu opens, because the menu's back key relies on the mark and
    // has reset it to None after an earlier return.
    void openAreaMenu() override {
        this->game.rankAndPowerScreen = codeOf(list_);
        PagedList::openAreaMenu();
    }

    RankingList list_;
};

class showGameRanksAndPower : public RankedList<TblRanksAndPower> {
public:
    // The title and subtitle are callbacks that capture this before the object's own members
    // exist, so the base constructors may store them but must not call them; subTitleOfPage_ is
    // built after the bases.
    explicit showGameRanksAndPower(Stage& sharedStage)
        : RankedList(sharedStage, ScreenId::showGameRanksAndPower,
                     {.layout = "FactsList",
                      .sprite = "ui_rankings",
                      .title = [this] { return heading(); },
                      .number = ScreenNumber::Rankings,
                      .sound = OtherSound::Rankings},
                     {.list = RankingList::Power,
                      .request = requests::PowerGetData,
                      .cardLink = {CardOrigin::Rankings, ReturnTo::Rankings},
                      .subTitle = [this] { return subTitleOfPage_; },
                      .whenEmpty = Key::GAMEUPDATE1432}) {}

private:
    // An empty ranking gets the bare title. Otherwise the label of powerSelection follows a dash,
    // and a value outside the table falls back to the first entry, Total.
    std::string heading() const {
        if (total() == 0) return text(Key::game_instructions49);
        const auto* shown = std::ranges::find(rankings, Ranking{game.powerSelection}, &RankingInfo::ranking);
        return words(Key::game_instructions49, "-", shown != std::end(rankings) ? shown->label : rankings[0].label);
    }

    // The page of the first in the world counts down to the Hall of Fame; any other gives the number of players.
    void fillRow(ListRow& row, const TblRanksAndPower& player) override {
        if (player.worldRankZ == 1) {
            // The countdown rests on timeEnterHallOfFame and on secondsAtTheTop, which is 604,800
            // seconds or 7 days.
            const auto timeLeft = Map::getTurnTimeLeft(services().clock, game.timeEnterHallOfFame, secondsAtTheTop);
            subTitleOfPage_ =
                lines(Key::multiplayer102, labelled(Key::multiplayer510, Map::setShipmentTimeText(timeLeft)));
        } else if (Container.size() == 1) {
            // Written only while the container holds one record, so later rows do not build the
            // text again, and a countdown set by the first in the world stays for the page.
            subTitleOfPage_ =
                lines(Key::multiplayer102, labelled(Key::MULTIPL214, counted(Key::active_players, total())));
        }
        fillPlayerRow(*this, row, player, CardOrigin::Rankings);
    }

    std::string subTitleOfPage_;
};

class showGameHallOfFame : public RankedList<TblHallOfFame> {
public:
    explicit showGameHallOfFame(Stage& sharedStage)
        : RankedList(sharedStage, ScreenId::showGameHallOfFame,
                     {.layout = "FactsList",
                      .sprite = "ranking_hall_of_fame",
                      .title = Key::multiplayer511,
                      .number = ScreenNumber::HallOfFame,
                      .sound = OtherSound::HallOfFame},
                     {.list = RankingList::HallOfFame,
                      .request = requests::PowerGetHallOfFameData,
                      .cardLink = cardLink,
                      .subTitle = Key::united_nations_33,
                      .whenEmpty = Key::multiplayer512}) {}

private:
    // Static, so the constructor can hand it to the base before this object's own members exist;
    // fillRow uses the same link for its cards.
    static constexpr PlayerCardLink cardLink{CardOrigin::HallOfFame, ReturnTo::HallOfFame};

    void fillRow(ListRow& row, const TblHallOfFame& entry) override {
        // The texts are built up front because each is used twice: laid out over heading, body and
        // footnote, and joined into the spoken text of the card button.
        const std::string leaderShow = lines(
            labelled(Key::multiplayer362, std::to_string(entry.uIDZ)),
            phraseOr(Key::phrase_hall_of_fame_leader,
                     words(Map::leaderTitleText(entry.leaderTitleZ), labelled(Key::multiplayer9, entry.leaderNameZ)),
                     Map::titleInSentence(entry.leaderTitleZ), Key::multiplayer9, entry.leaderNameZ));
        const std::string countryShowA = lines(
            labelled(Key::leader_countryname, entry.countryNameZ), labelled(Key::multiplayer11, entry.capitalNameZ),
            labelled(Key::multiplayer12, Map::governmentTypeText(entry.governmentTypeZ)));
        const std::string countryShowB = lines(
            words(labelled(Key::resource30, N0(entry.landZ)), "-", labelled(Key::GAMEDETX2, N0(entry.civiliansZ))),
            labelled(Key::multiplayer133, entry.allianceNameZ));
        const std::string countryShowC =
            joinedBy(" - ", labelled(Key::leader_language, Language::getLanguageText(entry.langIDZ)),
                     labelled(Key::GAMEDETX345, Functions::getDate(entry.timeEnterZ)),
                     labelled(Key::multiplayer542, N0(entry.gameSeasonZ)));
        const std::string powerShow = lines(labelled(Key::multiplayer106, N0(entry.rankTotalPowerZ)),
                                            labelled(Key::multiplayer104, N0(entry.rankMilitaryZ)),
                                            labelled(Key::multiplayer105, N0(entry.rankEconomyZ)));
        const std::string fromCountryShow = Map::CountryText(entry.fromCountryZ);

        row.picture.setSprite(Map::CountryLeaderImage(entry.fromCountryZ));
        row.heading.setText(leaderShow);
        row.body.setText(lines(countryShowA, powerShow));
        row.footnote.setText(lines(countryShowB, countryShowC, fromCountryShow));
        // An entry shows the country as it was, so the card needs a look-up.
        Button& card =
            row.offer(text(Key::MULTIPL206), [this, player = entry.uIDZ] { cardLink.openByNumber(*this, player); });
        // The spoken text puts the entry's details before the caption, so the button tells which
        // entry it belongs to when heard on its own. The order differs from the layout, with the
        // power figures last.
        card.setSpoken(words(
            joinedBy(listComma(), leaderShow, countryShowA, countryShowB, countryShowC, fromCountryShow, powerShow),
            "-", Key::MULTIPL206));
    }
};

}  // namespace

void addRankingScreens(Stage& stage) {
    stage.add<menuSelectRankAndPower>();
    stage.add<showGameRanksAndPower>();
    stage.add<showGameHallOfFame>();
}

}  // namespace taldris
