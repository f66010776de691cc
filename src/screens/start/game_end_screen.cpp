/*
 * Shows how a country ended and lets the player reset it. Showing the screen plays the sound and
 * the animation, while redraw fills in the score and the reason from the current game state. The
 * restart button sends the reset request, and only a success leads away to the start screen.
 */
#include "core/account_requests.h"
#include "presentation/animations.h"
#include "presentation/player.h"
#include "presentation/sprite_sheet_player.h"
#include "screens/base/page_screen.h"
#include "screens/start/settings_rows.h"
#include "screens/start/start_screens.h"

namespace taldris {
namespace {

// Values of PlayerStatusX for which reasonForEnd shows the locked text.
constexpr std::array lockedStatuses{3, 4};

// The end of a country: its rating, why it ended, and the way to a new one.
class showGameEnd : public PageScreen {
public:
    explicit showGameEnd(Stage& sharedStage)
        : PageScreen(sharedStage, ScreenId::showGameEnd,
                     {.layout = "GameEnd",
                      .sprite = "ui_logo",
                      .title = Key::app_name,
                      .number = ScreenNumber::GameEnd,
                      .corner = Corner::Back}) {
        // The rows are added once here; redraw only refreshes them.
        addStoreLinks(storeLinks, game);
    }

private:
    void onShow() override {
        PageScreen::onShow();
        scrollViewCheck.scrollToTop();
        playSound(OtherSound::GameLost);
        gifPlayer.play(Animations::GetEndGameAnim_Large(Animations::gameLost));
    }

    void onBack() override { leaveForStartScreen(); }

    void restartPlayer() {
        // A reset that is still out is not sent a second time, however often the button is
        // pressed.
        if (game.isOut(requests::LeaderTotalResetData)) return;
        stopSound();
        // Codes 2 and 3 have messages of their own, and anyOtherCode catches the remaining
        // failures. After a failure the player stays here and can try again.
        send(requests::LeaderTotalResetData, {{successCode, [this] { leaveForStartScreen(); }},
                                              {2, Message::AccessDenied},
                                              {3, Message::PlayerNotFound},
                                              {anyOtherCode, Message::RequestRejected}});
    }

    void redraw() override {
        PageScreen::redraw();
        subTitle.setText(text(Key::GAMEDETX400));
        restartButton.setText(text(Key::multiplayer501));
        endText1.setText(lines(Key::game_restart4, Key::GAMEDETX373,
                               Player::GameScoreText(game.RankTotalPowerX, game.LandX, game.CiviliansX)));
        // Without a reason the label is left as it is.
        if (const auto reason = reasonForEnd()) endText2.setText(*reason);
        storeLinks.redraw();
    }

    // The first reason that applies wins: land, then civilians, then a lock. A locked country with
    // LandX 0 is therefore shown as out of land. Nothing is returned when none of the three holds.
    std::optional<std::string> reasonForEnd() const {
        // Joined to the land and civilian reasons only; the locked text goes without it.
        const std::string optionNote =
            game.gameOptions == 1
                ? lines("", Key::multiplayer466 + " - " + Key::option_state_active, Key::multiplayer468)
                : "";
        if (game.LandX < 1) return labelled(Key::resource30, "0") + optionNote;
        if (game.CiviliansX <= 0) return Key::GAMEDETX449 + optionNote;
        if (std::ranges::count(lockedStatuses, game.PlayerStatusX) == 0) return std::nullopt;
        return fmt::format(
            "You have been locked by the game admin, please contact us for more information: {} - PlayerID: {}",
            game.settings.ContactEmail, game.uID);
    }

    GifPlayer gifPlayer{this, "gifPlayer"};
    Label subTitle{this, "subTitle"};
    Label endText1{this, "endText1"};
    Label endText2{this, "endText2"};
    OptionList storeLinks{this, "storeLinks"};
    Button restartButton{this, "restartButton", [this] { restartPlayer(); }};
};

}  // namespace

void addGameEndScreen(Stage& stage) {
    stage.add<showGameEnd>();
}

}  // namespace taldris
