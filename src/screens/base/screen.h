#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/vek_handler.h"
#include "engine/widgets.h"
#include "presentation/language_change.h"
#include "presentation/sound.h"
#include "presentation/wording.h"
#include "screens/base/reactions.h"
#include "screens/base/screen_number.h"
#include "screens/base/stage.h"

namespace taldris {

// A screen, menu or pop-up. One is shown at a time; it says only what is its own, in the hooks below.
class Screen : public SceneObject, public ILanguageChangeBase {
public:
    using Signal = bool ScreenSignals::*;

    Screen(Stage& sharedStage, ScreenId id, std::string layout);

    ScreenId screenId() const { return screenId_; }

    Stage& stage;
    Vek_Handler& game;

    // Shows the target, redrawn, in place of this screen; a signal is raised for it first. A screen that has already
    // been left opens nothing more.
    void open(ScreenId target, Signal signal = nullptr);
    // The same, after stopping the sound.
    void leaveFor(ScreenId target, Signal signal = nullptr);
    void leaveForStartScreen() { leaveFor(ScreenId::showGameStartScreen, &ScreenSignals::reloadScreen); }
    void showError(Message message, ReturnTo returnTo);

    // Launches a request and acts once on its code, by this screen's own rows and then by the common ones. The screen
    // stops waiting when it is shown anew. An action that spends or sends asks `game.isOut(request)` first.
    void send(const Request& request, Reactions reactions, const Reactions& common = {});
    // The same for a request that something else has just launched.
    void await(const Request& request, Reactions reactions, const Reactions& common = {});
    // Launches a list request and, with or without rows, opens the list.
    void openList(const Request& request, ScreenId list);

    // Redraws now.
    void refresh();

protected:
    // Each time the screen is shown, before its redraw.
    virtual void onShow() {}
    // Sets every text, picture and button state from the game state.
    virtual void redraw() = 0;
    // The back key.
    virtual void onBack() = 0;
    // Each frame, after the back key and the replies.
    virtual void onFrame() {}
    // A request, of whichever screen, has got no usable reply.
    virtual void onConnectionFailure();

    ScreenSignals& ownSignals() const { return game.signalsOf(screenId_); }
    void setScreenNumber(ScreenNumber number) const { game.showScreenNumber = codeOf(number); }
    bool isReaderOn() const { return services().reader.isOn(); }

    static void loopSound(OtherSound sound);
    static void playSound(OtherSound sound);
    static void stopSound();

private:
    struct PendingReply {
        const Request* request;
        Reactions reactions;
    };

    void onCreate() final;
    void onEnable() final;
    void onUpdate() final;
    void ChangeLanguage(const LanguageData& languageData) final;

    void pollReplies();
    void react(const Reactions& reactions, int code);

    ScreenId screenId_;
    std::vector<PendingReply> pending_;
};

}  // namespace taldris
