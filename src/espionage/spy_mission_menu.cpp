/*
 * Shows the missions of spyMissions as a menu and carries the player's pick to the spy center.
 * With game help on, a pick opens an explanation and selects nothing. Otherwise
 * Spy::findChoiceRefusal decides whether game.selectedMission receives the mission's number or 0.
 * The constructor and redraw pair options with missions by position, so the options must keep the
 * order of the table.
 */
#include "core/save_data.h"
#include "espionage/espionage_screens.h"
#include "espionage/spy_admission.h"
#include "espionage/spy_names.h"
#include "screens/base/option_catalogue.h"
#include "screens/base/option_menu.h"

namespace taldris {
namespace {

// Lists the missions that the country has the means for, each under its number.
class menuSelectSpyMission : public OptionMenu {
public:
    explicit menuSelectSpyMission(Stage& sharedStage)
        : OptionMenu(sharedStage, ScreenId::menuSelectSpyMission, {.sprite = "spyicon", .title = Key::choose_mission}) {
        for (const SpyMissionInfo& mission : spyMissions) {
            // The callbacks hold a reference to the table entry, which stays valid because
            // spyMissions has static storage.
            options.addOption({std::to_string(codeOf(mission.id)),
                               [&mission] { return words(mission.name, "-", wholeMillions(mission.price)); },
                               std::string(mission.sprite), [this, &mission] { selectSpyMission(mission); },
                               [this, &mission] { return Spy::isOpen(game, mission); }});
        }
    }

private:
    void onStart() override { game.selectedMission = game.UAVResults = game.UAVTarget = 0; }

    void onShow() override {
        stage.notice = {};
        OptionMenu::onShow();
    }

    void onBack() override { leaveFor(ScreenId::showGameSpyCenter); }

    void redraw() override {
        game.getTokensInformation();
        OptionMenu::redraw();
        for (std::size_t index = 0; index < spyMissions.size(); ++index) {
            options[index].choose.setSpoken(
                phrase(Key::phrase_information_about, Spy::CheckSpyType(spyMissions[index].success), Key::GAMEDETX51));
        }
    }

    void selectSpyMission(const SpyMissionInfo& mission) {
        if (game.playerSettings().gameHelp) {
            return openExplanation(*this, OptionCatalogue::SpyMissions, codeOf(mission.id));
        }

        const auto refusal = Spy::findChoiceRefusal(game, mission);
        // Written for a refused pick too, so that 0 replaces an earlier choice before the error is
        // shown.
        game.selectedMission = refusal ? 0 : codeOf(mission.id);
        if (!refusal) return open(ScreenId::showGameSpyCenter);
        if (refusal == Message::NotEnoughTurns) game.turnsNeed = mission.turns;
        showError(*refusal, ReturnTo::SpyCenter);
    }
};

}  // namespace

void addSpyMissionMenu(Stage& stage) {
    stage.add<menuSelectSpyMission>();
}

}  // namespace taldris
