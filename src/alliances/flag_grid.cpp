/*
 * Shows the flags from id 1 to Map::lastFlagId as a grid and stores the chosen one in
 * game.selectedFlag. The screen that opens it must set updateFlagScreenNum first, because that
 * decides what a choice does. For a new alliance it returns to the founding form at once; for the
 * own leader it sends a request and takes over the flag only when that succeeds.
 */
#include "alliances/alliance_frames.h"
#include "alliances/alliance_routes.h"
#include "alliances/alliances_screens.h"
#include "core/cooldowns.h"
#include "presentation/map_countries.h"
#include "screens/base/leader_requests.h"

namespace taldris {
namespace {

using Alliance::FlagPurpose;

struct FlagCell : Row {
    using Row::Row;

    Button choose{this, "choose"};
};

// Every flag, for a new alliance or for the own leader. The cells are named after their flag ids.
class showGameAllianceFlagSelection : public AlliancePage {
public:
    explicit showGameAllianceFlagSelection(Stage& sharedStage)
        : AlliancePage(sharedStage, ScreenId::showGameAllianceFlagSelection,
                       {.layout = "FlagGrid",
                        .sprite = "ui_join",
                        .title = Key::multiplayer236,
                        .number = ScreenNumber::FlagSelection,
                        .sound = OtherSound::Alliances}) {}

private:
    FlagPurpose purpose() const { return FlagPurpose{game.updateFlagScreenNum}; }

    // The loop starts behind the last cell that exists. On the first showing there are none and it
    // starts at 1; later the size equals lastFlagId, so it adds nothing twice.
    void onShow() override {
        AlliancePage::onShow();
        // Most sittings never come here, so the cells are not made at start-up.
        for (int flag = static_cast<int>(flags.size()) + 1; flag <= Map::lastFlagId; ++flag) {
            Button& cell = flags.add(std::to_string(flag)).choose;
            cell.setSprite(Map::CountryLeaderImage(flag));
            cell.setOnClick([this, flag] { flagSelection(flag); });
        }
    }

    void redraw() override {
        AlliancePage::redraw();
        subTitleTop.setText(text(Key::multiplayer249));
        for (std::size_t index = 0; index < flags.size(); ++index) {
            // Cells were added in the order of their ids from 1, so index 0 is flag 1. Adding them
            // in another order would put wrong names under the pictures.
            flags[index].choose.setText(Map::CountryText(static_cast<int>(index) + 1));
        }
    }

    void onBack() override {
        stopSound();
        if (purpose() == FlagPurpose::NewAlliance) open(ScreenId::showGameAllianceCreate);
        if (purpose() == FlagPurpose::OwnLeader) open(ScreenId::showGamePlayerCountry);
    }

    void flagSelection(int flagNumber) {
        // adoptFlag reads selectedFlag when the reply arrives, so the choice must not change while
        // the request is out.
        if (game.isOut(requests::LeaderFlagUpdate)) return;
        stopSound();
        game.selectedFlag = flagNumber;
        if (purpose() == FlagPurpose::NewAlliance) open(ScreenId::showGameAllianceCreate);
        if (purpose() == FlagPurpose::OwnLeader) {
            send(requests::LeaderFlagUpdate, {{successCode, [this] { adoptFlag(); }}}, refusals::ofProfileChange);
        }
    }

    // Runs on success alone, so a refused change neither alters the leader's flag nor starts the
    // cooldown.
    void adoptFlag() {
        game.FromCountryX = game.selectedFlag;
        startCooldown(game, CooldownSlot::LeaderFlag, services().clock.unixSeconds());
        open(ScreenId::showGamePlayerCountry);
    }

    Rows<FlagCell> flags{this, "flags"};
};

}  // namespace

void addFlagGrid(Stage& stage) {
    stage.add<showGameAllianceFlagSelection>();
}

}  // namespace taldris
