/*
 * Draws the country's main figures and runs the countdown to the next turn. Showing the screen
 * works out the time left, and from then on the frames count it down without asking the clock
 * again. With a screen reader on, onFrame leaves the time alone and redraw writes it instead, in
 * minutes. Both picture and menu button lead to the main menu.
 */
#include "core/constants.h"
#include "core/numbers.h"
#include "presentation/language.h"
#include "presentation/language_id.h"
#include "presentation/map.h"
#include "screens/base/invitation.h"
#include "screens/base/screen.h"
#include "screens/start/start_screens.h"

namespace taldris {
namespace {

// Counted seconds for each real second: a countdown of 660 runs out after about 600 real seconds.
constexpr double countdownSpeed = 1.1;
constexpr double splashSeconds = 0.8;

// The country's headline figures and the countdown to its next turn.
class showGameMainScreen : public Screen {
public:
    explicit showGameMainScreen(Stage& sharedStage) : Screen(sharedStage, ScreenId::showGameMainScreen, "Home") {}

private:
    void onShow() override {
        // The countdown works in seconds, hence the division by 1000. Each visit starts from the
        // clock again, which also removes the lead that countdownSpeed has built up.
        const auto secondsLeft =
            Map::getTurnTimeLeft(services().clock, game.LastPlayTimeX, Constants::worldTurnTime) / 1000;
        CooldownCountdown = static_cast<float>(secondsLeft);
        loopSound(OtherSound::Home);
        setScreenNumber(ScreenNumber::Home);
        // The request is cleared as it is read, so one request shares one picture and a later
        // visit does not share again.
        if (std::exchange(game.requestScreenshotOfMainScreen, false)) startTask(shareScreenshot());
        // Not this screen's task, which would end if the player left early and leave the splash up.
        if (Splash.isActive()) game.startTask(hideSplash());
    }

    Task hideSplash() {
        co_await seconds(splashSeconds);
        Splash.setActive(false);
    }

    // Waits until the screen has been drawn.
    Task shareScreenshot() {
        co_await endOfFrame();
        co_await endOfFrame();
        SharedItems items = invitation();
        items.withScreenshot = true;
        services().shareSheet.share(items);
    }

    void onBack() override { leaveForStartScreen(); }

    // The reader cannot follow a text that changes every second, so with it only a redraw shows the time.
    void onFrame() override {
        if (isReaderOn()) return;
        // Returns before the step, so a countdown that has run out is not lowered further.
        if (CooldownCountdown <= 0) return turnTime.setText(text(Key::countdown_zero));
        const int left = stepCountdown();
        turnTime.setText(labelled(Key::MULTIPL11, fmt::format("{:02}:{:02}", minutesOf(left), left % 60)));
    }

    // Gives the whole seconds that were left before the step.
    int stepCountdown() {
        // The countdown can end a little below zero, and redrawForReader calls this without
        // checking, so negative values are raised to 0.
        const int left = std::max(0, saturate(CooldownCountdown));
        // Scaled by the time since the last frame, so the speed does not depend on the frame rate.
        CooldownCountdown -= static_cast<float>(countdownSpeed * deltaTime());
        return left;
    }

    // Leaves out whole hours: 3725 seconds are 62 minutes, which gives 2, and onFrame shows 02:05.
    static int minutesOf(int seconds) { return seconds / 60 % 60; }

    void redraw() override {
        // A right-to-left tile keeps its name and figure on one line, after the language's own label separator.
        const std::string separator =
            isRightToLeft(Language::GlobalLanguageVariable) ? std::string(labelSeparator()) : "\r\n ";
        // Holds the separator by reference, which is fine as long as it is used only within this
        // redraw.
        const auto figure = [&](Key name, const std::string& value) { return " " + text(name) + separator + value; };

        mCountry.setText(" " + withDashedNumber(Key::phrase_numbered_country, game.CountryNameX, game.uID));
        mMoney.setText(figure(Key::money, millions(game.MoneyX)));
        mTurn.setText(figure(Key::MULTIPL138, std::to_string(game.TurnsX)));
        mLand.setText(figure(Key::rpland, words(N0(game.LandX), Key::land_unit)));
        mCivilian.setText(figure(Key::GAMEDETX2, N0(game.CiviliansX)));
        mFactories.setText(figure(Key::resource5, N0(game.totalFactoriesX)));
        mResources.setText(figure(Key::resource1, N0(game.totalResourcesX)));
        mRebels.setText(figure(Key::GAMEDETX3, N0(game.RebelsX)));
        mLeaderImage.setSpoken(text(Key::GAMEUPDATE1005));
        menuButton.setText(text(Key::GAMEUPDATE1005));
        // Has to come last, because it replaces the country line set above with a wording meant to
        // be spoken.
        if (isReaderOn()) redrawForReader();
    }

    void redrawForReader() {
        // The two wordings carry the number differently: the joined words take it in brackets, as
        // in (42), and the phrase takes the bare 42.
        const std::string number = fmt::format("({})", game.uID);
        mCountry.setText(
            words("", phraseOr(Key::phrase_country_and_number,
                               words(Key::multiplayer116, game.CountryNameX, Key::multiplayer362, number),
                               Key::multiplayer116, game.CountryNameX, Key::multiplayer362, std::to_string(game.uID))));
        // Seconds are left out for the reader: 125 seconds left are given as 02 minutes.
        const int minutes = minutesOf(stepCountdown());
        turnTime.setText(
            words("", labelled(Key::MULTIPL11, counted(Key::time_minutes, fmt::format("{:02}", minutes), minutes, 0))));
    }

    void redirectToGameMenu() { leaveFor(ScreenId::menuSelectMain); }

    Label mCountry{this, "mCountry"};
    Button mLeaderImage{this, "mLeaderImage", [this] { redirectToGameMenu(); }};
    Label turnTime{this, "turnTime"};
    Label mMoney{this, "mMoney"};
    Label mTurn{this, "mTurn"};
    Label mLand{this, "mLand"};
    Label mCivilian{this, "mCivilian"};
    Label mFactories{this, "mFactories"};
    Label mResources{this, "mResources"};
    Label mRebels{this, "mRebels"};
    Button menuButton{this, "menuButton", [this] { redirectToGameMenu(); }};
    Image Splash{this, "Splash", "ui_logo"};

    // Seconds left until the next turn. A float, so that the small steps of single frames add up;
    // onShow sets it and stepCountdown lowers it.
    float CooldownCountdown = 0;
};

}  // namespace

void addHomeScreen(Stage& stage) {
    stage.add<showGameMainScreen>();
}

}  // namespace taldris
