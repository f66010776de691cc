#include "screens/base/country_load.h"
#include "screens/base/notice_popup.h"
#include "screens/start/start_screens.h"

namespace taldris {
namespace {

class popEnterGameMessage : public NoticePopup {
public:
    explicit popEnterGameMessage(Stage& sharedStage)
        : NoticePopup(sharedStage, ScreenId::popEnterGameMessage, "world_icon") {}

private:
    void onFrame() override {
        if (std::exchange(ownSignals().loadData, false)) loadCountry([this] { refresh(); });
    }

    void onClose() override {
        stopSound();
        loadCountry([this] { open(ScreenId::showGameMainScreen); });
    }

    void onBack() override { leaveFor(ScreenId::showGameMainScreen); }

    void loadCountry(Reaction::Action then) {
        setScreenNumber(ScreenNumber::Home);
        loadOwnCountry(*this, CountryLoad::Home,
                       {{successCode, std::move(then)},
                        {2, [this] { open(ScreenId::showGameEnd); }},
                        {3, Message::CountryNotLoaded}});
    }

    void redraw() override {
        popTitle.setText(text(Key::united_nations_75));
        popupText.setText(labelled(Key::MULTIPL214, N0(game.totalPlayers)));
        closeButton.setText(text(Key::close));
    }
};

}  // namespace

void addWelcomePopup(Stage& stage) {
    stage.add<popEnterGameMessage>();
}

}  // namespace taldris
