// The area's menu, the list of requests that it leads to, and the list of the votes on one request.

#include "core/functions.h"
#include "core/numbers.h"
#include "presentation/sound_manager.h"
#include "screens/base/option_menu.h"
#include "screens/base/paged_list.h"
#include "united_nations/request_summary.h"
#include "united_nations/united_nations_requests.h"
#include "united_nations/united_nations_screens.h"

namespace taldris {
namespace {

using namespace UnitedNations;

// Builds the menu and two paged lists, and hands the three screens to the stage. A table of
// choices drives the menu: each entry carries the words of its option and the filter with which
// the list of requests is opened. The screens pass data through the shared game state:
// `unitedNationsScreen` tells the menu where Back leads, `cPage` holds the page of whichever list
// is in use, and a request is copied into the state before its card opens. The bribes on offer
// travel the same way, so they have to be worked out for a row before its text is made.
struct ListChoice {
    const char* name;
    UnitedNationsFilter filter;
    Key kind;
    const char* separator;  // null sets `which` on a line of its own
    Key which;
    const char* sprite;

    std::string label() const {
        // The null test has to come first, because a std::string_view must not be built from a
        // null pointer. The view is needed for the next test too: comparing two `const char*` with
        // == compares addresses, not text.
        if (!separator) return text(kind);
        // A lone blank parts two words, which a language may order itself, and Chinese sets none between its own.
        return std::string_view(separator) == " " ? phrase(Key::phrase_united_nations_list, kind, which)
                                                  : joinedBy(separator, kind, which);
    }
    // The counterpart of `label`: `which` shows up once, either in the label or here. "Bribes" has
    // the separator " + ", so its label holds both words and its detail is empty; "Requests" has
    // none, so its label is the kind alone and `which` comes from here.
    std::string detail() const { return separator ? "" : text(which); }
};

constexpr Key requestsWord = Key::multiplayer345;
constexpr Key resolutionsWord = Key::multiplayer346;

// clang-format off
constexpr ListChoice listChoices[] = {
    {"Requests", UnitedNationsFilter::AllRequests, requestsWord, nullptr, Key::all_requests, "un_agenda"},
    {"Bribes", UnitedNationsFilter::RequestsWithBribe, requestsWord, " + ", Key::bribe_pool_agenda, "un_bribe_pool"},
    {"OwnRequests", UnitedNationsFilter::OwnRequests, requestsWord, " ", Key::multiplayer402, "un_own_requests"},
    {"RequestsAgainst", UnitedNationsFilter::RequestsAgainstOwnCountry, requestsWord, " ", Key::multiplayer403,
     "ui_target"},
    {"Resolutions", UnitedNationsFilter::AllResolutions, resolutionsWord, nullptr, Key::all_resolutions, "un_resolutions"},
    {"OwnResolutions", UnitedNationsFilter::OwnResolutions, resolutionsWord, " ", Key::multiplayer402,
     "un_own_resolutions"},
    {"ResolutionsAgainst", UnitedNationsFilter::ResolutionsAgainstOwnCountry, resolutionsWord, " ", Key::multiplayer403,
     "un_resolutions_against"},
};
// clang-format on

class menuSelectUnitedNations : public OptionMenu {
public:
    explicit menuSelectUnitedNations(Stage& sharedStage)
        : OptionMenu(sharedStage, ScreenId::menuSelectUnitedNations, {.sprite = emblem, .title = Key::multiplayer401}) {
        // The last lambda is a condition and not an action. It holds only while `PlayerStatusX` is
        // 0; `findFilingRefusal` turns down a status of 1 or more as a defeated country.
        options.addOption({"File", Key::united_nations_31, "un_file_request",
                           [this] { leaveFor(ScreenId::showGameUnitedNations); },
                           [this] { return game.PlayerStatusX == 0; }});
        // The lambdas keep a reference to the entry, which is sound because the table has static
        // storage and outlives the menu. Looping over copies would leave them dangling. Label and
        // detail are lambdas so that their words are looked up when asked for, not once when the
        // menu is built.
        for (const ListChoice& list : listChoices) {
            options.addOption({.name = list.name,
                               .label = [&list] { return list.label(); },
                               .sprite = list.sprite,
                               .choose = [this, &list] { loadUNMenu(list.filter); },
                               .detail = [&list] { return list.detail(); }});
        }
        options.addOption(
            {"Home", Key::game_instructions54, "ui_home", [this] { leaveFor(ScreenId::showGameMainScreen); }});
    }

private:
    void loadUNMenu(UnitedNationsFilter filter) {
        // The sound stops before the list opens, since the list may start an entrance sound of its
        // own, which a later stop could cut off.
        stopSound();
        openUnitedNationsList(*this, filter);
    }

    // Goes back to the screen that opened the menu, as noted in `unitedNationsScreen`. The note is
    // reset to None before leaving, so one note serves one way back. A value that is neither
    // Filing nor List falls to the default and leads to the main screen.
    void onBack() override {
        switch (UnitedNationsMenuOrigin{game.unitedNationsScreen}) {
            case UnitedNationsMenuOrigin::Filing:
                game.unitedNationsScreen = codeOf(UnitedNationsMenuOrigin::None);
                return leaveFor(ScreenId::showGameUnitedNations);
            case UnitedNationsMenuOrigin::List:
                game.unitedNationsScreen = codeOf(UnitedNationsMenuOrigin::None);
                // The signal sent along is `updateData`, not `clearData`, which is the one that
                // the list's `onShow` tests before it puts its page back.
                return leaveFor(ScreenId::showGameUnitedNationsList, &ScreenSignals::updateData);
            default:
                return leaveFor(ScreenId::showGameMainScreen);
        }
    }
};

struct RequestRow : Row {
    using Row::Row;

    Image unTypeImg{this, "unTypeImg"};
    Label filer{this, "filer"};
    Label demand{this, "demand"};
    Label ownVote{this, "ownVote"};
    Label bribes{this, "bribes"};
    Label tally{this, "tally"};
    Button action{this, "action"};

    // Reads the text back from the labels, so it gives the right words only once they have been
    // filled. An empty label is skipped: for an open request without bribes, `bribesText` gives ""
    // and the result runs from the own vote straight to the tally, with no blank line between.
    std::string unDataShow() const {
        std::string whole = filer.text();
        for (const Label* line : {&demand, &ownVote, &bribes, &tally}) {
            if (!line->text().empty()) whole = lines(whole, line->text());
        }
        return whole;
    }
};

class showGameUnitedNationsList : public PagedListOf<Motion, RequestRow> {
public:
    // `total` is a pointer to a member, so the count is looked up in the game state and not copied
    // here. The votes list points at `totalVotes` instead, which keeps the two counts apart.
    explicit showGameUnitedNationsList(Stage& sharedStage)
        : PagedListOf(sharedStage, ScreenId::showGameUnitedNationsList,
                      {.layout = "UnitedNationsList",
                       .sprite = emblem,
                       .title = Key::united_nations_1,
                       .number = ScreenNumber::UnitedNationsList},
                      {.request = requests::UNGetData,
                       .total = &GameState::totalData,
                       .subTitle = Key::united_nations_33,
                       .whenEmpty = Key::united_nations_61,
                       .areaMenu = ScreenId::menuSelectUnitedNations,
                       .areaMenuCaption = Key::multiplayer401}) {}

private:
    void onShow() override {
        PagedListOf::onShow();
        // Whatever `addBribe` held before does not carry over to a request that is opened from
        // here.
        game.addBribe = 0;
        // A list whose total is zero is shown without the entrance sound.
        if (total() != 0) SoundManager::PlaySoundThread(Sound::getUNSoundByOP(UnitedNationsSound::Entrance), true);
        // Every list pages with `cPage`. Unless new rows have been asked for, the old ones get their page back.
        if (!ownSignals().clearData) game.cPage = pageOfRows_;
    }

    void onBack() override { leaveFor(ScreenId::showGameUnitedNations); }

    void openAreaMenu() override {
        // Has to be set before the menu opens: the menu's `onBack` reads it, and without it Back
        // would not return to this list.
        game.unitedNationsScreen = codeOf(UnitedNationsMenuOrigin::List);
        PagedListOf::openAreaMenu();
    }

    // Notes the page to which the rows belong at the moment they are placed. If page 3 is placed
    // here and another list then sets `cPage` to 1, `onShow` can put 3 back, so that the page
    // number fits the rows still on the screen.
    void placeRows(bool afresh) override {
        pageOfRows_ = game.cPage;
        PagedListOf::placeRows(afresh);
    }

    void fillRow(RequestRow& row, const Motion& request) override {
        // Has to run before the texts below. It writes this row's two amounts into the game state,
        // from which both `bribesText` and the values of the label read them. The next row
        // overwrites them, so they must not be read later on behalf of this one.
        workOutBribes(game, request);
        row.unTypeImg.setSprite(requestTypeImage(request.unType));
        row.filer.setText(filerText(request));
        row.demand.setText(demandText(request));

        // Only the separator differs from the default style; the labels for yes and no keep
        // theirs.
        TallyStyle style{.separator = " - "};
        if (isOpen(request)) {
            row.ownVote.setText(requestTypeText2(request.voteType, request.unStatus));
            row.bribes.setText(bribesText(request));
            row.bribes.setValues({wholeMillions(game.senderBribeMoneyGet), wholeMillions(game.receiverBribeMoneyGet)});
        }
        row.tally.setText(tallyText(request, services().clock, style));
        row.tally.setValues({timeLeftText(request, services().clock)});

        row.action.setText(text(isOpen(request) ? Key::united_nations_52 : Key::united_nations_62));  // Vote, View
        // A vote is what the row is for; viewing a closed request only leads to its page.
        row.action.setTone(isOpen(request) ? Button::Tone::main : Button::Tone::plain);
        // Comes after all the texts are set, because it is put together from the button's own
        // caption and the labels of the row.
        row.action.setSpoken(words(row.action.text(), "-", row.unDataShow()));
        // The request is captured by copy: `request` is a reference that need not last until the
        // click, and the copy ties the button to the request of its own row.
        row.action.setOnClick([this, request] { openCard(request); });
    }

    // Empty for the two parties, who are paid nothing, and when both pools are below 1. One filled
    // pool is enough to name both sides: with 500 from the sender and 0 from the receiver, the
    // receiver's part is still there, with an amount of 0. The amounts come from the game state,
    // so `workOutBribes` must have run for this same request.
    std::string bribesText(const Motion& request) const {
        if (isParty(request, game.PlayerIDX) || (request.senderBribePool < 1 && request.receiverBribePool < 1))
            return "";
        const auto offer = [](const std::string& country, int bribe) {
            const std::string sum = wholeMillions(bribe);
            return phraseOr(Key::phrase_country_offers,
                            words(Key::thecountry, country, labelled(Key::united_nations_51, sum)), Key::thecountry,
                            country, Key::united_nations_51, sum);
        };
        const std::string filer = offer(request.senderCountryName, game.senderBribeMoneyGet);
        const std::string target = offer(request.receiverCountryName, game.receiverBribeMoneyGet);
        return phraseOr(Key::phrase_both_bribes, words(filer, "---", target), filer, "---", target);
    }

    void openCard(const Motion& request) {
        game.unTypeShow = 1;
        // The request goes into the game state before the screen opens, because that is where
        // `currentRequest` finds the opened one.
        setCurrentRequest(game, request);
        open(ScreenId::showGameUnitedNationsVotes);
    }

    // The page of the rows last placed, counted from 1 like the page that a list starts with.
    int pageOfRows_ = 1;
};

class showGameUnitedNationsVotesList : public PagedListOf<TblUnitedNationsVotes> {
public:
    explicit showGameUnitedNationsVotesList(Stage& sharedStage)
        : PagedListOf(sharedStage, ScreenId::showGameUnitedNationsVotesList,
                      {.layout = "UnitedNationsVotesList",
                       .sprite = "un_votes",
                       .title = Key::united_nations_57,
                       .number = ScreenNumber::UnitedNationsVotes,
                       .sound = OtherSound::UnitedNationsVotes},
                      {.request = requests::UNGetVotes,
                       .total = &GameState::totalVotes,
                       .subTitle = [this] { return header(); },
                       .whenEmpty = Key::united_nations_61,
                       .areaMenu = ScreenId::showGameUnitedNationsList,
                       .areaMenuCaption = Key::multiplayer401}) {}

private:
    void onShow() override {
        // The names go back before the base class shows the list, because the header names the
        // receiver through `demandText` and would otherwise show the player whose card was opened
        // last.
        receiver_.restore(game);
        PagedListOf::onShow();
    }

    void onBack() override { leaveFor(ScreenId::showGameUnitedNations); }

    void redraw() override {
        PagedListOf::redraw();
        // The sender and the request, which the card heads with, and the time left, which its tally sets apart.
        const Motion request = currentRequest(game);
        // These come from the same functions that `header` uses, so each value matches a piece of
        // the text. A change to the pieces in one place has to be made in the other.
        subTitle.setValues({filerText(request), demandText(request), timeLeftText(request, services().clock)});
    }

    std::string header() const {
        const Motion request = currentRequest(game);
        return lines(filerText(request), demandText(request), requestTypeText2(request.voteType, request.unStatus),
                     tallyText(request, services().clock));
    }

    void fillRow(ListRow& row, const TblUnitedNationsVotes& vote) override {
        row.picture.setSprite(requestVoteTypeImage(vote.voteType));
        row.body.setText(voterText(vote));
        row.footnote.setText(votedOnText(vote));

        // The own vote leads to no card, so its row offers none, rather than a button drawn disabled without a cause.
        if (vote.votePlayerID == game.uID) return;
        const PlayerCardLink card{CardOrigin::UnitedNationsVotes, ReturnTo::UnitedNations};
        // The voter's number is captured by value, as `vote` is only a reference. `keep` has to
        // come before the card is opened, for the card writes over the receiver's names that it
        // saves.
        row.offer(text(Key::MULTIPL206), [this, card, id = vote.votePlayerID] {
            receiver_.keep(game);
            card.openByNumber(*this, id);
        });
    }

    // Belongs to the screen and not to a row, so that what a click keeps is still there when
    // `onShow` restores it.
    KeptReceiver receiver_;
};

}  // namespace

// The screen classes sit in an unnamed namespace, so other code reaches them through this
// registration and their screen ids.
void addUnitedNationsLists(Stage& stage) {
    stage.add<menuSelectUnitedNations>();
    stage.add<showGameUnitedNationsList>();
    stage.add<showGameUnitedNationsVotesList>();
}

}  // namespace taldris
