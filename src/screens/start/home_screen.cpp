#include "core/constants.h"
#include "presentation/language.h"
#include "presentation/language_id.h"
#include "presentation/map.h"
#include "screens/base/screen.h"
#include "screens/start/start_screens.h"

namespace taldris {
namespace {

constexpr double countdownSpeed = 1.1;

// The country's headline figures and the countdown to its next turn.
class showGameMainScreen : public Screen {
public:
    explicit showGameMainScreen(Stage& sharedStage) : Screen(sharedStage, ScreenId::showGameMainScreen, "Home") {}

private:
    void onShow() override {
        const auto secondsLeft =
            Map::getTurnTimeLeft(services().clock, game.LastPlayTimeX, Constants::worldTurnTime) / 1000;
        CooldownCountdown = static_cast<float>(secondsLeft);
        loopSound(OtherSound::Home);
        setScreenNumber(ScreenNumber::Home);
    }

    void onBack() override { leaveForStartScreen(); }

    void onFrame() override {
        if (CooldownCountdown <= 0) return turnTime.setText("00h:00m:00s");
        const auto seconds = static_cast<std::int64_t>(CooldownCountdown);
        CooldownCountdown -= static_cast<float>(countdownSpeed * deltaTime());
        turnTime.setText(labelled(Key::MULTIPL11, fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60)));
    }

    void redraw() override {
        const std::string separator = isRightToLeft(Language::GlobalLanguageVariable) ? ": " : "\r\n ";
        const auto figure = [&](Key name, const std::string& value) { return " " + text(name) + separator + value; };

        mCountry.setText(fmt::format(" {} - {}", game.CountryNameX, game.uID));
        mMoney.setText(figure(Key::money, millions(game.MoneyX)));
        mTurn.setText(figure(Key::MULTIPL138, std::to_string(game.TurnsX)));
        mLand.setText(figure(Key::rpland, N0(game.LandX) + " km"));
        mCivilian.setText(figure(Key::GAMEDETX2, N0(game.CiviliansX)));
        mFactories.setText(figure(Key::resource5, N0(game.totalFactoriesX)));
        mResources.setText(figure(Key::resource1, N0(game.totalResourcesX)));
        mRebels.setText(figure(Key::GAMEDETX3, N0(game.RebelsX)));
        mLeaderImage.setSpoken(text(Key::GAMEUPDATE1005));
    }

    Label mCountry{this, "mCountry"};
    Button mLeaderImage{this, "menuButton", [this] { leaveFor(ScreenId::menuSelectMain); }};
    Label turnTime{this, "turnTime"};
    Label mMoney{this, "mMoney"};
    Label mTurn{this, "mTurn"};
    Label mLand{this, "mLand"};
    Label mCivilian{this, "mCivilian"};
    Label mFactories{this, "mFactories"};
    Label mResources{this, "mResources"};
    Label mRebels{this, "mRebels"};

    float CooldownCountdown = 0;
};

}  // namespace

void addHomeScreen(Stage& stage) {
    stage.add<showGameMainScreen>();
}

}  // namespace taldris
