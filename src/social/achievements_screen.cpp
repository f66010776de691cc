/*
 * Shows the achievements as rows with a state and a claim button, and signs the player in to the
 * game service. The rows are made once, and their texts, colours and buttons are set from the game
 * state at each redraw. Showing the screen, a paid claim and an accepted report all raise the
 * `updateData` signal, which `onFrame` turns into a refresh. A claim goes to the server first, and
 * the game service hears of it only once the server has accepted it.
 */
#include "core/account_requests.h"
#include "screens/base/page_screen.h"
#include "social/achievements.h"
#include "social/social_requests.h"
#include "social/social_screens.h"

namespace taldris {
namespace {

struct StateLook {
    Color color;
    const char* sprite;
    // Nothing for a state without a word of its own; `redrawRow` then writes dashes.
    std::optional<Key> caption;
};

// By `AchievementState`.
constexpr StateLook stateLooks[] = {
    {{0, 104 / 255.F, 53 / 255.F}, "ui_achievements", Key::multiplayer421},      // "Claim"
    {{81 / 255.F, 0, 147 / 255.F}, "achievement_claimed", Key::multiplayer462},  // "Claimed"
    {{135 / 255.F, 0, 0}, "achievement_locked", std::nullopt},
};

// Three lines: the number, the condition and the reward. It chooses the condition by `landNeeded`,
// as `isEarned` does, so the text and the test agree.
std::string descriptionOf(const AchievementInfo& achievement) {
    const std::string condition = achievement.landNeeded > 0 ? phrase(Key::phrase_reach_land, Key::achievements23,
                                                                      counted(Key::rpland, achievement.landNeeded))
                                                             : text(Key::achievements26);
    return lines(phrase(Key::phrase_achievement_number, Key::achievements22, std::to_string(achievement.number)),
                 condition, words(Key::achievements24, counted(Key::achievements25, achievement.reward)));
}

struct AchievementRow : Row {
    using Row::Row;

    Image mClaimBtn{this, "mClaimBtn"};  // shows the state
    Label mInfo_txt{this, "mInfo_txt"};
    Button claim{this, "claim"};
};

class showAchievementsScreen : public PageScreen {
public:
    explicit showAchievementsScreen(Stage& sharedStage)
        : PageScreen(sharedStage, ScreenId::showAchievementsScreen,
                     {.layout = "Achievements",
                      .sprite = "ui_achievements",
                      .title = [this] { return heading(); },
                      .number = ScreenNumber::Achievements,
                      .sound = OtherSound::Resources,
                      .corner = Corner::Back}) {
        // Rows are added in the table's order, so that `redraw` finds number 3 at index 2. The
        // handlers may keep a reference to their achievement because the table lasts as long as
        // the program.
        for (const AchievementInfo& achievement : achievementInfos) {
            rows.add(std::to_string(achievement.number)).claim.setOnClick([this, &achievement] {
                claimAchievement(achievement.number);
            });
        }
    }

private:
    GameService& gameService() const { return services().gameService; }

    // Given to the page as a function, not as a text, because the display name is there only after
    // the sign-in.
    std::string heading() const {
        if (!gameService().isSignedIn()) return text(Key::achievements1);
        return words(Key::achievements1, "-", gameService().displayName());
    }

    // The handler is set before `signIn`, so that the outcome finds it in place. It holds the log
    // and not the screen, and `onDisable` replaces it with an empty one.
    void onShow() override {
        gameService().setAuthHandler(
            [&log = services().log](bool signedIn, const std::string& localPlayer, const std::string& error) {
                if (signedIn && error.empty()) log.write("Local player: " + localPlayer);
            });
        if (gameService().isAvailable()) gameService().signIn();
        PageScreen::onShow();
        ownSignals().updateData = true;
    }

    void onDisable() override { gameService().setAuthHandler({}); }

    void onFrame() override {
        // The exchange clears the signal as it reads it, so several raised before one frame cause
        // a single refresh.
        if (std::exchange(ownSignals().updateData, false)) refresh();
    }

    void onBack() override {
        // Without a country there is no main screen to go back to, so a player number below 1
        // leads to the start screen.
        leaveFor(game.PlayerIDX >= 1 ? ScreenId::showGameMainScreen : ScreenId::showGameStartScreen);
    }

    void redraw() override {
        game.getTokensInformation();
        PageScreen::redraw();
        subTitle.setText(phrase(Key::phrase_tokens_and_land, Key::extra_package2, N0(game.tokensNum), "-",
                                Key::resource30, N0(game.LandX)));
        for (const AchievementInfo& achievement : achievementInfos)
            redrawRow(rows[achievement.number - 1], achievement);
    }

    void redrawRow(AchievementRow& row, const AchievementInfo& achievement) const {
        const AchievementState state = stateOf(game, achievement);
        const StateLook& look = stateLooks[codeOf(state)];
        row.mInfo_txt.setText(descriptionOf(achievement));
        row.mClaimBtn.setSprite(look.sprite);
        row.mClaimBtn.setColor(look.color);
        row.claim.setText(look.caption ? text(*look.caption) : " --- ");
        // Only a claimable row can be clicked, so `claimAchievement` does not test the condition
        // again.
        row.claim.setInteractable(state == AchievementState::Claimable);
    }

    void claimAchievement(int number) {
        // A second click while a claim is out does nothing.
        if (game.isOut(requests::UpdateAchievementsData)) return;
        // Both carry the whole balance: a load that crossed the claim would count its reward twice, a sync not at all.
        if (game.isOut(requests::PostGameLoadUserData) || game.isOut(requests::PostGameTokensUpdateData)) return;
        stopSound();
        // The launch is given the game but no number, so the number must be in the state before
        // it.
        game.achievementID = number;
        launchAchievementClaim(game);
        // The number is kept by value: the reply comes later, and the report must name the
        // achievement that was claimed.
        const auto onPaid = [this, number] {
            reportAchievements(number);
            ownSignals().updateData = true;
        };
        await(requests::UpdateAchievementsData, {{successCode, onPaid},
                                                 {2, Message::CountryDefeated},
                                                 {3, Message::CountryNotLoaded},
                                                 {anyOtherCode, Message::RequestRejected}});
    }

    void reportAchievements(int number) {
        constexpr double complete = 100.0;
        // The identifiers are in order of number from index 0, so achievement 7 takes the one at
        // index 6. With a shorter list `at` throws.
        gameService().reportAchievement(game.settings.AchievementIDs.at(number - 1), complete, [this](bool succeeded) {
            if (succeeded) ownSignals().updateData = true;
        });
    }

    Label subTitle{this, "subTitle"};
    Rows<AchievementRow> rows{this, "rows"};
};

}  // namespace

void addAchievementsScreen(Stage& stage) {
    stage.add<showAchievementsScreen>();
}

}  // namespace taldris
