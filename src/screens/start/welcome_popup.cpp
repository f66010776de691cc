/*
 * Builds the popup's text from the current game state: a saved flag decides between the
 * instructions and the list of waiting counts. A load signal makes it fetch the country again and
 * redraw itself. Closing fetches once more, and the result of that load decides whether home, the
 * game's end or an error message follows.
 */
#include "screens/base/country_load.h"
#include "screens/base/notice_popup.h"
#include "screens/start/start_screens.h"

namespace taldris {
namespace {

constexpr int countryFinishedCode = 2;

// The name is called and the field read only while a report is built, so the constant table holds
// no text or figure that could go stale.
struct WaitingCount {
    Phrase name;
    Field<int> count;
};

const WaitingCount waitingCounts[] = {
    {Key::multiplayer519, &GameState::GeneralNews},
    {Key::spy_news_title, &GameState::SpyNews},
    {Key::war_news_title, &GameState::WarNews},
    {Key::MULTIPL143, &GameState::NewMessages},
    {Key::multiplayer122, &GameState::NewOffers},
    {Key::multiplayer120, &GameState::NewShipments},
    {Key::multiplayer345, &GameState::NewRequests},
    {Key::multiplayer346, &GameState::NewResolutions},
    {[] { return phrase(Key::phrase_partners_at_united_nations, Key::multiplayer119, Key::multiplayer131); },
     &GameState::PartnersRequests},
};

std::string firstInstructions(const GameState& game) {
    return lines(labelled(Key::MULTIPL214, N0(game.totalPlayers)), Key::MAINPAGE100, Key::game_instructions477,
                 Key::MAINPAGE102, Key::MAINPAGE103, Key::game_instructions481, Key::game_instructions482, "");
}

std::string visitReport(const GameState& game) {
    std::string report = lines(labelled(Key::MULTIPL214, N0(game.totalPlayers)), Key::united_nations_74, "");
    for (const auto& [name, count] : waitingCounts) report += fmt::format("{}: {}{}", name(), game.*count, lineBreak);
    // Elections are a state and not a count, so they add a line without a number, and only while
    // they run.
    if (game.checkElections >= 1)
        report += phrase(Key::phrase_alliance_elections, Key::multiplayer133, Key::multiplayer553) + lineBreak;
    return report;
}

// Stands between the start screen and home: a newcomer's first instructions, or what waits in the world.
class popEnterGameMessage : public NoticePopup {
public:
    explicit popEnterGameMessage(Stage& sharedStage)
        : NoticePopup(sharedStage, ScreenId::popEnterGameMessage, "world_icon", "Welcome") {}

private:
    void onShow() override {
        // All three settings must agree, and a newcomer is spared even then.
        const bool isAdvertDue = game.showAds == 1 && game.noAdsOption == 0 && game.playerSettings().buy == 0;
        if (isAdvertDue && game.newPlayer == 0) game.showingAds = true;
    }

    // Play asks for fresh figures; the join form has just loaded them.
    void onFrame() override {
        // The exchange clears the signal as it reads it. Were it left set, every frame would start
        // another load.
        if (std::exchange(ownSignals().loadData, false)) loadCountry([this] { refresh(); });
    }

    // Home opens from the load's success reaction, so a failed load does not lead there.
    void onClose() override {
        stopSound();
        loadCountry([this] { open(ScreenId::showGameMainScreen); });
    }

    // Unlike closing, this asks for no load first.
    void onBack() override { leaveFor(ScreenId::showGameMainScreen); }

    // The given action runs on success only; a finished country and a failed load are handled
    // alike for both callers.
    void loadCountry(Reaction::Action then) {
        setScreenNumber(ScreenNumber::Home);
        loadOwnCountry(*this, CountryLoad::Home,
                       {{successCode, std::move(then)},
                        {countryFinishedCode, [this] { open(ScreenId::showGameEnd); }},
                        {3, Message::CountryNotLoaded}});
    }

    void redraw() override {
        // Kept in a local because the flag changes just below. Testing the flag again for the
        // title or the text would give the report on the very visit that should show the
        // instructions.
        const bool isFirstVisit = game.newPlayer == 1 && game.playerSettings().instructionsShown == 0;
        if (isFirstVisit) {
            game.playerSettings().instructionsShown = 1;
            game.saveManager.Save();
        }
        popTitle.setText(text(isFirstVisit ? Key::MAINPAGE100 : Key::united_nations_75));
        popupText.setText(isFirstVisit ? firstInstructions(game) : visitReport(game));
        closeButton.setText(text(Key::close));
    }
};

}  // namespace

void addWelcomePopup(Stage& stage) {
    stage.add<popEnterGameMessage>();
}

}  // namespace taldris
