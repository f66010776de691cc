#include "core/save_data.h"
#include "espionage/espionage_screens.h"
#include "espionage/spy_admission.h"
#include "espionage/spy_names.h"
#include "screens/base/option_catalogue.h"
#include "screens/base/option_menu.h"

namespace taldris {
namespace {

// Lists every mission under its number. Those that the country lacks the means for are shown locked.
class menuSelectSpyMission : public OptionMenu {
public:
    explicit menuSelectSpyMission(Stage& sharedStage)
        : OptionMenu(sharedStage, ScreenId::menuSelectSpyMission, {.sprite = "spyicon", .title = Key::choose_mission}) {
        for (const SpyMissionInfo& mission : spyMissions) {
            options.addOption({std::to_string(codeOf(mission.id)),
                               [&mission] { return words(mission.name, "-", wholeMillions(mission.price)); },
                               std::string(mission.sprite), [this, &mission] { selectSpyMission(mission); }});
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
            const bool isOpen = Spy::isOpen(game, spyMissions[index]);
            OptionRow& row = options[index];
            row.choose.setSpoken(words(Spy::CheckSpyType(spyMissions[index].success), Key::GAMEDETX51));
            row.choose.setInteractable(isOpen);
            row.sign.setSprite(isOpen ? "" : "ui_lock");
            row.detail.setText(isOpen ? "" : whatItTakes(spyMissions[index]));
        }
    }

    std::string whatItTakes(const SpyMissionInfo& mission) const {
        if (mission.option) return text(Key::game_instructions80);  // "Extra Options"
        if (game.MoneyX < mission.price) return labelled(Key::money, wholeMillions(mission.price));
        if (mission.id == SpyMission::Uav) return labelled(Key::uavs, N0(1));
        return words(Key::GAMEDETX572, Key::level, N0(Constants::MaxLevelsSpace));  // "Space Level 15"
    }

    void selectSpyMission(const SpyMissionInfo& mission) {
        if (game.playerSettings().gameHelp) return openOptionInformation(mission);

        const auto refusal = Spy::findChoiceRefusal(game, mission);
        game.selectedMission = refusal ? 0 : codeOf(mission.id);
        if (!refusal) return open(ScreenId::showGameSpyCenter);
        if (refusal == Message::NotEnoughTurns) game.turnsNeed = mission.turns;
        showError(*refusal, ReturnTo::SpyCenter);
    }

    void openOptionInformation(const SpyMissionInfo& mission) {
        openExplanation(*this, OptionCatalogue::SpyMissions, codeOf(mission.id));
    }
};

}  // namespace

void addSpyMissionMenu(Stage& stage) {
    stage.add<menuSelectSpyMission>();
}

}  // namespace taldris
