/*
 * Holds the two screens for searching land and the popup for spending turns. `LandSearchScreen`
 * carries the search for both: it checks the rules, sends the request, runs the turns after a
 * successful answer and hands over to `showResult`. The first screen then opens the results
 * screen, which for a further search redraws itself in place. The result passes between them in
 * `resourceFound` of the game state. Turns spent through the popup lead to a fresh load of the
 * country before the land screen opens.
 */
#include "core/numbers.h"
#include "economy/economy_requests.h"
#include "economy/economy_screens.h"
#include "economy/factory_rules.h"
#include "economy/land_rules.h"
#include "economy/turns.h"
#include "presentation/animations.h"
#include "presentation/map_goods.h"
#include "presentation/sprite_sheet_player.h"
#include "screens/base/area_screen.h"
#include "screens/base/country_load.h"
#include "screens/base/entry_popup.h"

namespace taldris {
namespace {

// A screen from which the land can be searched. Nothing is charged until the server has answered.
class LandSearchScreen : public AreaScreen {
protected:
    LandSearchScreen(Stage& sharedStage, ScreenId id, std::string layout, ScreenNumber number, OtherSound sound)
        : AreaScreen(sharedStage, id, {std::move(layout), "ui_search_land", Key::resource19, number, sound}) {
        ScrollIcon.setActive(false);
    }

    // Called after the server has accepted the search and its turns have been run, with the result
    // already in `resourceFound`.
    virtual void showResult() = 0;

    void redraw() override {
        AreaScreen::redraw();
        const std::string price = "$" + numberText(Constants::priceToExploreLand);
        const std::string turns =
            counted(Key::MULTIPL138, numberText(Constants::needTurnsExploreLand), Constants::needTurnsExploreLand, 0);
        subTitle_txt.setText(
            words(Key::resource17, "-",
                  labelled(Key::GAMEDETX49, phrase(Key::phrase_price_and_turns, price, Key::money, "+", turns))));
        // Land that is searched through leaves the button enabled, so that a notice can explain it.
        const auto refusal = Factories::findSearchRefusal(game);
        // `findSearchRefusal` gives a single reason, with money and turns ahead of land, so a lack
        // of either disables the button even when the land is searched through as well.
        searchLand.setInteractable(!refusal || refusal == Message::NoLandToSearch);
    }

    Button searchLand{this, "searchLand", [this] { searchLandForResources(); }};

private:
    void searchLandForResources() {
        // One search at a time: a click while the request is out does nothing.
        if (game.isOut(requests::ExploreLandCommit)) return;
        // `readSearchResult` writes this only when nothing is found, so the value of the search
        // before has to be cleared here.
        game.resourceNotFound = 0;
        // The rules behind the button are asked again, and now `NoLandToSearch` leads to its
        // notice instead of a request.
        if (const auto refusal = Factories::findSearchRefusal(game)) return refuse(*refusal);
        send(requests::ExploreLandCommit,
             {{successCode, [this] { finishSearch(); }},
              {5, [this] { refuse(Message::NotEnoughMoney); }},
              {6, [this] { refuse(Message::NotEnoughTurns); }}},
             refusals::ofTurns);
    }

    void finishSearch() {
        // The turns run only after the server's yes, unlike those of a factory build, which run
        // before the post. The result comes last, so that the screen shows the country as the
        // turns have left it.
        activateTurns(game, TurnAction::SearchLand);
        showResult();
    }

    void refuse(Message message) {
        // The notice names `turnsNeed`, so it is set before `showError`.
        if (message == Message::NotEnoughTurns) game.turnsNeed = Constants::needTurnsExploreLand;
        showError(message, ReturnTo::SearchLand);
    }
};

struct DepositRow : Row {
    using Row::Row;

    Image icon{this, "icon"};
    Label type{this, "type"};
    Label counts{this, "counts"};
};

// How the land is used, and what has been found in it.
class showGameLandExploreScreen : public LandSearchScreen {
public:
    explicit showGameLandExploreScreen(Stage& sharedStage)
        : LandSearchScreen(sharedStage, ScreenId::showGameLandExploreScreen, "LandExplore", ScreenNumber::SearchLand,
                           OtherSound::LandSearch) {
        // Walks the numbers from 1 until one has no resource, which relies on numbers without
        // gaps. The redraw finds a row at its number less 1: resource 3 has row 2.
        for (int number = 1; const ResourceInfo* resource = findResource(number); ++number) {
            rows.add(std::string(resource->stem)).icon.setSprite(Map::resourceImage(number));
        }
    }

private:
    void onShow() override {
        game.resourceNotFound = 0;
        LandSearchScreen::onShow();
    }

    void showResult() override { open(ScreenId::showGameLandExploreResultsScreen); }

    void redraw() override {
        LandSearchScreen::redraw();
        searchLand.setText(text(Key::resource9));
        pastTurns.setText(text(Key::GAMEDETX455));
        // With no turns left the popup could only refuse, since it takes 1 up to `TurnsX`.
        pastTurns.setInteractable(game.TurnsX >= 1);

        // Fills the totals that the labels below read. The base can draw before this, as the
        // search rules go by `LandX` and the deposits, not by these totals.
        Factories::updateLandTotals(game);
        const auto area = [](Key name, int land) { return labelled(name, words(N0(land), Key::land_unit)); };
        totalLandText.setText(area(Key::resource30, game.LandX));
        freeLandText.setText(area(Key::resource26, game.totalFreeLandCanUse));
        usedLandFactoriesText.setText(area(Key::resource27, game.totalLandUsedFactories));
        usedLandCiviliansText.setText(area(Key::resource28, game.totalLandUsedForCivilians));

        for (const ResourceInfo& resource : resources) {
            DepositRow& row = rows[resource.number() - 1];
            row.type.setText(phrase(Key::phrase_deposits_of, Key::resource29, Map::factoryTypeText(resource.number())));
            row.counts.setText(words(labelled(Key::GAMEUPDATE1412, N0(game.*resource.deposits)), "/",
                                     labelled(Key::GAMEUPDATE1413, N0(game.*resource.factories))));
        }
    }

    Button pastTurns{this, "pastTurns", [this] { open(ScreenId::popActivateTurns); }};
    Label totalLandText{this, "totalLandText"};
    Label freeLandText{this, "freeLandText"};
    Label usedLandFactoriesText{this, "usedLandFactoriesText"};
    Label usedLandCiviliansText{this, "usedLandCiviliansText"};
    Rows<DepositRow> rows{this, "rows"};
};

class showGameLandExploreResultsScreen : public LandSearchScreen {
public:
    explicit showGameLandExploreResultsScreen(Stage& sharedStage)
        : LandSearchScreen(sharedStage, ScreenId::showGameLandExploreResultsScreen, "LandExploreResults",
                           ScreenNumber::SearchLandResults, OtherSound::Resources) {}

private:
    void loadGifPath() { gifPlayer.play(Animations::GetResourceGifByOP(game.resourceFound)); }

    void onShow() override {
        LandSearchScreen::onShow();
        loadGifPath();
    }

    void showResult() override {
        // Searching again doesn't leave this screen, so `onShow` doesn't run, and the animation
        // and the texts are renewed here.
        loadGifPath();
        refresh();
    }

    void redraw() override {
        LandSearchScreen::redraw();
        searchLand.setText(text(Key::resource24));  // search again
        resourceText1.setText(Factories::exploreLandResultsText(game.resourceFound));
        resourceText2.setText(text(Key::resource31));  // what deposits are for
    }

    GifPlayer gifPlayer{this, "gifPlayer"};
    Label resourceText1{this, "resourceText1"};
    Label resourceText2{this, "resourceText2"};
};

// Spends a typed number of turns on nothing but what they bring in.
class popActivateTurns : public NumberPopup {
public:
    explicit popActivateTurns(Stage& sharedStage)
        : NumberPopup(sharedStage, ScreenId::popActivateTurns,
                      {.sprite = "ui_turns",
                       .title = Key::GAMEDETX455,
                       .hint = Key::GAMEUPDATE1265,
                       .message = [] { return lines(Key::GAMEUPDATE1411, Key::resource40); },
                       .confirm = Key::GAMEUPDATE1216}) {}

private:
    void onBack() override { leaveFor(ScreenId::showGameLandExploreScreen); }

    void redraw() override {
        NumberPopup::redraw();
        inputField.setSpoken(text(Key::GAMEDETX455));
    }

    void onNumber(int number) override {
        if (game.isOut(requests::ExploreLandActivateTurns)) return;
        // The request posts this field, so it is set before sending.
        game.turnsUsing = number;
        // Valid numbers run from 1 to `TurnsX`: with 10 turns, 10 is sent, while 0 and 11 get the
        // notice without a request.
        if (number < 1 || number > game.TurnsX) return refuse();
        send(requests::ExploreLandActivateTurns, {{successCode, [this] { spend(); }}, {5, [this] { refuse(); }}},
             refusals::ofTurns);
    }

    // The world adds the births of those turns, which change how the land is used, so the land screen shows the
    // country as it is loaded afresh.
    void spend() {
        // If the turns can't be run, nothing is loaded and no other screen is opened from here.
        if (!activateTurns(game, TurnAction::ByHand)) return;
        loadOwnCountry(*this, CountryLoad::WithDeposits,
                       {{successCode, [this] { open(ScreenId::showGameLandExploreScreen); }}});
    }

    // Here the notice names the turns that the player has.
    void refuse() {
        game.turnsNeed = game.TurnsX;
        showError(Message::NotEnoughTurns, ReturnTo::SpendTurns);
    }
};

}  // namespace

void addLandScreens(Stage& stage) {
    stage.add<showGameLandExploreScreen>();
    stage.add<showGameLandExploreResultsScreen>();
    stage.add<popActivateTurns>();
}

}  // namespace taldris
