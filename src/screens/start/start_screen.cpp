#include "core/account_requests.h"
#include "core/functions.h"
#include "core/token_record.h"
#include "screens/base/screen.h"
#include "screens/start/start_screens.h"

namespace taldris {
namespace {

constexpr int theWorld = 100;
constexpr int firstReturningLogin = 3;
constexpr int blockedStatus = 3;
constexpr int alreadyRegisteredCode = 3;

// The hub of start-up: it registers the device or loads the player, and then offers Play or Join.
class showGameStartScreen : public Screen {
public:
    explicit showGameStartScreen(Stage& sharedStage) : Screen(sharedStage, ScreenId::showGameStartScreen, "Start") {}

private:
    void onShow() override {
        game.worldID = theWorld;
        showAfterReloadingData = false;
        game.reloadOnEnter = true;
        ++game.playerSettings().login;
        game.saveManager.Save();
        if (game.db.checkTokensTable() == 0) game.db.createEmptyTokensData();
        game.deviceUniqueID = Functions::AndroidIdRetriever();
        if (game.playerSettings().login >= firstReturningLogin) loopSound(OtherSound::Home);
    }

    void onStart() override {
        ownSignals().reloadScreen = false;
        refresh();
        if (game.playerSettings().login >= firstReturningLogin) return;
        loopSound(OtherSound::NewPlayer);
        open(ScreenId::menuSelectLanguage);
    }

    void onBack() override {
        if (++game.countBackClicks <= 1) return;
        game.countBackClicks = 0;
        leaveFor(ScreenId::popExitGame);
    }

    void onFrame() override {
        if (std::exchange(ownSignals().reloadScreen, false)) {
            showAfterReloadingData = true;
            refresh();
        }
        if (std::exchange(game.reloadOnEnter, false)) runAfterOnCreate();
    }

    void runAfterOnCreate() {
        game.getTokensInformation();
        if (game.uID < firstAccountNumber) checkPlayerData();
        loadPlayer();
    }

    void checkPlayerData() {
        if (game.db.checkTempTokensTable() == 1) game.db.emptyTokensData();
        if (game.db.checkTokensTable() > 0) return;
        const auto load = [this] { loadPlayer(); };
        send(requests::PostGameRegisterData, {{successCode, load}, {alreadyRegisteredCode, load}});
    }

    void loadPlayer() {
        send(requests::PostGameLoadUserData, {{successCode, [this] { ownSignals().reloadScreen = true; }}});
    }

    void redraw() override {
        title.setText(text(Key::app_name));
        play_button.setText(text(Key::CHOOSECOUNTY5));
        join_button.setText(text(Key::MULTIPL4));
        languageButton.setText(text(Key::leader_language));

        const bool isLoaded = std::exchange(showAfterReloadingData, false);
        const bool mayEnter = isLoaded && game.playerStatus != blockedStatus;
        play_button.setActive(mayEnter && game.isJoinedTheGame >= 1);
        join_button.setActive(isLoaded ? mayEnter && game.isJoinedTheGame < 1 : game.uID == 0);
    }

    void joinWorldScreen() {
        game.selectedLeaderTitle = game.selectedGovernmentType = 0;
        game.selectedLeaderName = game.selectedCountryName = game.selectedCapitalName = "";
        leaveFor(ScreenId::showGameJoinWorld);
    }

    Label title{this, "title"};
    Button play_button{this, "play_button",
                       [this] { leaveFor(ScreenId::popEnterGameMessage, &ScreenSignals::loadData); }};
    Button join_button{this, "join_button", [this] { joinWorldScreen(); }};
    Button languageButton{this, "languageButton", [this] { leaveFor(ScreenId::menuSelectLanguage); }};

    bool showAfterReloadingData = false;
};

}  // namespace

void addStartScreen(Stage& stage) {
    stage.add<showGameStartScreen>();
}

}  // namespace taldris
