/*
 * Runs the start screen from its showing to the button that leaves it. onShow and onStart reset
 * the session's flags, and onFrame then does the work in steps, several of them set off by a flag
 * that is taken down as it is read. runAfterOnCreate reads the token record, registers the device
 * if it has no account number yet and asks for the player's data. A successful answer raises
 * reloadScreen, a later frame turns that into a refresh, and the redraw decides between Play and
 * Join.
 */
#include "core/account_requests.h"
#include "core/constants.h"
#include "core/functions.h"
#include "core/numbers.h"
#include "core/token_record.h"
#include "screens/base/blocked_player.h"
#include "screens/base/screen.h"
#include "screens/start/settings_rows.h"
#include "screens/start/start_screens.h"
#include "tokens/tokens_requests.h"

namespace taldris {
namespace {

constexpr int theWorld = 100;
constexpr int alreadyRegisteredCode = 3;
// `login` starts at 1 and counts every showing of the start screen.
constexpr int firstReturningLogin = 3;
// The tenth showing takes login from 10 to 11, and from then on the bottom panel and the two extra
// buttons are drawn.
constexpr int firstRegularLogin = 11;

// The hub of start-up: it registers the device or loads the player, and then offers Play or Join.
class showGameStartScreen : public Screen {
public:
    explicit showGameStartScreen(Stage& sharedStage) : Screen(sharedStage, ScreenId::showGameStartScreen, "Start") {
        // Neither button may be offered before a redraw has decided which one fits the player.
        play_button.setActive(false);
        join_button.setActive(false);
    }

private:
    void onShow() override {
        game.worldID = theWorld;
        forgetAdverts();
        showAfterReloadingData = false;
        game.reloadOnEnter = true;
        // Counted before isReturningPlayer is asked below. The first showing takes login from 1 to
        // 2 and is still a newcomer's; the second makes it 3, which counts as returning.
        addTo(game.playerSettings().login, 1);
        game.saveManager.Save();
        // runAfterOnCreate goes no further while the table is empty, so a blank record is made
        // here for it to find.
        if (game.db.checkTokensTable() == 0) game.db.createEmptyTokensData();
        game.deviceUniqueID = Functions::AndroidIdRetriever();
        if (isReturningPlayer()) loopSound(OtherSound::Home);
        // At the launch no redraw comes before the player is loaded.
        drawAllButPlayAndJoin();
    }

    void onStart() override {
        updateTokensTable = false;
        ownSignals().reloadScreen = false;
        game.showGameStartScreenReloadOnce = true;
        forgetAdverts();
        game.loadActivated = game.leaveApp = game.sentDailyBonus = game.checkGameVersionInServer = false;
        game.countBackClicks = 0;
        game.requestRewardAds = true;
        if (!isReaderOn()) game.accessibilityCheck = false;
        game.startTask(Functions::AskForPermissions());
        if (!isReturningPlayer()) loadForNewPlayer();
    }

    // The first press only counts. The second brings the count to 2, sets it back to 0 and opens
    // the exit pop-up, so leaving takes two presses each time.
    void onBack() override {
        if (++game.countBackClicks <= 1) return;
        game.countBackClicks = 0;
        leaveFor(ScreenId::popExitGame);
    }

    void onFrame() override {
        stage.appLinks.openCalledPages();
        if (keyDown(KeyCode::A) || keyDown(KeyCode::F1)) toggleReader(game);
        // Reading the signal also clears it, so one answer gives one refresh.
        // showAfterReloadingData is set before the refresh because redraw uses it up.
        if (std::exchange(ownSignals().reloadScreen, false)) {
            showAfterReloadingData = true;
            refresh();
        }
        // While the server balance is changing, reloadOnEnter is not even read. It stays set, so
        // the load is put off to a later frame and not lost.
        if (!isServerBalanceChanging(game) && std::exchange(game.reloadOnEnter, false)) runAfterOnCreate();
        // Tested after runAfterOnCreate, which may have just asked for the rebuild; it is then
        // done within the same frame.
        if (std::exchange(updateTokensTable, false)) rebuildTokenRecord();
        if (isActive()) reportOutdatedClient();
        // The exchange stands last so that the flag is set only when the pop-up really opens.
        // Placed earlier, it would count the player as told while the screen was inactive. The
        // blocked-player check below is built the same way.
        if (isActive() && services().device.hasLostIdentifier() && !std::exchange(toldOfLostIdentity, true)) {
            open(ScreenId::popIdentityLost);
        }
        if (isActive() && isBlocked(game) && !std::exchange(showOnce, true)) {
            showError(Message::AccessDenied, ReturnTo::StartScreen);
        }
    }

    bool isReturningPlayer() const { return game.playerSettings().login >= firstReturningLogin; }

    void forgetAdverts() {
        game.showRewardCoolDown = game.requestInterstitial = game.rewardAdsRedirect = false;
        game.sawRewardScreen = game.showingAds = false;
        game.playerSettings().buy = 0;
    }

    void loadForNewPlayer() {
        loopSound(OtherSound::NewPlayer);
        // A newcomer has no old record to convert. Without this mark, hasRecordOfOldFormat could
        // ask for a rebuild once login reaches 3.
        markTokenTableCurrent();
        open(ScreenId::menuSelectLanguage);
    }

    // The token record

    bool hasRecordOfWrongLength() const { return !game.DataBuyX.empty() && game.DataBuyX.size() != tokenRecordLength; }

    // Two fields share a name here. The one in the player settings tells whether the rebuild is
    // still to be done, and the one in game must differ from that same value too. Newcomers are
    // left out.
    bool hasRecordOfOldFormat() const {
        return game.playerSettings().gameParametersAdded == tokenTableNeedsRebuild && isReturningPlayer() &&
               game.gameParametersAdded != tokenTableNeedsRebuild;
    }

    // The old record is removed before the blank one is made, and the table is marked current only
    // at the end, so a rebuild that was cut short is still marked as to be done.
    void rebuildTokenRecord() {
        game.gameParametersAdded = currentRecordMarker;
        game.db.emptyTokensData();
        game.db.createEmptyTokensData();
        game.getTokensInformation();
        game.updateTokensInformation();
        markTokenTableCurrent();
    }

    void markTokenTableCurrent() {
        game.playerSettings().gameParametersAdded = tokenTableIsCurrent;
        game.saveManager.Save();
    }

    // Registration and the player load

    void runAfterOnCreate() {
        if (game.db.checkTokensTable() == 0) {
            game.gameParametersAdded = 0;
        } else if (hasRecordOfWrongLength()) {
            updateTokensTable = true;
        } else {
            game.getTokensInformation();
            if (game.uID < firstAccountNumber) checkPlayerData();
            loadPlayer();
        }
    }

    // Registers only when the token table is empty, and a temporary record is a reason to empty it
    // first. The code for a device that is already registered leads to the same load as success,
    // since the account exists in both cases.
    void checkPlayerData() {
        if (game.db.checkTempTokensTable() == 1) game.db.emptyTokensData();
        if (game.db.checkTokensTable() > 0) return;
        const auto load = [this] { loadPlayer(); };
        send(requests::PostGameRegisterData, {{successCode, load}, {alreadyRegisteredCode, load}});
    }

    void loadPlayer() {
        send(requests::PostGameLoadUserData, {{successCode, [this] { ownSignals().reloadScreen = true; }}});
    }

    // showUpdateGamePopup asks for the notice, and showUpdateGameOnce keeps it from opening by
    // itself twice. The second flag stays up, and isOutdated reads it to send later button presses
    // to the same pop-up.
    void reportOutdatedClient() {
        ScreenSignals& told = ownSignals();
        if (!told.showUpdateGamePopup || told.showUpdateGameOnce) return;
        told.showUpdateGamePopup = false;
        told.showUpdateGameOnce = true;
        open(ScreenId::popUpdateGame);
    }

    // The buttons

    bool isOutdated() const { return ownSignals().showUpdateGameOnce; }

    void leaveUnlessOutdated(ScreenId target, Signal signal = nullptr) {
        if (isOutdated()) return leaveFor(ScreenId::popUpdateGame);
        leaveFor(target, signal);
    }

    void continueToPlayScreen() { leaveUnlessOutdated(ScreenId::popEnterGameMessage, &ScreenSignals::loadData); }

    void joinWorldScreen() {
        // The choices of an earlier join form are cleared only when the form will really open, not
        // when the player is sent to the update pop-up.
        if (!isOutdated()) {
            game.selectedLeaderTitle = game.selectedGovernmentType = 0;
            game.selectedLeaderName = game.selectedCountryName = game.selectedCapitalName = "";
        }
        leaveUnlessOutdated(ScreenId::showGameJoinWorld);
    }

    void loadGameInformationScreen() {
        stopSound();
        Functions::openGameInformation(game.playerSettings().langID);
    }

    void openPortalURL() {
        stopSound();
        services().urls.open(game.settings.PortalURL);
    }

    // The returned function reaches the stage only when the button is clicked, so it can be made
    // while the screen's members are still being built.
    std::function<void()> opening(SocialPage page) {
        return [this, page] { stage.appLinks.open(page); };
    }

    void redraw() override {
        // Only asks for the rebuild; onFrame carries it out, so the database is not rewritten in
        // the middle of drawing.
        if (hasRecordOfWrongLength() || hasRecordOfOldFormat()) updateTokensTable = true;
        drawAllButPlayAndJoin();

        // Used up by this redraw. One that comes without a fresh go-ahead hides Play, and shows
        // Join only while uID is 0.
        const bool isLoaded = std::exchange(showAfterReloadingData, false);
        const bool mayEnter = isLoaded && !isBlocked(game);
        play_button.setActive(mayEnter && game.isJoinedTheGame >= 1);
        // For a loaded player who is not blocked, isJoinedTheGame at 0 gives Join and at 1 gives
        // Play, never both. A blocked player gets neither after the load.
        join_button.setActive(isLoaded ? mayEnter && game.isJoinedTheGame < 1 : game.uID == 0);
    }

    void drawAllButPlayAndJoin() {
        title.setText(text(Key::app_name));
        subTitle.setText(text(Key::GAMEDETX400));
        play_button.setText(text(Key::CHOOSECOUNTY5));
        join_button.setText(text(Key::MULTIPL4));
        load_account_button.setText(text(Key::accountdata3));
        languageButton.setText(text(Key::leader_language));
        settingsButton.setText(text(Key::sandbox_1));
        creditsButton.setText(text(Key::credits));
        versionTxt.setText(labelled(Key::version, Constants::GameVersionNum));

        AudioDescription.setSpoken(text(Key::new_update39));
        Information.setSpoken(text(Key::information));
        ExtraOptions.setSpoken(text(Key::game_instructions80));
        Facebook.setSpoken(text(Key::give_like_title));
        Instegram.setSpoken(text(Key::give_instagram));
        Twitter.setSpoken(text(Key::give_twitter));
        YouTube.setSpoken(text(Key::give_youtube));
        TikTok.setSpoken(text(Key::give_tiktok));
        Discord.setSpoken(text(Key::give_googleplus));
        Portal.setSpoken(text(Key::app_name));

        // A newcomer sees only what leads into the game.
        const bool isRegular = game.playerSettings().login >= firstRegularLogin;
        BottomPanelGO.setActive(isRegular);
        Information.setActive(isRegular);
        ExtraOptions.setActive(isRegular);
    }

    Label title{this, "title"};
    Label subTitle{this, "subTitle"};
    Label versionTxt{this, "versionTxt"};
    Button play_button{this, "play_button", [this] { continueToPlayScreen(); }};
    Button join_button{this, "join_button", [this] { joinWorldScreen(); }};
    Button load_account_button{this, "load_account_button",
                               [this] { leaveUnlessOutdated(ScreenId::menuConnectAccount); }};
    Button languageButton{this, "languageButton", [this] { leaveFor(ScreenId::menuSelectLanguage); }};
    Button settingsButton{this, "settingsButton", [this] { leaveUnlessOutdated(ScreenId::showGameSettings); }};
    Button creditsButton{this, "creditsButton", [this] { leaveFor(ScreenId::showGameCreditScreen); }};
    Button AudioDescription{this, "AudioDescription", [this] { toggleReader(game); }};
    Button Information{this, "Information", [this] { loadGameInformationScreen(); }};
    Button ExtraOptions{this, "ExtraOptions", [this] { leaveUnlessOutdated(ScreenId::showGamePackages); }};

    // Declared ahead of its seven buttons because members are built in order of declaration and
    // each button is given this panel as its parent. Switching the panel off in redraw is meant to
    // cover them all.
    Panel BottomPanelGO{this, "BottomPanelGO"};
    Button Facebook{&BottomPanelGO, "Facebook", opening(SocialPage::Facebook)};
    Button Instegram{&BottomPanelGO, "Instegram", opening(SocialPage::Instagram)};
    Button Twitter{&BottomPanelGO, "Twitter", opening(SocialPage::Twitter)};
    Button YouTube{&BottomPanelGO, "YouTube", opening(SocialPage::YouTube)};
    Button TikTok{&BottomPanelGO, "TikTok", opening(SocialPage::TikTok)};
    Button Discord{&BottomPanelGO, "Discord", opening(SocialPage::Discord)};
    Button Portal{&BottomPanelGO, "Portal", [this] { openPortalURL(); }};

    bool showAfterReloadingData = false;  // the next redraw chooses between Play and Join
    bool updateTokensTable = false;
    bool showOnce = false;            // a blocked player has been told
    bool toldOfLostIdentity = false;  // and one whose device's identifier was unreadable
};

}  // namespace

// The one entry point to this screen from outside, as the class itself is in an unnamed namespace.
void addStartScreen(Stage& stage) {
    stage.add<showGameStartScreen>();
}

}  // namespace taldris
